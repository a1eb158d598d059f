/*
 * Names the fields of each stored record once, for both directions: `Store` writes and reads its
 * documents through these methods. The keys are therefore the stored format, and renaming one cuts
 * existing documents off from that field. Records nest, so an `Account` document also carries its
 * careers, missions, visits and receipts.
 */
#include "backend/store/Records.h"

#include "engine/serialization/Archive.h"

namespace Scrimlands::Backend {

void Career::Serialize(engine::Archive& archive) {
    archive("level", level)("isTrialWon", isTrialWon)("trialOpensAt", trialOpensAt)("rankPoints", rankPoints);
    archive("statLevels", statLevels);
}

// The qualified call puts the inherited fields into the same archive, beside `lastDealt`.
// Unqualified, it would call this method again without end.
void MissionBoard::Serialize(engine::Archive& archive) {
    PlayerSportMissionsResponseData::Serialize(archive);
    archive("lastDealt", lastDealt);
}

void Visit::Serialize(engine::Archive& archive) {
    archive("id", id)("jamId", jamId)("runId", runId)("sport", sport);
}

void Receipt::Serialize(engine::Archive& archive) {
    archive("fingerprint", fingerprint)("time", time)("answer", answer);
}

void SavedTrack::Serialize(engine::Archive& archive) {
    archive("package", package)("blocks", blocks)("savedAt", savedAt);
}

// `identity` is also a column of the accounts table, which `Store::Save` fills from the same
// account.
void Account::Serialize(engine::Archive& archive) {
    archive("id", id)("tag", tag)("name", name)("hasChosenName", hasChosenName)("hasAcceptedTerms", hasAcceptedTerms);
    archive("identity", identity)("createdAt", createdAt)("sessionDigest", sessionDigest)("deletionId", deletionId);
    archive("pushTokens", pushTokens)("receipt", receipt)("inventory", inventory)("appearance", appearance);
    archive("homeTrack", homeTrack)("careers", careers)("missions", missions)("homeVisit", homeVisit);
    archive("jamVisit", jamVisit)("jamIds", jamIds)("xp", xp)("claimedMilestones", claimedMilestones);
    archive("unlockedBranches", unlockedBranches)("season", season)("hasViewedSeason", hasViewedSeason);
    archive("shopDay", shopDay)("boughtToday", boughtToday)("boughtOnce", boughtOnce)("viewedMails", viewedMails);
    archive("claimedMails", claimedMails)("receipts", receipts);
}

// Salt and iterations are kept with the hash because `IsPasswordOf` needs the same ones to compute
// it again.
void Credential::Serialize(engine::Archive& archive) {
    archive("name", name)("identity", identity)("salt", salt)("hash", hash)("iterations", iterations);
}

void JamEntry::Serialize(engine::Archive& archive) {
    archive("tag", tag)("name", name)("isRival", isRival)("score", score)("ghost", ghost);
    archive("displayPlacement", displayPlacement)("joinsAt", joinsAt);
}

// `Store` finds jams by columns with the same times, but what it gives back is read from this
// document.
void Jam::Serialize(engine::Archive& archive) {
    archive("id", id)("sport", sport)("trackId", trackId)("ownerTag", ownerTag)("isPremium", isPremium);
    archive("endsAt", endsAt)("expiresAt", expiresAt)("entries", entries);
}

void Upload::Serialize(engine::Archive& archive) {
    archive("id", id)("accountId", accountId)("md5", md5)("expiresAt", expiresAt)("jamId", jamId)("score", score);
    archive("blocks", blocks);
}

}  // namespace Scrimlands::Backend
