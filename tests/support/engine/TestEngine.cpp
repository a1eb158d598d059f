/*
 * Drives an engine by hand for tests: time passes and input arrives only as the methods here run
 * frames. The constructor fills in the options that a test left empty before the engine base sees
 * them. RunUntil is the loop beneath the timed and input helpers; the gestures are lists of events
 * handed to Send, which queues them and runs frames until the queue is empty.
 */
#include "support/engine/TestEngine.h"

#include <cstdlib>

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Testing {
namespace {

using namespace engine;

EngineOptions ForTest(EngineOptions options, const TempFolder& folder) {
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    if (options.locale.empty()) options.locale = "en-US";
    if (!options.randomSeed) options.randomSeed = 1;
    return options;
}

}  // namespace

TestEngine::TestEngine(EngineOptions options) : Engine(ForTest(std::move(options), folder)) {}

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestEngine::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The condition is tested before the first frame and again after each one, so one that already
// holds costs no frame. A paused application ends the wait early with false.
bool TestEngine::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Frame times may add up to a hair less than the duration asked for. Without this margin that
    // would cost one more frame.
    constexpr double ROUNDING = 1e-6;
    const double end = Time().RealtimeSinceStartup() + seconds - ROUNDING;
    while (!condition()) {
        if (Time().RealtimeSinceStartup() >= end || Application().IsPaused()) return false;
        Frame();
    }
    return true;
}

void TestEngine::Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input().Inject(event);
    RunUntil([this] { return !Input().HasQueuedEvents(); });
}

void TestEngine::Click(float2 position) {
    Send({MouseMoveEvent{position}, MouseButtonEvent{MOUSE_LEFT, true}, MouseButtonEvent{MOUSE_LEFT, false}});
}

void TestEngine::Drag(float2 from, float2 to, int frames) {
    Send({MouseMoveEvent{from}, MouseButtonEvent{MOUSE_LEFT, true}});
    // Each step is sent on its own, so the moves are not all queued at once. With 10 frames they
    // lie at 0.1, 0.2 and so on to 1.0, so the last is at `to` before the release. With 0 frames
    // the button is released at `from`.
    for (int i = 1; i <= frames; ++i) Send({MouseMoveEvent{glm::mix(from, to, static_cast<float>(i) / frames)}});
    Send({MouseButtonEvent{MOUSE_LEFT, false}});
}

void TestEngine::Tap(float2 position) {
    Send({TouchEvent{0, TouchPhase::BEGAN, position}, TouchEvent{0, TouchPhase::ENDED, position}});
}

void TestEngine::PressKey(Key key) {
    Send({KeyEvent{key, true}, KeyEvent{key, false}});
}

void TestEngine::Type(std::string text) {
    Send({TextEvent{std::move(text)}});
}

Picture TestEngine::Snapshot(std::string_view name) {
    Picture picture = TakePicture();
    if (const char* pictures = std::getenv("SCRIMLANDS_PICTURES")) {
        picture.SavePng(std::filesystem::path(pictures) / fmt::format("{}.png", name));
    }
    return picture;
}

bool IsNear(int4 pixel, int3 color, int tolerance) {
    // int3(pixel) drops the alpha. With a tolerance of 3, a red of 252 passes for 255 and 251 does
    // not.
    return glm::all(glm::lessThanEqual(glm::abs(int3(pixel) - color), int3(tolerance)));
}

}  // namespace Testing
