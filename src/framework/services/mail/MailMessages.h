#pragma once

#include "engine/time/DateTime.h"
#include "framework/services/progression/ResourceResponseData.h"

namespace Tolvex {

/// One block of a mail's body.
struct MailBodyEntry : engine::Serializable {
    static constexpr char INVALID[] = "invalid";

    /// Its position in the body.
    int ordinal = 0;
    /// An entry of no concrete kind reads any but the six known types as `INVALID`.
    std::string type = INVALID;

    void Serialize(engine::Archive& archive) override;
};

struct MailBodyEntryWithText : MailBodyEntry {
    std::string text;

    void Serialize(engine::Archive& archive) override;
};

struct HeaderMailBodyEntryData : MailBodyEntryWithText {
    HeaderMailBodyEntryData() { type = "header"; }
};

struct SubheaderMailBodyEntryData : MailBodyEntryWithText {
    SubheaderMailBodyEntryData() { type = "subheader"; }
};

struct SpritesMailBodyEntryData : MailBodyEntryWithText {
    SpritesMailBodyEntryData() { type = "sprites"; }
};

struct CopyMailBodyEntryData : MailBodyEntryWithText {
    CopyMailBodyEntryData() { type = "copy"; }
};

struct ImageMailBodyEntryData : MailBodyEntryWithText {
    ImageMailBodyEntryData() { type = "image"; }
};

struct ButtonMailBodyEntryData : MailBodyEntryWithText {
    ButtonMailBodyEntryData() { type = "button"; }

    std::string color;
    bool flashVisible = false;

    void Serialize(engine::Archive& archive) override;
};

/// Names the six kinds of body entry.
void RegisterMailTypes(engine::TypeRegistry& types);

struct MailClaimButtonData {
    std::string text;

    void Serialize(engine::Archive& archive);
};

struct MailResponseData {
    std::string mailId;
    std::string shortHeaderText;
    std::string mailImage;
    float entryHeight = 0;
    std::string rewardImage;
    std::vector<std::shared_ptr<ResourceResponseData>> resources;
    bool viewed = false;
    bool claimed = false;
    engine::DateTime startTime;
    std::optional<engine::DateTime> endTime;
    int orderPriority = 0;
    /// It opens by itself, once.
    bool isForced = false;
    std::optional<MailClaimButtonData> claimButton;
    std::vector<std::shared_ptr<MailBodyEntry>> bodyEntries;

    /// The order of the inbox: by priority, then the newest first.
    std::strong_ordering CompareTo(const MailResponseData& other) const;
    /// The entries to show, in their order.
    std::vector<std::shared_ptr<MailBodyEntry>> GetValidEntryList() const;
    /// As in "3 hours ago", or "now".
    std::string GetHumanReadableTimestamp(engine::DateTime now) const;
    /// As in "1 day ago".
    static std::string GetTimeAgo(int64_t amount, std::string_view timeUnit);
    /// The word with an "s" from two on.
    static std::string Pluralize(int64_t amount, std::string_view word);

    void Serialize(engine::Archive& archive);
};

/// An answer that carries the whole inbox.
struct IMailResponse {
    std::vector<MailResponseData> mailList;

    void Serialize(engine::Archive& archive);
};

struct PlayerMailsResponseData : IMailResponse {};

struct MailLoginResponseData {
    PlayerMailsResponseData playerMails;

    void Serialize(engine::Archive& archive);
};

struct ViewMailRequest {
    std::vector<std::string> mailIds;

    void Serialize(engine::Archive& archive);
};

struct ClaimMailRequest {
    std::string mailId;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
