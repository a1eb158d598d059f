/*
 * Supplies the sample mentor cards for BMX, freerun and skate and lays them out as a two by two
 * grid. For each sport a function makes four cards with Sample and Named, then Styled adds what
 * the sports share by position in the array. The three public classes do nothing but pass the
 * finished array to MentorRosterUIA, which nests a card for each entry and binds it to the member
 * of the same number. Position therefore decides both a card's style and its handle.
 */
#include "game/layouts/mentors/MentorRosters.h"

namespace Scrimlands {

REGISTER_LAYOUT(BMXMentorsUIA);
REGISTER_LAYOUT(FreerunMentorsUIA);
REGISTER_LAYOUT(SkateMentorsUIA);

namespace {

/// A card of a sample mentor: its colour, picture and action; the other values follow the card's defaults.
MentorCardParams Sample(Color color, std::string_view sport, std::string_view name, std::string_view action) {
    MentorCardParams card;
    card.m_cardColor = color;
    // Sport "bmx" and name "X" give "images/mentors/mentor_bmx_X_slanted", so both strings must
    // match the picture's name.
    card.m_mentorImage = fmt::format("images/mentors/mentor_{}_{}_slanted", sport, name);
    card.m_buttonAction = action;
    return card;
}

/// What every roster sets on its four cards besides colour, picture, name and action: the style of each and the
/// upgrade of the wild mentor.
MentorRosterUIA::Cards Styled(MentorRosterUIA::Cards cards, bool wildUpgrade) {
    // Works by index: 0 is core, 1 wild, 2 fresh and 3 dark, so the callers must list their cards
    // in that order. Whatever is not set here, such as the icon of card 3, keeps the card's
    // default.
    cards[0].m_styleIcon = "reward_trick_card_fresh";
    cards[0].m_styleIconVisible = false;
    cards[1].m_subtitleText = "Wild Mentor";
    cards[1].m_styleIcon = "reward_trick_card_wild";
    cards[1].m_upgradeAvailable = wildUpgrade;
    cards[2].m_subtitleText = "Fresh Mentor";
    cards[2].m_styleIcon = "reward_trick_card_fresh";
    cards[3].m_subtitleText = "Dark Mentor";
    return cards;
}

// Width and font size are optional: 0, or a negative value, leaves what the card already has.
// Named(card, name, 0, 70) thus keeps the width and sets the font size to 70.
MentorCardParams Named(MentorCardParams card, std::string name, float width = 0, float fontSize = 0) {
    card.m_mentorName = std::move(name);
    if (width > 0) card.m_mentorNameWidth = width;
    if (fontSize > 0) card.m_mentorNameFontSize = fontSize;
    return card;
}

MentorRosterUIA::Cards BmxCards() {
    MentorRosterUIA::Cards cards{
        Sample("FAAC00", "bmx", "RioVantel", "mentorBmx_Core"),
        Named(Sample("FD910D", "bmx", "TomoHarukaze", "mentorBmx_Wild"), "Tomo Harukaze"),
        Named(Sample("F76C01", "bmx", "LenaMarwick", "mentorBmx_Fresh"), "Lena Marwick", 0, 70),
        Named(Sample("FD551E", "bmx", "OdessaKrale", "mentorBmx_Dark"), "Odessa Krale", 0, 76),
    };
    return Styled(std::move(cards), true);
}

MentorRosterUIA::Cards FreerunCards() {
    MentorRosterUIA::Cards cards{
        Named(Sample("4987C9", "freerun", "InesDuvalle", "mentorFreerun_Core"), "Ines Duvalle"),
        Named(Sample("00AAEA", "freerun", "ZadieBrandt", "mentorFreerun_Wild"), "Zadie Brandt", 0.7f),
        Named(Sample("2A93EF", "freerun", "PacoIrizar", "mentorFreerun_Fresh"), "Paco Irizar", 0.75f),
        Named(Sample("0F7DAC", "freerun", "KaiTemuera", "mentorFreerun_Dark"), "Kai Temuera", 0.75f, 64),
    };
    return Styled(std::move(cards), false);
}

MentorRosterUIA::Cards SkateCards() {
    MentorRosterUIA::Cards cards{
        Named(Sample("C165D9", "skate", "DexOkonjo", "mentorSkate_Core"), "Dex Okonjo"),
        Named(Sample("C751C0", "skate", "JettCalloway", "mentorSkate_Wild"), "Jett Calloway"),
        Named(Sample("8E67D5", "skate", "NoorHalabi", "mentorSkate_Fresh"), "Noor Halabi", 0.7f),
        Named(Sample("933DBB", "skate", "MaraSolvik", "mentorSkate_Dark"), "Mara Solvik", 0, 74),
    };
    return Styled(std::move(cards), false);
}

}  // namespace

MentorRosterUIA::MentorRosterUIA(UIElement parent, Cards cards) {
    auto base = Base(parent, ContainerSize(), ContentSize());
    // Pravix:: is needed because the member Grid hides that name inside this class. Equal minimum
    // and maximum cell counts fix the grid at two by two.
    auto grid = base.Child("Grid", ContainerSize(), ContentSize(),
                           Pravix::Grid()
                               .Spacing(20, 20)
                               .CellAspectRatio(0.6f)
                               .MinCellSize(0, 0)
                               .MaxCellSize(800, 400)
                               .MinCellCount(2, 2)
                               .MaxCellCount(2, 2)
                               .FitElements(true));
    grid.As(Grid);
    // Must list as many handles as Cards has entries, in the same order: the loop indexes it by
    // card, and a fifth card would read past its end.
    Exposed<MentorCardUIA>* exposed[] = {&MentorCard1, &MentorCard2, &MentorCard3, &MentorCard4};
    for (size_t i = 0; i < cards.size(); ++i)
        grid.Nest<MentorCardUIA>(fmt::format("Mentor Card {}", i + 1), std::move(cards[i])).As(*exposed[i]);
    Initialized(base);
}

BMXMentorsUIA::BMXMentorsUIA(UIElement parent) : MentorRosterUIA(parent, BmxCards()) {}

FreerunMentorsUIA::FreerunMentorsUIA(UIElement parent) : MentorRosterUIA(parent, FreerunCards()) {}

SkateMentorsUIA::SkateMentorsUIA(UIElement parent) : MentorRosterUIA(parent, SkateCards()) {}

}  // namespace Scrimlands
