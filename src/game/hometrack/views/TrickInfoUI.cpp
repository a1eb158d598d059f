/*
 * Fills the detail panel of one trick and passes the player's choices on. The constructor wires
 * the layout's actions and sets the name, rarity and banner colour once, then leaves to FillData
 * what depends on the level. Upgrade hands FillData over as its callback, so the same code draws
 * the first state and a later one.
 */
#include "game/hometrack/views/TrickInfoUI.h"

#include "game/hometrack/views/TrickCardViews.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

TrickInfoUI::TrickInfoUI(UIElement parent, Ptr<Trick> trick, Action place)
    : BaseUI(parent), m_trick(std::move(trick)), m_place(std::move(place)) {
    TrickInfoUIA& uia = *UIA();
    // Reads m_trick, because the trick parameter was already moved from in the initializer list.
    m_trickCardUI = New<TrickCardUI>(m_trick, uia.TrickCardContainer(), true);
    uia.SetAction("upgrade", Bind(this, &TrickInfoUI::Upgrade));
    uia.SetAction("close", Bind(this, &TrickInfoUI::Close));
    uia.SetAction("place", Bind(this, [this] {
                      if (m_place) m_place();
                  }));
    uia.SetParameterTrickName(m_trick->GetName());
    uia.SetParameterTrickRarity(m_trick->GetRarityName());
    // A trick of style ANY borrows the banner of NONE; any other style looks up its own.
    const TrickStyle style = m_trick->style == TrickStyle::ANY ? TrickStyle::NONE : m_trick->style;
    uia.SetParameterHeaderColor(TrickManager::GetStyleConfig(style).bannerColor);
    FillData();
}

void TrickInfoUI::ShowPlaceButton(bool show) {
    if (UIA()) UIA()->SetParameterShowPlaceButton(show);
}

void TrickInfoUI::FillData() {
    TrickInfoUIA* uia = UIA();
    // This also runs as the callback of an upgrade, so it checks for the layout again.
    if (!uia) return;
    const TrickCardProgress progress = TrickCardProgress::Of(*m_trick);
    const int level = m_trick->GetLevel();
    uia->SetParameterCurrentPower(std::to_string(TrickManager::GetTrickScore(*m_trick, level)));
    uia->SetParameterUpgradedPower(std::to_string(TrickManager::GetTrickScore(*m_trick, level + 1)));
    uia->SetParameterIsNotMaxLevel(!progress.maxLevel);
    // At the highest level the price, flash and button keep their last state.
    if (progress.maxLevel) return;

    uia->CostElement().SetParameterAmount(std::to_string(progress.skillPointsRequired));
    // Cards alone decide here, and an exact match is enough: 10 of 10 lights the button, 9 of 10
    // leaves it waiting.
    const bool enoughCards = progress.cardsOwned >= progress.cardsRequired;
    uia->ClaimFlash().SetParameterEnabled(enoughCards);
    uia->SetParameterUpgradeButtonColor(enoughCards ? UPGRADE_BUTTON_READY : UPGRADE_BUTTON_WAITING);
    uia->UpgradeButton().SetInteractability(enoughCards);
}

void TrickInfoUI::Upgrade() {
    // Past the highest level, for a trick that the player lacks, or twice at once, there is nothing to ask for.
    if (m_trick->IsUpgrading() || m_trick->GetLevel() < 1 || TrickManager::IsMaxLevel(*m_trick)) return;
    Game::PlayerData().UpgradeTrick(m_trick, Bind(this, &TrickInfoUI::FillData));
}

}  // namespace Scrimlands
