/*
 * Builds the button of one sport and restyles it against Game::SelectedSport(). The click action
 * is chosen once, in the constructor; UpdateContent changes the looks and whether the button takes
 * presses. A click asks the game to change the sport and does not repaint anything itself, so
 * UpdateContent has to be called on the buttons after the selection changes.
 */
#include "game/menus/mainmenu/SportSelectionButtonUI.h"

#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/MenuButtonContents.h"
#include "game/menus/popups/PopupManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr char CLICK[] = "sport_selection_click";

}  // namespace

SportSelectionButtonUI::SportSelectionButtonUI(UIElement _parent, Sport _sport, bool _disabled)
    : BaseUI(_parent), m_sport(_sport), m_disabled(_disabled) {
    ZVButtonBaseUIA& base = UIA()->ZVButtonBase();
    base.SetParameterButtonAction(CLICK);
    // A disabled sport still answers a press: it opens a popup instead of changing the sport.
    base.SetAction(CLICK, m_disabled ? Action(Bind(this, &SportSelectionButtonUI::onClickDisabled))
                                     : Action(Bind(this, &SportSelectionButtonUI::onClick)));
    // The name becomes part of the image paths: "bmx" would give
    // "images/sportselection/sport_bmx_small".
    const std::string name = LowerName(m_sport);
    m_content = New<ZVButtonContentSportSelectionUIA>(base.ContentContainer());
    m_content->SetParameterSportIllustrationImage("images/sportselection/sport_" + name + "_illustration_small");
    m_content->SetParameterSportNameImage("images/sportselection/sport_" + name + "_small");
    UpdateContent();
}

void SportSelectionButtonUI::UpdateContent() {
    if (!UIA() || !m_content) return;
    ZVButtonBaseUIA& base = UIA()->ZVButtonBase();
    const auto& palette = m_content->Parameters();
    const bool selected = Game::SelectedSport() == m_sport;
    // The selected sport's button takes no presses, so the current sport can't be chosen again. A
    // disabled one stays pressable and merely loses its outline.
    base.SetParameterButtonControllerEnabled(!selected);
    base.SetParameterOuterOutlineVisible(!selected && !m_disabled);
    base.SetParameterShearEnabled(selected);
    m_content->SetParameterSportNameColor(selected ? palette.m_colorSelection : palette.m_colorUnselected);
    m_content->SetParameterBackgroundGradient(selected ? palette.m_gradientSelection : palette.m_gradientUnselected);
    if (selected) {
        App::UI().SetNormalMaterialToElement(m_content->BaseElement());
    } else {
        App::UI().SetGrayscaleMaterialToElement(m_content->BaseElement());
    }
}

void SportSelectionButtonUI::onClick() {
    Game::PlaySound("/UI/os-button-pos");
    Game::Instance().ChangeSport(m_sport);
}

void SportSelectionButtonUI::onClickDisabled() {
    Game::Popups().OpenFreerunDiscordPopup();
}

}  // namespace Scrimlands
