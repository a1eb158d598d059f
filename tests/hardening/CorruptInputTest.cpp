// Seeded damage to what the game reads from outside: every damaged input is refused with a `FormatError` or read as
// something safe, and nothing crashes (the sanitizers watch the rest).

#include "framework/app/managers/DeepLinkManager.h"
#include "framework/services/files/ZipUtils.h"
#include "game/runs/ghosts/GhostData.h"
#include "hardening/support/Damage.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/assemblies/AssemblyData.h"
#include "ui/core/assemblies/AssemblyManager.h"
#include "ui/core/assemblies/UIInstance.h"
#include "ui/core/documents/DocumentHeader.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands::Hardening {
namespace {

using Scrimlands::GhostData;
namespace GhostKeys = Scrimlands::GhostKeys;

// The base for each test's share: 1500 rounds for ghosts, 6000 for deep links and 500 for layouts
// and presets.
constexpr int ROUNDS = 1500;

/// A short ride with a trick, a score and the rider's looks.
Bytes SampleGhost() {
    const auto ghost = Kandrel::New<GhostData>(16, Scrimlands::Sport::BMX);
    ghost->AddEvent(GhostKeys::START, GhostData::NO_PARAMETER);
    ghost->AddEvent(GhostKeys::SET_PLAYER_VISUALS, ghost->AddParameter(std::string_view("a,b,c,d,e,f,g,h,i,j,k,l")));
    // Twelve frames of 1/60 s make a ride of 0.2 s, each with a time and a transform of six
    // floats.
    for (int frame = 0; frame < 12; ++frame) {
        ghost->AddValue(GhostKeys::TIME, ghost->AddParameter(frame / 60.0f));
        const std::array<float, 6> transform{float(frame), 1, 0, 0, 0, 1};
        ghost->AddValue(GhostKeys::TRANSFORM, ghost->AddParameter(std::span<const float>(transform)));
        ghost->IncrementLength(1 / 60.0f);
    }
    ghost->AddEvent(GhostKeys::START_TRICK, ghost->AddParameter(std::string_view("clips/bmx/backflip")));
    ghost->AddEvent(GhostKeys::SCORE, ghost->AddParameter(1200));
    ghost->AddEvent(GhostKeys::END_TRICK, GhostData::NO_PARAMETER);
    return *ghost->Serialize();
}

/// Reads every entry of a ghost as a player would.
void Replay(const GhostData& ghost) {
    // Each parameter is read as a number, a real and a text, whatever it was stored as, because a
    // damaged file can pair an event with a parameter of another type or with an index out of
    // range. Events with `NO_PARAMETER` take the same path.
    for (int i = 0; i < ghost.EventCount(); ++i) {
        int number = 0;
        float real = 0;
        std::string text;
        const int index = ghost.GetEventParameterIndex(i);
        ghost.GetParameter(index, number);
        ghost.GetParameter(index, real);
        ghost.GetParameter(index, text);
    }
    for (int i = 0; i < ghost.ValueCount(); ++i) {
        std::span<const int> values;
        // Asks for two ints where the sample holds a single float or six of them, so the check of
        // type and size is exercised even on an undamaged ghost.
        ghost.GetParameter(ghost.GetValueParameterIndex(i), 2, values);
    }
}

TEST(CorruptInputTest, DamagedGhostsAreRefusedOrSafeToReplay) {
    const Bytes sample = SampleGhost();
    // The whole sample must replay first, or the refusals counted below would say nothing about
    // the damage.
    ASSERT_NO_THROW(Replay(*GhostData::Deserialize(sample)));
    const std::optional<Bytes> json = Tolvex::ZipUtils::Decompress(sample, "data");
    ASSERT_TRUE(json);

    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    Damage damage(7);
    int refused = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // Half the time the file itself, half the time its document, packed again as a good file.
        const Bytes damaged = round % 2 ? damage.Any(sample) : Tolvex::ZipUtils::Compress(damage.Any(*json), "data");
        // Only `FormatError` counts as a refusal. An exception of another type escapes the loop
        // and fails the test.
        try {
            Replay(*GhostData::Deserialize(damaged));
        } catch (const Kandrel::FormatError&) {
            ++refused;
        }
    }
    // More than 375 of the 1500 inputs must be refused, which shows that the damage does reach the
    // parts that are checked.
    EXPECT_GT(refused, ROUNDS / 4);
}

