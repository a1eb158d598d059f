/*
 * Checks the values behind the name, settings and customise popups, mainly through static
 * functions that need no popup or screen. A typed name is cleaned first and then judged, settings
 * step through stored numbers, and cosmetics are found by position in a list. The description test
 * is the one that lays out real elements, since it compares text sizes.
 */
#include <gmock/gmock.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/SettingsButtonContents.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/menus/customisation/CustomizeState.h"
#include "game/menus/customisation/NameInputPopup.h"
#include "game/menus/settings/SettingsPopup.h"

namespace Scrimlands {
namespace {

using Slot = CharacterVisualSlot;

TEST(NameInput, NamesAreTrimmedStrippedOfBreaksAndMeasuredInUtf16Units) {
    struct Row {
        std::string typed;
        std::string sent;
        bool valid;
    };
    // Valid names have 3 to 16 UTF-16 units after cleaning. A tab or line break goes even from the
    // middle of a name, a blank inside stays. The name with the wide space is split into pieces
    // because a hex escape swallows all hex digits after it, and a, b and c are such digits. The
    // last row has 16 letters and one sign that takes a surrogate pair, 18 units.
    const Row rows[] = {
        {"  ab  ", "ab", false},
        {"abc", "abc", true},
        {"  abcdefghijklmnop \t", "abcdefghijklmnop", true},
        {"abcdefghijklmnopq", "abcdefghijklmnopq", false},
        {"ab\ncd", "abcd", true},
        {"a\r\n\tb", "ab", false},
        {"Jo Mo", "Jo Mo", true},
        {"\n\n", "", false},
        {"ab\xC2\xA0", "ab", false},  // a no-break space is white space too
        {"\xE3\x80\x80"
         "abc"
         "\xE2\x80\x83",
         "abc", true},                                                   // as are the wide and em spaces
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9", true},  // three letters in six bytes
        {std::string(16, 'x') + "\xF0\x9F\x98\x80", std::string(16, 'x') + "\xF0\x9F\x98\x80", false},
    };
    for (const Row& row : rows) {
        const std::string sent = NameInputPopup::CleanName(row.typed);
        EXPECT_EQ(sent, row.sent) << row.typed;
        // The cleaned name is judged, not the typed one: "  ab  " has six units as typed but two
        // once trimmed.
        EXPECT_EQ(NameInputPopup::validateName(sent), row.valid) << row.typed;
    }
}

TEST(NameInput, NamesWithTheBracketsOfMarkupOrControlCharactersAreRefused) {
    for (const std::string_view name : {"<s=reward_gem>Se", "Ace>", "A<ce", "Ace\x01", "Ac\x7f"})
        EXPECT_TRUE(NameInputPopup::HoldsRefusedCharacter(name)) << name;
    // Letters past ASCII, blanks and other signs are kept as typed.
    for (const std::string_view name : {"Jo Rider", "\xC3\xA9t\xC3\xA9", "Ace_[1]!", "A=B&C"})
        EXPECT_FALSE(NameInputPopup::HoldsRefusedCharacter(name)) << name;
}

TEST(SettingsValues, RowsReadTheirStoredValuesAndTapsCycleThem) {
    EXPECT_EQ(SettingsPopup::getPerfLocale(0), "performance_auto");
    EXPECT_EQ(SettingsPopup::getPerfLocale(1), "performance_low");
    EXPECT_EQ(SettingsPopup::getPerfLocale(2), "performance_extra_low");
    EXPECT_EQ(SettingsPopup::getPerfLocale(3), "performance_high");
    EXPECT_EQ(SettingsPopup::getPerfLocale(7), "performance_auto");
    EXPECT_EQ(SettingsPopup::getSoundsLocale(1), "sounds_on");
    EXPECT_EQ(SettingsPopup::getSoundsLocale(0), "sounds_off");
    // Numbers other than 1, such as 5 here and -1 below, read as off.
    EXPECT_EQ(SettingsPopup::getSoundsLocale(5), "sounds_off");
    EXPECT_EQ(SettingsPopup::getTutorialLocale(1), "tutorial_on");
    EXPECT_EQ(SettingsPopup::getTutorialLocale(-1), "tutorial_off");

    // Four taps come back to automatic; only that one forces nothing.
    int value = 0;
    std::vector<std::pair<int, int>> taps;
    for (int i = 0; i < 4; ++i) {
        value = SettingsPopup::NextPerformance(value);
        taps.emplace_back(value, SettingsPopup::ForcedStepsOf(value));
    }
    // The pairs are the new value and its forced steps: 0 goes to 1, 2, 3 and back to 0.
    EXPECT_THAT(taps, testing::ElementsAre(std::pair(1, 2), std::pair(2, 3), std::pair(3, 1), std::pair(0, 0)));
    EXPECT_EQ(SettingsPopup::NextPerformance(7), 7) << "an unknown value stays";

    EXPECT_EQ(SettingsPopup::NextToggle(1), 0);
    EXPECT_EQ(SettingsPopup::NextToggle(0), 1);
    // An unknown value is left as it is, where a plain 1 - value would give -3.
    EXPECT_EQ(SettingsPopup::NextToggle(4), 4);
}

TEST(SettingsValues, ARowWithoutADescriptionGivesItsHeaderTheWholeRow) {
    Testing::UITestContext ui;
    const UIElement holder = Testing::Holder(ui, 330, 80);
    const auto row = New<ZVButtonContentSettingsItemUIA>(holder);
    row->ZVTextHeaderAutosize().SetParameterTextString("DELETE ACCOUNT");
    ui.Step();
    const UIElement header = Testing::Descend(row->BaseElement(), {"button_header"});
    Text& text = Testing::TextPart(Testing::Descend(row->ZVTextHeaderAutosize().BaseElement(), {"text"}));
    // Read before the description is hidden, as the comparison at the end needs the size from the
    // narrow header, 198 wide.
    const float squeezed = text.CurrentSize();
    EXPECT_NEAR(header.Rect().width, 330 * 0.6f, 0.5f) << "beside its description the header has what is left";

    SettingsPopup::HideDescription(*row);
    ui.Step();
    EXPECT_FALSE(row->ZVTextDescription().BaseElement().IsActive());
    EXPECT_NEAR(header.Rect().width, 330, 0.5f);
    EXPECT_GT(text.CurrentSize(), squeezed * 1.2f) << "the header grows into the room";
}

// Sets the asset, which is what the position checks below look for; the id can stay empty for
// them.
OwnedCosmetic Item(std::string asset, std::string id = {}) {
    OwnedCosmetic item;
    item.Data.asset = std::move(asset);
    item.Data.id = std::move(id);
    item.IsEquippable = true;
    return item;
}

TEST(CustomizeTables, TabsFollowTheSportAndTogglesWrapRound) {
    EXPECT_EQ(CustomizeState::TabSlotsFor(Sport::FREERUN).size(), 6u);
    const std::vector<Slot> bmx = CustomizeState::TabSlotsFor(Sport::BMX);
    EXPECT_THAT(bmx, testing::ElementsAre(Slot::HAIR, Slot::HEADGEAR, Slot::GLASSES, Slot::UPPER, Slot::LOWER,
                                          Slot::FEET, Slot::SPORT_EQUIPMENT));
    EXPECT_EQ(CustomizeState::TabSlotsFor(Sport::SKATE).size(), 7u);
    EXPECT_EQ(CustomizeState::TabInfoOf(Slot::SPORT_EQUIPMENT, Sport::BMX).m_image, "images/customize_tab_bmx");
    EXPECT_EQ(CustomizeState::TabInfoOf(Slot::SPORT_EQUIPMENT, Sport::SKATE).m_image, "images/customize_tab_skate");
    EXPECT_EQ(CustomizeState::TabInfoOf(Slot::HEADGEAR, Sport::BMX).m_color1, Color("52b1b1"));
    EXPECT_EQ(CustomizeState::SwatchColors().size(), 13u);
    EXPECT_EQ(CustomizeState::SwatchColors().at("cosmeticHairColorRed"), Color("D54443"));

    const std::vector<OwnedCosmetic> bodies{Item("FA_"), Item("MA_")};
    // Position 0 steps to 1, position 1 wraps round to 0.
    EXPECT_EQ(CustomizeState::NextPosition(bodies, "FA_"), 1);
    EXPECT_EQ(CustomizeState::NextPosition(bodies, "MA_"), 0);
    EXPECT_EQ(CustomizeState::NextPosition(bodies, "neither"), 1) << "no match counts as the first";
    const std::vector<OwnedCosmetic> skins{Item("a"), Item("b"), Item("a"), Item("c")};
    // With "a" at 0 and 2 the later one wins; a name that is not there gives 0, the same as a
    // match at the front.
    EXPECT_EQ(CustomizeState::SelectedPosition(skins, "a"), 2) << "the last match";
    EXPECT_EQ(CustomizeState::SelectedPosition(skins, "zzz"), 0);
    EXPECT_EQ(CustomizeState::NextPosition(skins, "c"), 0);
    // A list of one steps from 0 back to 0.
    EXPECT_EQ(CustomizeState::NextPosition(std::vector<OwnedCosmetic>{Item("only")}, "only"), 0);
}

TEST(CustomizeTables, SelectionsComeFromTheirSlotOfTheSet) {
    VisualCosmeticSet set;
    set.body = "MA_";
    set.hair_color = "blue";
    set.body_upper = "shirt";
    set.sport_equipment = "bike";
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::BODY), "MA_");
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::HAIR_COLOR), "blue");
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::UPPER), "shirt");
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::SPORT_EQUIPMENT), "bike");
    // A slot with nothing to give answers nullopt rather than an empty string, so callers can tell
    // the two apart.
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::FACE), std::nullopt);
    EXPECT_EQ(CustomizeState::getSelectionBySlot(set, Slot::HANDS), std::nullopt);

    const std::map<Slot, std::vector<OwnedCosmetic>> catalog{{Slot::HAIR, {Item("short"), Item("long")}}};
    EXPECT_EQ(CustomizeState::GetAvailableCosmeticsForCategory(catalog, Slot::HAIR).size(), 2u);
    // The catalog has no entry at all for this slot; the answer is an empty list, not an
    // exception.
    EXPECT_TRUE(CustomizeState::GetAvailableCosmeticsForCategory(catalog, Slot::GLASSES).empty());
}

}  // namespace
}  // namespace Scrimlands
