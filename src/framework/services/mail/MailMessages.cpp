/*
 * Maps the mail messages to and from an archive and prepares a mail for display. One `Serialize`
 * serves both directions, and a derived body entry runs its base's first. `CompareTo` gives the
 * order of the inbox, `GetValidEntryList` the entries fit to show, and `GetHumanReadableTimestamp`
 * the age of a mail as text.
 */
#include "framework/services/mail/MailMessages.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void RegisterMailTypes(engine::TypeRegistry& types) {
    types.Register<HeaderMailBodyEntryData>("HeaderMailBodyEntryData");
    types.Register<SubheaderMailBodyEntryData>("SubheaderMailBodyEntryData");
    types.Register<SpritesMailBodyEntryData>("SpritesMailBodyEntryData");
    types.Register<CopyMailBodyEntryData>("CopyMailBodyEntryData");
    types.Register<ImageMailBodyEntryData>("ImageMailBodyEntryData");
    types.Register<ButtonMailBodyEntryData>("ButtonMailBodyEntryData");
}

void MailBodyEntry::Serialize(engine::Archive& archive) {
    constexpr std::array<std::string_view, 6> ALLOWED_TYPES{"header", "subheader", "sprites",
                                                            "copy",   "image",     "button"};
    // Taken before the archive overwrites `type`. An entry that starts as `INVALID` and reads an
    // unlisted type, such as "video", goes back to `INVALID`; one that starts with a type keeps
    // whatever it reads.
    const bool hasKind = type != INVALID;
    archive("ordinal", ordinal)("type", type);
    if (archive.IsReading() && !hasKind && std::ranges::count(ALLOWED_TYPES, type) == 0) type = INVALID;
}

void MailBodyEntryWithText::Serialize(engine::Archive& archive) {
    MailBodyEntry::Serialize(archive);
    archive("text", text);
}

void ButtonMailBodyEntryData::Serialize(engine::Archive& archive) {
    MailBodyEntryWithText::Serialize(archive);
    archive("color", color)("flashVisible", flashVisible);
}

void MailClaimButtonData::Serialize(engine::Archive& archive) {
    archive("text", text);
}

void MailResponseData::Serialize(engine::Archive& archive) {
    archive("mailId", mailId)("shortHeaderText", shortHeaderText)("mailImage", mailImage);
    archive("entryHeight", entryHeight)("rewardImage", rewardImage)("resources", resources)("viewed", viewed);
    archive("claimed", claimed)("startTime", startTime)("endTime", endTime)("orderPriority", orderPriority);
    archive("isForced", isForced)("claimButton", claimButton)("bodyEntries", bodyEntries);
}

std::strong_ordering MailResponseData::CompareTo(const MailResponseData& other) const {
    // The operands are swapped to sort downwards: priority 5 comes before 2, and among equal
    // priorities the later start comes first.
    return std::pair(other.orderPriority, other.startTime) <=> std::pair(orderPriority, startTime);
}

std::vector<std::shared_ptr<MailBodyEntry>> MailResponseData::GetValidEntryList() const {
    auto entries = bodyEntries;
    // Null entries must go before the sort, which reads `ordinal` through each pointer. Only the
    // list is copied; the entries stay shared with the mail.
    std::erase_if(entries, [](const auto& entry) { return !entry || entry->type == MailBodyEntry::INVALID; });
    std::ranges::stable_sort(entries, {}, &MailBodyEntry::ordinal);
    return entries;
}

std::string MailResponseData::GetHumanReadableTimestamp(engine::DateTime now) const {
    using namespace std::chrono;
    constexpr std::pair<std::string_view, seconds> UNITS[] = {
        {"year", years(1)}, {"month", months(1)}, {"day", days(1)}, {"hour", hours(1)}, {"minute", minutes(1)}};
    for (const auto& [unit, length] : UNITS) {
        // The division drops the fraction, and the largest unit that fits wins: 90 minutes give "1
        // hour ago". A month is about 30.44 days here, so 30 days still give "30 days ago".
        const int64_t amount = (now - startTime) / length;
        if (amount >= 1) return GetTimeAgo(amount, unit);
    }
    // Reached below one minute, and for a start that lies after `now`.
    return "now";
}

std::string MailResponseData::GetTimeAgo(int64_t amount, std::string_view timeUnit) {
    return fmt::format("{} {} ago", amount, Pluralize(amount, timeUnit));
}

std::string MailResponseData::Pluralize(int64_t amount, std::string_view word) {
    return amount >= 2 ? fmt::format("{}s", word) : std::string(word);
}

void IMailResponse::Serialize(engine::Archive& archive) {
    archive("mailList", mailList);
}

void MailLoginResponseData::Serialize(engine::Archive& archive) {
    archive("playerMails", playerMails);
}

void ViewMailRequest::Serialize(engine::Archive& archive) {
    archive("mailIds", mailIds);
}

void ClaimMailRequest::Serialize(engine::Archive& archive) {
    archive("mailId", mailId);
}

}  // namespace Tolvex
