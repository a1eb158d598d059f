#pragma once

#include "framework/app/Operation.h"
#include "game/protocol/messages/Files.h"

namespace Scrimlands {

/// Announces a zipped track package to the backend, puts it where it is told, and confirms it. The result is the track
/// as the backend then has it. A failure shows no prompt.
class HomeTrackUploadOperation : public OperationWith<TrackResponseData> {
public:
    HomeTrackUploadOperation(std::vector<std::string> sublevels, Bytes bytes);

protected:
    void OnStart() override;

private:
    void Upload(const StartHomeTrackSaveResponse& response);
    void Confirm();
    void Succeed(const FinishHomeTrackSaveResponse& response);
    void Fail(const char* step);

    std::vector<std::string> m_sublevels;
    Bytes m_bytes;
    std::string m_md5;
    std::string m_uploadId;
};

}  // namespace Scrimlands