TEST(CorruptInputTest, DamagedDeepLinksAreReadAsPlainTexts) {
    // The link already holds awkward parts before it is damaged: an escape "%2E", a broken escape
    // "%ZZ", an empty pair and a pair without a key.
    const std::string link =
        "scrimlands://zvauth/success?uid=u-1&id_token=a%2Eb&access_token=c&refresh_token=d&x=%ZZ&&=&y";
    Damage damage(11);
    for (int round = 0; round < ROUNDS * 4; ++round) {
        const std::string damaged = damage.Any(link);
        const std::optional<Tolvex::DeepLinkPart> part = Tolvex::DeepLinkPart::Parse(damaged);
        if (!part) {
            // A missing "://" is the only accepted reason for not reading a link. Whatever else is
            // broken, a part must come back.
            EXPECT_EQ(damaged.find("://"), std::string::npos) << damaged;
            continue;
        }
        for (const auto& [key, value] : part->urlParams) {
            // Unescaping can only shorten a text, as "%2E" becomes one character, so a longer pair
            // would hold something that was not in the link.
            EXPECT_LE(key.size() + value.size(), damaged.size()) << damaged;
        }
    }
}

/// A layout that uses most of what a document can say: rulers, graphics, modifiers, parameters and children.
constexpr std::string_view LAYOUT = R"(~8/file
company=Us
$card/3/Player Card
pTsTitle Text=Hello
pA[e<[Pravix.Axle]>]Direction=VERTICAL
!XXI0 g1/base
HX{
8:200
}
LI{
4@pA
}
G[
S
5:20x20
6:stretch
}
]
>!FFL0 /title
d:1,1,1,0.5
G[
T
5@pT
6:48
}
]
>!FFL0 g4/inside
<!FFL0 g5/deep
<<!FFL0 g7/x
<
)";

constexpr std::string_view PRESET = "~8/cu8PgTDdG0-X4x1\nM:default\no:AvenirNext-Bold\n6:50\np:wrap\nl:1,2\n3:V";

class CorruptDocumentTest : public Pravix::GraphicsFixture {};

TEST_F(CorruptDocumentTest, DamagedLayoutsAndPresetsBuildWhatTheyCanAndNoMore) {
    Pravix::AssemblyManager& documents = ui.Core().AssemblyManager();
    Pravix::TextStyleManager& styles = ui.Core().TextStyleManager();
    // Added undamaged before the loop, so a good "default" style exists while the presets, whose
    // text mentions that name, are damaged.
    styles.AddTextStyle("~8/default\n6:20");
    Damage damage(13);
    for (int round = 0; round < ROUNDS / 3; ++round) {
        // The id stays "g" while the number rises with each round, and the lookup on the next line
        // is used without a check, so data must be found under that id however badly the layout is
        // damaged.
        documents.AddAssemblyData(Pravix::AssemblyInfo{"g", "n", round}, damage.Any(LAYOUT));
        Pravix::TryToDestroy(documents.FindAssemblyDataWithId("g")->CreateInstance(ui.Screen()));
        // The instance has just been destroyed, so a child left on the screen is a piece of a
        // half-built layout that escaped its owner. Stopping here keeps leftovers out of later
        // rounds.
        ASSERT_EQ(ui.Screen().ChildCount(), 0) << round;
        // Seven names are used in turn, so from round 7 on, a damaged preset is added under a name
        // that was used before, as round 7 does with "styles/0".
        styles.AddTextStyle(damage.Any(PRESET), fmt::format("styles/{}", round % 7));
    }
}

}  // namespace
}  // namespace Scrimlands::Hardening
