/*
 * Checks how local data is written, kept whole and read back, as encrypted files, packages, images
 * and archives, and how the digest, mail, progression and message classes treat their input. The
 * LocalFiles fixture gives its tests a temporary folder and a FileManager with a fixed key, so
 * that they can damage or decrypt files from outside, or kill a writer, and then load again. The
 * tests without the fixture mostly build their objects in memory, feed them data and compare
 * results worked out by hand.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "foundation/compression/Zip.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/image/PngEncoder.h"
#include "foundation/image/RawImage.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/Hashes.h"
#include "framework/services/files/ZipUtils.h"
#include "framework/services/mail/MailMessages.h"
#include "framework/services/messages/MessageManager.h"
#include "framework/services/progression/Progression.h"
#include "framework/services/serialization/FilePackage.h"
#include "support/common/TempFolder.h"

namespace Tolvex {

namespace {

// Members are initialised in the order of their declaration, so files must stay below the folder,
// the key and the vector it is built from. Their 32 and 16 bytes are the sizes of an AES-256 key
// and of a CBC initialisation vector.
struct LocalFiles : testing::Test {
    const Bytes key = Bytes(32, 7);
    const Bytes vector = Bytes(16, 9);
    Testing::TempFolder folder;
    Ptr<FileManager> files = New<FileManager>(folder / "Data", key, vector);
};

// A package with a single file. The note's Guid comes from its text and changes with it, so a
// reader that does not know the text finds the note by the name "note".
struct NotePackage : FilePackage {
    struct Note : IJsonFile {
        std::string text;

        engine::Guid FileGuid() const override { return engine::Guid::FromName(text); }
        void Serialize(engine::Archive& archive) override { archive("text", text); }
    } note;

    std::string FileName() const override { return "notes"; }
    void Serialize() override { SerialiseFile(note, "note"); }
    void OnSave(const std::filesystem::path&) override {}
};

TEST_F(LocalFiles, OpenSslDecryptsWhatFollowsTheHeader) {
    files->SaveText("a secret of several blocks", "", "secret", true);
    EXPECT_TRUE(engine::ReadTextFile(folder / "Data/secret").starts_with("QN000000000000QN"));
    // The header takes 16 bytes, so tail starts at byte 17. The 26 bytes of text fill two cipher
    // blocks, the second one padded, so a separate program confirms both chaining and padding. The
    // test needs the openssl command on the machine.
    const std::string command =
        fmt::format("cd '{}' && tail -c +17 Data/secret | openssl enc -d -aes-256-cbc -K {} -iv {} > plain",
                    folder.Path().string(), ToHex(key), ToHex(vector));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(engine::ReadTextFile(folder / "plain"), "a secret of several blocks");
}

TEST_F(LocalFiles, DamagedFilesAreSetAsideAndNoPathLeavesTheFolder) {
    // The first content has the encryption header but just three bytes after it, less than one
    // cipher block. The second has no header and is no gzip either.
    for (const char* content : {"QN000000000000QNcut", "no gzip"}) {
        files->SaveText(content, "", "file", false);
        EXPECT_FALSE(files->LoadCompressedJson<int>("file"));
    }
    // Both damaged files are kept: the second finds file.corrupt taken and gets a number. The name
    // "file" itself is free again.
    EXPECT_EQ(files->ListFileNames(""), (std::vector<std::string>{"file.2.corrupt", "file.corrupt"}));
    EXPECT_TRUE(files->SaveText("x", "..", "out", false).HasErrors());
    EXPECT_TRUE(files->SaveText("x", "", folder / "out", false).HasErrors());
    EXPECT_TRUE(files->SaveText("x", "file.corrupt", "below a file", false).HasErrors());
}

TEST_F(LocalFiles, AKilledSaveLeavesTheOldOrTheNew) {
    const auto save = [&](char letter) {
        NotePackage package;
        package.note.text = std::string(5000, letter);
        files->SaveText(package.note.text, "", "file", true);
        package.SaveTo(folder / "package");
    };
    // A saved text is one letter 5000 times, so a mix of two saves or a shortened one does not
    // count as whole.
    const auto isWhole = [](const std::string& text) { return std::ranges::count(text, text.at(0)) == 5000; };
    // There must be an old state to find, even if the first child is killed before it has written
    // anything.
    save('a');
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // This loop is endless in the child, which starts with 'b' to replace the stored 'a', and
        // is skipped in the parent, where child is positive.
        for (int turn = 0; child == 0; ++turn) save(turn % 2 ? 'a' : 'b');
        // The delay grows from 0 to 39 * 617 = 24063 microseconds, so that the kill falls into
        // different stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 617));
        kill(child, SIGKILL);
        // After this wait the writer is gone, so nothing changes the files while they are read.
        waitpid(child, nullptr, 0);

        NotePackage package;
        package.LoadFrom(folder / "package", package.PackageName());
        package.DeserializeFile(package.note, "note");
        ASSERT_TRUE(isWhole(package.note.text));
        ASSERT_TRUE(isWhole(files->LoadText("file").value()));
    }
    // What the killed writes left beside their files goes, and a write of a process that still runs stays.
    const auto drafts = [&] {
        return std::ranges::count_if(engine::ListFiles(folder.Path()), [](const std::string& file) {
            return std::filesystem::path(file).filename().string().starts_with(".draft-");
        });
    };
    // This child lends its process number to a draft whose writer no longer runs. It leaves by
    // _exit, which skips the exit handlers copied from the parent, and waitpid reaps it, because
    // an unreaped process still holds its number.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    engine::WriteFile(folder / fmt::format(".draft-{}-0", ended), {});
    // Counted before the draft of this running process is added, so left is the number of drafts
    // that must go.
    const ptrdiff_t left = drafts();
    engine::WriteFile(folder / fmt::format(".draft-{}-0", getpid()), AsBytes("in the middle of a write"));
    EXPECT_EQ(engine::RemoveDeadDrafts(folder.Path()), size_t(left));
    EXPECT_EQ(drafts(), 1);
}

TEST_F(LocalFiles, APngOfSixteenBitSamplesLoadsAsItsColours) {
    RawImage wide(2, 1, 3, 2);
    // Two pixels of three samples each, high byte first. A sample becomes its value / 257, cut to
    // a whole number: 0x8000 gives 127.5, so 127, and 0xFEDC gives 253.9, so 253. Taking the high
    // byte would give 128 and 254. The loaded texture has an alpha of 255 added to each pixel.
    const Bytes samples = {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x12, 0x34, 0xFE, 0xDC, 0x00, 0xFF};
    std::ranges::copy(samples, wide.Ptr());
    ASSERT_FALSE(files->SaveBytes(EncodePng(wide), "", "wide.png", false).HasErrors());
    const Ptr<engine::Texture2D> texture = files->LoadPng("", "wide.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(Bytes(texture->Pixels().begin(), texture->Pixels().end()), (Bytes{255, 127, 0, 255, 18, 253, 0, 255}));
}

TEST(FilePackage, TheRegisterKeepsTheFirstNameAndRefusesASecondCopyOfAFile) {
    FilePackage::FileRegister fileRegister;
    const engine::Guid first = engine::Guid::FromName("first"), second = engine::Guid::FromName("second");
    fileRegister.metadata["kind"] = "notes";
    fileRegister.RegisterIdentifier("note", first);
    // A name that is already taken is left as it is without an error, whereas a second file under
    // a known Guid throws below.
    fileRegister.RegisterIdentifier("note", second);
    EXPECT_EQ(fileRegister.identifiers.at("note"), first);
    fileRegister.AddFile(first, {}).SetBytes(ToBytes("a"));
    EXPECT_THROW(fileRegister.AddFile(first, {}), std::invalid_argument);
    ASSERT_TRUE(fileRegister.GetFile(first));
    EXPECT_TRUE(fileRegister.GetFile(first)->HasBytes());
    EXPECT_FALSE(fileRegister.GetFile(second));
    fileRegister.Clear();
    EXPECT_TRUE(fileRegister.identifiers.empty() && fileRegister.files.empty());
    // Clear drops the identifiers and files but leaves the metadata.
    EXPECT_EQ(fileRegister.metadata.size(), 1u);
}

TEST(ZipUtils, APayloadIsDeflatedTwice) {
    const Bytes archive = ZipUtils::Compress(AsBytes("ride"), "data");
    // ReadZip undoes the compression of the archive itself, and what it returns still has to be
    // inflated once more.
    EXPECT_EQ(Inflate(ReadZip(archive).at(0).data), ToBytes("ride"));
    EXPECT_EQ(ZipUtils::Decompress(archive, "data"), ToBytes("ride"));
    EXPECT_FALSE(ZipUtils::Decompress(archive, "other"));
}

TEST(ZipUtils, TextsComeBackAndAFolderIsArchivedWithItsPaths) {
    for (const std::string text : {"", "ride", "\xF0\x9F\x9A\xB2 far outside the basic plane"}) {
        const Bytes compressed = ZipUtils::CompressString(text);
        ASSERT_GE(compressed.size(), 2u);
        EXPECT_EQ(compressed[0], 0x1F);
        EXPECT_EQ(compressed[1], 0x8B);
        EXPECT_EQ(ZipUtils::DecompressString(compressed), text);
    }
    Testing::TempFolder folder;
    engine::WriteFile(folder / "tracks/a.txt", ToBytes("a"));
    engine::WriteFile(folder / "tracks/sub/b.txt", ToBytes("b"));
    std::vector<std::string> names;
    for (const ZipEntry& entry : ReadZip(ZipUtils::ZipFolder(folder / "tracks").value())) names.push_back(entry.name);
    // The test does not rely on the order in which the folder is walked, so it sorts the names.
    // They are relative to the archived folder, without "tracks".
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "sub/b.txt"}));
    EXPECT_FALSE(ZipUtils::ZipFolder(folder / "missing"));
}

TEST(HashUtils, DigestsAreTheStandardOnesAndTheShuffleRepeats) {
    EXPECT_EQ(HashUtils::Md5BytesToString({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashUtils::Md5BytesToBase64String({}), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(HashUtils::SHA256Sum("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HashUtils::SHA256Sum(AsBytes("abc")), HashUtils::SHA256Sum("abc"));
    const HashGenerator generator({.hpw = "abcdefghijklmnopqrstuvwxyz0", .fpw = "salt", .hpwSeed = 42});
    const std::string shuffled = generator.Gpw("abcdefghijklmnopqrstuvwxyz0");
    // A second call must give the same order, or the hashes made with it below could not be
    // repeated.
    EXPECT_EQ(generator.Gpw("abcdefghijklmnopqrstuvwxyz0"), shuffled);
    EXPECT_NE(shuffled, "abcdefghijklmnopqrstuvwxyz0");
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, std::string("abcdefghijklmnopqrstuvwxyz0")));
    EXPECT_EQ(generator.SaltedBytes("key").size(), 32u);
    EXPECT_EQ(generator.GenerateHash("x"), HashUtils::SHA256Sum("x" + shuffled));
    // The data goes before the text, and the shuffled password comes last.
    EXPECT_EQ(generator.GenerateHash("x", AsBytes("data")), HashUtils::SHA256Sum("datax" + shuffled));
    EXPECT_EQ(generator.GenerateHash(AsBytes("data")), HashUtils::SHA256Sum("data" + shuffled));
}

TEST(Mail, ShowsKnownEntriesInOrderAndItsAge) {
    engine::TypeRegistry types;
    RegisterMailTypes(types);
    // A $type that is not registered makes the whole mail unreadable. An entry without a $type is
    // read, and may be left out of the valid ones later, as "video" is.
    EXPECT_FALSE(JsonConversions::FromJson<MailResponseData>(R"({"bodyEntries":[{"$type":"Unregistered"}]})", &types));
    const auto mail = JsonConversions::FromJson<MailResponseData>(R"({"bodyEntries":[
        {"$type":"ButtonMailBodyEntryData","ordinal":2}, {"type":"video"}, {"type":"copy","ordinal":1}]})",
                                                                  &types)
                          .value();
    const auto entries = mail.GetValidEntryList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->type, "button");
    // Ages are cut to whole units: 45 days give one month, and 59 seconds do not make a minute
    // yet.
    for (const auto& [seconds, age] : {std::pair{59, "now"},
                                       {120, "2 minutes ago"},
                                       {45 * 86400, "1 month ago"},
                                       {400 * 86400, "1 year ago"},
                                       {3 * 3600, "3 hours ago"}}) {
        EXPECT_EQ(mail.GetHumanReadableTimestamp(mail.startTime + std::chrono::seconds(seconds)), age);
    }
}

TEST(Progression, ClimbsThroughItsSections) {
    const auto paid = std::make_shared<GachaBranchResponseData>();
    paid->branchId = "paid";
    paid->unlockRequired = true;
    paid->rewards = {"a", "b"};
    const auto season = New<Progression>("s");
    // The sections are given out of order and sorted by their number, so xp with 1 comes before
    // bonus with 2. Positions count on through the sections: xp holds 0 to 2, and the repeating
    // bonus starts at 3.
    season->Init(std::vector<ProgressionConfigResponseData>{{"s", "bonus", 2, {40, 80}, {}, true},
                                                            {"s", "xp", 1, {100, 250, 450}, {paid}}});

    season->ApplyData({{{"xp", 350}}, {{"s", 1}}, {{"s", {{"paid", 1}}}}});
    // Milestone 1 is reached, so the progress runs from 250 to 450: (350 - 250) / 200 = 0.5.
    EXPECT_FLOAT_EQ(season->GetMilestoneProgress(), 0.5f);
    EXPECT_EQ(season->GetSection(0).GetBranch("paid").GetReward(1)->state, ProgressionReward::ClaimState::CLAIMABLE);
    // The reward is claimable by its milestone, but its branch needs unlocking, so it does not
    // count until "s.paid" is listed below.
    EXPECT_FALSE(season->HasClaimable());

    season->ApplyData({{{"xp", 450}, {"bonus", 10}}, {{"s", 4}}, {{"s", {{"paid", 1}}}}, {"s.paid"}});
    // After position 4 comes 5, which is 5 - 3 = 2 within bonus and wraps to its first milestone:
    // 10 of 40 is 0.25.
    EXPECT_FLOAT_EQ(season->GetMilestoneProgress(), 0.25f);
    EXPECT_EQ(season->ClaimableMilestoneCount(), 1);
}

TEST(Progression, RebuiltAfterItsDataItsRewardsUpToTheReachedMilestoneStartClaimed) {
    const auto free = std::make_shared<GachaBranchResponseData>();
    free->branchId = "free";
    free->rewards = {"a", "b", "c"};
    const std::vector<ProgressionConfigResponseData> configs{{"s", "xp", 1, {100, 250, 450}, {free}}};
    const auto season = New<Progression>("s");
    season->Init(configs);
    const auto stateAt = [&](int position) {
        return season->GetSection(0).GetBranch("free").GetReward(position)->state;
    };
    EXPECT_EQ(stateAt(0), ProgressionReward::ClaimState::NONE);

    season->ApplyData({{{"xp", 260}}, {{"s", 1}}, {}});
    // The second Init builds the sections anew but keeps to the data applied before: milestone 1
    // is reached, so positions 0 and 1 start claimed and 2 does not.
    season->Init(configs);
    EXPECT_EQ(stateAt(0), ProgressionReward::ClaimState::CLAIMED);
    EXPECT_EQ(stateAt(1), ProgressionReward::ClaimState::CLAIMED);
    EXPECT_EQ(stateAt(2), ProgressionReward::ClaimState::NONE);
}

// Totals from the backend so far apart that their difference leaves the range of an int.
TEST(Progression, TotalsFarApartGiveNoWrappedRequirementOrProgress) {
    const struct {
        std::vector<int> xpByLevel;
        int requirement;
    } CASES[] = {{{3000, INT_MIN}, INT_MIN}, {{-5, 10}, 15}};
    for (const auto& test : CASES) {
        const auto season = New<Progression>("s");
        season->Init(std::vector<ProgressionConfigResponseData>{{"s", "xp", 1, test.xpByLevel, {}}});
        EXPECT_EQ(season->GetSection(0).Milestones().at(1).requirement, test.requirement);
        season->ApplyData({{{"xp", INT_MAX}}, {{"s", 0}}});
        EXPECT_FLOAT_EQ(season->GetMilestoneProgress(), 1) << test.requirement;
    }
}

// A reached milestone at either end of an int, in repeating sections of three milestones at offsets 0 and 3.
TEST(Progression, ReachedMilestoneAtTheEndsOfAnIntGivesAProgressInTheSection) {
    const struct {
        int reached;
        int section;
        float progress;
    } CASES[] = {{INT_MAX, 0, 0.5f}, {INT_MIN, 1, 0.0f}};
    for (const auto& test : CASES) {
        const auto bonus = New<Progression>("b");
        bonus->Init(std::vector<ProgressionConfigResponseData>{{"b", "xp", 1, {100, 200, 400}, {}, true},
                                                               {"b", "xp", 2, {100, 200, 400}, {}, true}});
        // Position 2147483648 wraps to the third milestone: 300 is halfway from 200 to 400.
        bonus->ApplyData({{{"xp", 300}}, {{"b", test.reached}}});
        EXPECT_FLOAT_EQ(bonus->GetSection(test.section).GetMilestoneProgress(), test.progress) << test.reached;
    }
}

TEST(MessageManager, DeliversByTypeKeyAndCommand) {
    struct Ping : Message {};
    struct Keyed : KeyMessage<int> {};
    struct Ask : Command {};
    const auto bus = New<MessageManager>();
    std::string heard;
    // The token is captured by reference because Listen returns it only after the handler is made.
    // The handler removes itself during delivery, and the next listener must still hear that same
    // message.
    Ptr<MessageToken<Ping>> once = MessageManager::Listen<Ping>([&](const Ping&) {
        heard += "a";
        MessageManager::StopListening(once);
    });
    // The returned token is dropped at once, yet this listener hears both pings, so listening does
    // not depend on the caller keeping it.
    MessageManager::Listen<Ping>([&](const Ping&) { heard += "b"; });
    auto first = MessageManager::Listen<int, Keyed>(1, [&](const Keyed&) { heard += "k"; });
    for (int key : {1, 2}) {
        MessageManager::SubmitMessage(Ping());
        MessageManager::SubmitKeyMessage<int>(Keyed{{key}});
    }
    // The round with key 1 gives "abk". In the round with key 2 the first listener has stopped and
    // nobody listens to the key, which leaves "b".
    EXPECT_EQ(heard, "abkb");

    // A keyed listener is refused by a key that nobody of its type listens to, and then stays.
    auto unheard = New<KeyMessageToken<int, Keyed>>(2, [](const Keyed&) {});
    try {
        MessageManager::StopListening(unheard);
        ADD_FAILURE() << "no key 2 was listened to";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No key token is listening to the key 2.");
    }
    EXPECT_TRUE(unheard);
    MessageManager::StopListening(first);
    // A successful stop also clears the caller's token, unlike the refused one above.
    EXPECT_FALSE(first);

    auto provider = bus->RegisterProvider<Ask, int>([](const Ask&) { return 1; });
    // A second provider for the same command is refused with an empty token, and the first keeps
    // answering. The extra parentheses keep the comma between the template arguments from
    // splitting the macro's argument.
    EXPECT_FALSE((bus->RegisterProvider<Ask, int>([](const Ask&) { return 2; })));
    EXPECT_EQ((bus->SubmitCommand<Ask, int>({}).Data()), 1);
    bus->UnregisterProvider(provider);
    EXPECT_TRUE((bus->SubmitCommand<Ask, int>({}).HasError()));
}

}  // namespace

}  // namespace Tolvex
