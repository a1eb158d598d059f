/*
 * Shows a leaderboard as clickable rows with the league points that each placement brings. The
 * list rebuilds its rows on `OnChanged`, reading the selected sport's league at that moment for
 * the point changes, and hands each row its entry, placement and change. A row sets its texts and
 * colours once, in its constructor; afterwards only its expanded state is altered here. The list's
 * subscription ends when the parent element is destroyed.
 */
#include "game/meta/leaderboards/ZVLeaderboardEntryUI.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/shell/Game.h"
#include "ui/elements/text/TextTags.h"

namespace Scrimlands {

ZVLeaderboardEntryUI::ZVLeaderboardEntryUI(const Ptr<LeaderboardEntry>& entry, int placement, int rankPointChange,
                                           bool expanded, UIElement parent, ClickAction onClick)
    : BaseUI(parent), m_entry(entry) {
    // The layouts nest, so the order matters: the button stands in the row's base element, and the
    // content in the button's container.
    m_button = New<ZVButtonBaseUIA>(UIA()->BaseElement());
    m_content = New<ZVButtonContentLeaderboardEntryUIA>(m_button->ContentContainer());
    m_content->SetParameterFullSizeEntry(expanded);
    // A player chose the name: it is shown as written, never read as tags.
    m_content->ZVTextHeaderAutosize().SetParameterTextString(EscapeTags(entry->name));
    m_content->ZVTextHeaderAutosize1().SetParameterTextString(std::to_string(entry->score));
    m_content->ZVTextHeader().SetParameterTextString(LeaderboardUtils::GetPlacementString(placement));

    // Without a callback the button gets neither a controller nor an action, and the row only
    // displays.
    if (onClick) {
        m_button->SetParameterButtonControllerEnabled(true);
        m_button->SetParameterOuterOutlineVisible(true);
        m_button->SetParameterButtonAction("entry");
        m_button->SetAction("entry", Bind(this, [this, onClick] { onClick(*this); }));
    }

    // The colours come from the content layout's own parameters, so that layout has to exist by
    // now.
    const ZVButtonContentLeaderboardEntryParams& palette = m_content->Parameters();
    if (entry->isLocalPlayer) {
        UIA()->SetParameterEntryOffset(LOCAL_PLAYER_OFFSET);
        m_content->SetParameterBackgroundColor(palette.m_backgroundColorPlayer);
    } else {
        // The rows alternate: placements 1, 3 and 5 take the second colour, 2 and 4 the first. The
        // local player's row keeps its own colour whatever its placement.
        m_content->SetParameterBackgroundColor(placement % 2 == 1 ? palette.m_backgroundColor2
                                                                  : palette.m_backgroundColor1);
    }
    if (placement >= 1 && placement <= 3) {
        // The array is indexed from 0, so placement 3 takes `m_placementColor3` at index 2; the
        // range check above keeps the index within 0 to 2.
        const Color colors[] = {palette.m_placementColor1, palette.m_placementColor2, palette.m_placementColor3};
        m_content->SetParameterPlacementColor(colors[placement - 1]);
        m_content->SetParameterPlacementColorVisible(true);
    }

    m_rankPoints = New<ZVRewardItemMiniUIA>(m_content->RewardsContainer());
    m_rankPoints->SetParameterItemImage("images/tokens/token_league_trophy_small");
    m_rankPoints->SetParameterItemAmountString(RankPointText(rankPointChange));
    m_rankPoints->SetParameterItemAmountColor(RankPointColor(rankPointChange));
    m_rankPoints->SetParameterItemAmountVisible(true);
    m_rankPoints->SetParameterItemNameVisible(false);
}

// Only a gain needs a sign added, since `std::to_string` writes the minus itself: 5 gives "+5", 0
// gives "0" and -3 gives "-3".
std::string ZVLeaderboardEntryUI::RankPointText(int change) {
    return change >= 1 ? "+" + std::to_string(change) : std::to_string(change);
}

Color ZVLeaderboardEntryUI::RankPointColor(int change) {
    // No change counts as neutral: 0 is white like a gain, and only a loss is red.
    return change < 0 ? Color("FF3333") : Color("FFFFFF");
}

void ZVLeaderboardEntryUI::Expand(bool expanded) {
    if (m_content) m_content->SetParameterFullSizeEntry(expanded);
}

ZVLeaderboardEntriesUI::ZVLeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard,
                                               ZVLeaderboardEntryUI::ClickAction onEntryClicked)
    : m_leaderboard(leaderboard), m_parentElement(parent), m_onEntryClicked(std::move(onEntryClicked)) {
    m_leaderboard->OnChanged.Add(this, &ZVLeaderboardEntriesUI::UpdateContent);
    m_parentElement.AddDestroyListener(this, &ZVLeaderboardEntriesUI::OnParentDestroyed);
    // The parent's reference keeps the list, and with it the subscription, going without its
    // creator.
    m_parentElement.Own(Ptr<Object>(this));
    // Shows the entries that the leaderboard has already; waiting for `OnChanged` would leave the
    // list empty until the next replacement.
    UpdateContent();
}

ZVLeaderboardEntriesUI::~ZVLeaderboardEntriesUI() = default;

void ZVLeaderboardEntriesUI::OnParentDestroyed() {
    // From here on a change of the leaderboard no longer calls `UpdateContent`, which would have
    // no parent to build in.
    if (m_leaderboard) m_leaderboard->OnChanged.Remove(this);
}

void ZVLeaderboardEntriesUI::Clear() {
    // Rows whose layouts have gone already (with their parent, say) are dropped as well, so that the list never
    // holds a dead row beside the new ones.
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) {
        if (row->IsAlive()) row->Destroy();
    }
    m_leaderboardEntryUIs.clear();
}

void ZVLeaderboardEntriesUI::UpdateContent() {
    // Clearing comes before the parent check, so that a call without a parent still drops the old
    // rows.
    Clear();
    if (!m_parentElement) return;
    const Sport sport = Game::SelectedSport();
    LeagueManager& leagues = Game::LeagueManager();
    const std::vector<int>& changes = leagues.GetLeagueData(sport, leagues.GetLeague(sport)).rpChangeByPosition;
    const auto& entries = m_leaderboard->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // The change is looked up by the index from 0, while the row is given the placement from
        // 1: the first entry passes 0 here and 1 below.
        const int change = JamRankPointChange(changes, i, entries[i]->score);
        m_leaderboardEntryUIs.push_back(New<ZVLeaderboardEntryUI>(entries[i], static_cast<int>(i) + 1, change,
                                                                  m_expanded, m_parentElement, m_onEntryClicked));
    }
}

void ZVLeaderboardEntriesUI::Expand(bool expanded) {
    // Kept for the rows of later rebuilds, which take it in their constructor.
    m_expanded = expanded;
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) row->Expand(expanded);
}

// Looks for this very row object; one dropped by a rebuild gives -1.
int ZVLeaderboardEntriesUI::IndexOf(const ZVLeaderboardEntryUI& row) const {
    for (size_t i = 0; i < m_leaderboardEntryUIs.size(); ++i) {
        if (m_leaderboardEntryUIs[i].Get() == &row) return static_cast<int>(i);
    }
    return -1;
}

ZVLeaderboardEntryUI* ZVLeaderboardEntriesUI::GetEntryUI(const LeaderboardEntry& entry) const {
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) {
        // Matching by tag lets an entry from before a replacement find the row that now shows the
        // same player.
        if (row->Entry().tag == entry.tag) return row.Get();
    }
    return nullptr;
}

}  // namespace Scrimlands
