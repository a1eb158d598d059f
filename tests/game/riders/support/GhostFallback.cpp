#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"

// The recording that the riders write into is built beside them. Until it is in the same build, these stand in for it
// so that the rider tests link; any test that records or replays fails on them. The real definitions replace them.

namespace Scrimlands {

namespace {

[[noreturn]] void Missing() {
    throw std::logic_error("ghost recording is not in this build");
}

}  // namespace

__attribute__((weak)) void GhostRecorder::AppendEvent(int, int) {
    Missing();
}

__attribute__((weak)) void GhostRecorder::AppendValue(int, int) {
    Missing();
}

__attribute__((weak)) int GhostData::AddParameter(std::span<const float>) {
    Missing();
}

__attribute__((weak)) bool GhostData::GetParameter(int, float&) const {
    Missing();
}

__attribute__((weak)) bool GhostData::GetParameter(int, std::string&) const {
    Missing();
}

__attribute__((weak)) float Interpolator::Read(int) const {
    Missing();
}

__attribute__((weak)) quaternion Interpolator::ReadQuaternion(int) const {
    Missing();
}

}  // namespace Scrimlands

namespace Scrimlands {

__attribute__((weak)) bool GhostData::GetParameter(int, int, std::span<const int>&) const {
    throw std::logic_error("ghost recording is not in this build");
}

}  // namespace Scrimlands

namespace Scrimlands {

__attribute__((weak)) GhostData::GhostData(int, Scrimlands::Sport) {
    throw std::logic_error("ghost recording is not in this build");
}

__attribute__((weak)) int GhostData::AddParameter(std::string_view) {
    throw std::logic_error("ghost recording is not in this build");
}

__attribute__((weak)) GhostRecorder::GhostRecorder(Ptr<IPlayer>) {
    throw std::logic_error("ghost recording is not in this build");
}

__attribute__((weak)) void GhostRecorder::StartRecord() {
    throw std::logic_error("ghost recording is not in this build");
}

__attribute__((weak)) void GhostRecorder::RecordFrame(float) {
    throw std::logic_error("ghost recording is not in this build");
}

}  // namespace Scrimlands
