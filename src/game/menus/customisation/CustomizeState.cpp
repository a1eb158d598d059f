/*
 * Runs the screen on which the player dresses the rider of one sport. Entering loads the items and
 * the current look by slot, then builds the tabs, the tile grid of the selected tab and the three
 * cycling buttons at the bottom. A pick is stored, shown on the controls and put on the rider,
 * then sent in the background with one such request in flight at a time. The back button starts a
 * last save with input turned off; its answer, or a refusal, leads on to the name prompt or
 * straight out. The maps by slot are shared by all these steps, so they must be filled before the
 * controls are built.
 */
#include "game/menus/customisation/CustomizeState.h"

#include "engine/graphics/Camera.h"
#include "engine/serialization/EnumNames.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/customisation/CategoryPanels.h"
#include "game/layouts/customisation/CustomizeScreen.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/sports/SportSelection.h"
#include "game/menus/customisation/NameInputPopup.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/messages/Appearance.h"
#include "game/riders/camera/CameraSystem.h"
#include "game/runs/states/GameState.h"
#include "game/shell/Game.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

using Slot = CharacterVisualSlot;

// Tabs and bottom buttons append the slot's name to their key, while the tiles share one key,
// since each tile's button carries its own handler.
constexpr char TAB_CLICK[] = "customize_tab";
constexpr char ITEM_CLICK[] = "customize_item";
constexpr char CATEGORY_CLICK[] = "customize_category";
const Color WHITE{"FFFFFF"};
const LinearGradient OTHER_TAB_GRADIENT{Color("cac6c8"), Color("969293"), Axle::VERTICAL};

Pravix::InputSystem& UIInput() {
    return App::PravixCore()->Inputs();
}

LinearGradient TabGradient(const CustomizeState::TabInfo& info) {
    return {info.m_color2, info.m_color1, Axle::VERTICAL};
}

}  // namespace

// The state

CustomizeState::CustomizeState() : m_sport(Game::SelectedSport()) {
    // The sport is fixed at construction, so the items, the look and the saves all refer to the
    // same one for as long as the screen lives.
    m_tabSlots = TabSlotsFor(m_sport);
    // These slots have no tab and no tile grid; their buttons at the bottom step through the items
    // instead.
    m_floatingSlots = {Slot::BODY, Slot::SKIN, Slot::HAIR_COLOR};
    for (const Slot slot : m_tabSlots) m_tabInfos[slot] = TabInfoOf(slot, m_sport);
    // The starting slot must be one of the tab slots, because the grid and its tiles take their
    // colours from m_tabInfos, which is filled for those alone.
    m_selectedSlot = Slot::HEADGEAR;
}

std::optional<std::string> CustomizeState::GetStateIDForAnalytics() const {
    return fmt::format("CustomizeState.{0}", engine::EnumName(m_sport));
}

// Returns a reference, so a slot without an entry gets a static string that outlives the call. The
// lookup uses find because a const method cannot insert through the map's index operator.
const std::string& CustomizeState::Selection(CharacterVisualSlot _slot) const {
    static const std::string NONE;
    const auto found = m_selectionsBySlot.find(_slot);
    return found == m_selectionsBySlot.end() ? NONE : found->second;
}

// Null when the parent is some other state than the main menu.
State* CustomizeState::mainMenu() const {
    return dynamic_cast<NewMainMenuState*>(ParentState());
}

// The order matters: the builders read the items, selections and swatch colours, so these are
// loaded first. The tiles, tabs and buttons then hang under m_baseElement, which OnExit destroys.
void CustomizeState::OnEnter() {
    State::OnEnter();
    m_swatchColors = SwatchColors();

    PlayerCustomizationsManager& customizations = Game::PlayerCustomizationsManager();
    const int sportLevel = Game::SportManager().GetLevel(m_sport);
    const int rankPoints = Game::LeagueManager().GetRankPoints(m_sport);
    m_allCosmeticsBySlot = customizations.GetCosmeticsBySlot(m_sport, sportLevel, rankPoints);
    const VisualCosmeticSet& set = customizations.GetCharacterVisualSet(m_sport);
    for (const Slot slot : m_tabSlots) {
        m_itemsBySlot[slot] = GetAvailableCosmeticsForCategory(m_allCosmeticsBySlot, slot);
        m_selectionsBySlot[slot] = getSelectionBySlot(set, slot).value_or(std::string());
    }
    for (const Slot slot : m_floatingSlots) {
        if (slot == Slot::BODY) {
            // The two body types are made here instead of being taken from the loaded cosmetics.
            // Their order counts: toggleSlot treats position 1, the male type, as the one with
            // flipped icons.
            m_itemsBySlot[slot] = {OwnedCosmetic{Cosmetic::FemaleBodyTypeA(), true, false},
                                   OwnedCosmetic{Cosmetic::MaleBodyTypeA(), true, false}};
        } else {
            m_itemsBySlot[slot] = GetAvailableCosmeticsForCategory(m_allCosmeticsBySlot, slot);
        }
        m_selectionsBySlot[slot] = getSelectionBySlot(set, slot).value_or(std::string());
    }

    m_baseElement = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    m_customizeContainerUIA = New<ZVContainerCustomizeUIA>(m_baseElement);
    buildTabs();
    buildGrid(true);
    buildCategories();

    // The parent need not be the main menu, and the menu's sport buttons may be absent, so both
    // are checked before anything is hidden.
    if (auto* menu = dynamic_cast<NewMainMenuState*>(ParentState())) {
        menu->ShopButtonContainer().SetActivity(false);
        if (auto* sports = menu->SportSelectionContainer()) sports->BaseElement().SetActivity(false);
    }
    placeCamera();
}

// Climbs the chain of parents to the nearest GameState and moves the camera relative to the
// position that it calculates. Without such a parent the camera stays as it is.
void CustomizeState::placeCamera() {
    const GameState* gameState = nullptr;
    for (State* state = ParentState(); state && !gameState; state = state->ParentState())
        gameState = dynamic_cast<const GameState*>(state);
    if (!gameState) return;
    float3 rotation{};
    const float3 base =
        gameState->CalculateCameraPositionBetweenSpots(rotation, -std::numeric_limits<float>::infinity());
    // The framing differs by sport. For skate, a base of (2, 1, 0) gives a target of (2.25, 1,
    // -3); BMX aims half a unit lower and half a unit further along negative z than that.
    const float3 offset = m_sport == Sport::BMX     ? float3(0.25f, -0.5f, -3.5f)
                          : m_sport == Sport::SKATE ? float3(0.25f, 0.0f, -3.0f)
                                                    : float3(0.25f, 0.25f, -3.5f);
    CameraManager& camera = App::CameraManager();
    camera.TweenTo(base + offset, quaternion(1, 0, 0, 0), CAMERA_TWEEN_SECONDS);
    // Wide as on a 16:9 screen on a narrower one, as in the main menu.
    camera.Camera().fieldOfView = CameraSystem::FieldOfViewForScreen(FIELD_OF_VIEW, camera.Camera().Aspect());
}

// Buttons and contents are appended in the order of m_tabSlots, so index i means the same slot in
// all three lists. applyTabLook depends on this.
void CustomizeState::buildTabs() {
    for (const Slot slot : m_tabSlots) {
        auto holder = New<ZVContainerCustomizeTabItemUIA>(m_customizeContainerUIA->TabButtons());
        auto button = New<ZVButtonBaseUIA>(holder->ContentContainer());
        button->SetParameterShearEnabled(true);
        const std::string key = std::string(TAB_CLICK) + "_" + engine::EnumName(slot);
        button->SetParameterButtonAction(key);
        // The slot is captured by value because the handler runs long after the loop variable has
        // gone.
        button->SetAction(key, Bind(this, [this, slot] { changeTab(slot); }));
        auto content = New<ZVContentCustomizeTabItemUIA>(button->ContentContainer());
        content->SetParameterTabIcon(m_tabInfos[slot].m_image);
        m_tabButtons.push_back(std::move(button));
        m_tabButtonContents.push_back(std::move(content));
    }
    applyTabLook();
}

// Restyles every tab rather than just the new one, since the tab that loses the selection must get
// its outline, button controller and plain gradient back.
void CustomizeState::applyTabLook() {
    for (size_t i = 0; i < m_tabSlots.size(); ++i) {
        const Slot slot = m_tabSlots[i];
        const TabInfo& info = m_tabInfos[slot];
        ZVButtonBaseUIA& button = *m_tabButtons[i];
        ZVContentCustomizeTabItemUIA& content = *m_tabButtonContents[i];
        const bool selected = slot == m_selectedSlot;
        // The container takes the same colour that TabGradient starts with, so it matches the
        // selected tab.
        if (selected) m_customizeContainerUIA->SetParameterTabColor(info.m_color2);
        button.SetParameterOuterOutlineVisible(!selected);
        button.SetParameterButtonControllerEnabled(!selected);
        content.SetParameterTabGradient(selected ? TabGradient(info) : OTHER_TAB_GRADIENT);
        content.SetParameterMinMargin(selected ? -8.0f : 0.0f);
    }
}

// The item must already have its tile in both maps, as at() throws for an unknown asset. Being
// selected is tested before being locked, so a locked item that is worn is drawn as equipped.
void CustomizeState::styleTile(const OwnedCosmetic& _item, bool _selected) {
    const std::string& asset = _item.Data.asset;
    ZVButtonBaseUIA& button = *m_selectedTabButtons.at(asset);
    ZVContentCustomizeGridItemUIA& tile = *m_selectedTabButtonContents.at(asset);
    if (_selected) {
        tile.SetParameterEquipped(true);
        tile.SetParameterTabColor(m_equippedColor);
        button.SetParameterOutlineOuterColor(m_equippedColor);
        button.SetParameterOuterOutlineVisible(true);
        button.SetParameterButtonControllerEnabled(false);
    } else if (_item.IsLocked) {
        tile.SetParameterEquipped(false);
        tile.SetParameterLocked(true);
        tile.SetParameterTabColor(m_lockedColor);
        button.SetParameterOutlineOuterColor(WHITE);
        button.SetParameterOuterOutlineVisible(false);
        button.SetParameterButtonControllerEnabled(false);
        App::UI().SetGrayscaleMaterialToElement(tile.ItemImage());
    } else {
        tile.SetParameterEquipped(false);
        tile.SetParameterLocked(false);
        // Uses the colour of the tab now shown, so this method suits only items of m_selectedSlot.
        tile.SetParameterTabColor(m_tabInfos[m_selectedSlot].m_color3);
        button.SetParameterOutlineOuterColor(WHITE);
        button.SetParameterOuterOutlineVisible(true);
        button.SetParameterButtonControllerEnabled(true);
    }
}

// Only adds tiles: whoever rebuilds the grid must first destroy the old ones and clear both maps,
// as changeTab does. `_entry` marks the first build, which gives the tiles the tab's gradient;
// later builds tint the item images instead.
void CustomizeState::buildGrid(bool _entry) {
    const std::string& selection = m_selectionsBySlot[m_selectedSlot];
    const TabInfo& info = m_tabInfos[m_selectedSlot];
    for (const OwnedCosmetic& item : m_itemsBySlot[m_selectedSlot]) {
        // Such an item gets no tile and no entry in the maps, which is why selectItem skips it
        // too.
        if (!item.IsEquippable) continue;
        const std::string& asset = item.Data.asset;
        auto holder = New<ZVContainerCustomizeGridItemUIA>(m_customizeContainerUIA->GridItems());
        auto button = New<ZVButtonBaseUIA>(holder->BaseElement());
        button->SetParameterButtonAction(ITEM_CLICK);
        // The capture copies the string, although `asset` is a reference here, so the handler does
        // not depend on the item list staying in place.
        button->SetAction(ITEM_CLICK, Bind(this, [this, asset] { selectItem(asset); }));
        auto tile = New<ZVContentCustomizeGridItemUIA>(button->ContentContainer());
        tile->SetParameterBrandLogo(item.Data.brandLogo);
        tile->SetParameterBrandLogoVisible(!item.Data.brandLogo.empty());
        tile->SetParameterItemImage(item.Data.icon);
        tile->ZVTextHeader().SetParameterTextLocaId(item.Data.id);
        // Both maps must hold the new tile before styleTile runs, because it finds the tile
        // through them.
        m_selectedTabButtons[asset] = button;
        m_selectedTabButtonContents[asset] = tile;
        styleTile(item, asset == selection);
        if (_entry) {
            tile->SetParameterCardGradient(TabGradient(info));
        } else {
            tile->SetParameterItemImageColor(item.IsLocked ? m_lockedColor : WHITE);
            Log::Info(fmt::format("CustomizeState: {} {}", item.Data.id, item.Data.icon));
        }
    }
}

void CustomizeState::buildCategories() {
    struct Category {
        Slot slot;
        std::string key;
    };
    const UIElement bottom = m_customizeContainerUIA->Bottom();
    // Makes the frame that the three buttons share; the caller puts the slot's own content inside.
    // The handler captures the slot by value, as it outlives this function.
    auto categoryButton = [&](Slot slot) {
        auto holder = New<ZVContainerCustomizeCategoryUIA>(bottom);
        auto button = New<ZVButtonBaseUIA>(holder->ContentContainer());
        button->SetParameterButtonControllerEnabled(true);
        button->SetParameterOuterOutlineVisible(true);
        const std::string key = std::string(CATEGORY_CLICK) + "_" + engine::EnumName(slot);
        button->SetParameterButtonAction(key);
        button->SetAction(key, Bind(this, [this, slot] { toggleSlot(slot); }));
        return button;
    };

    auto body = categoryButton(Slot::BODY);
    m_bodyTypeContent = New<ZVContentCustomizeBodytypeUIA>(body->ContentContainer());
    // The flip is decided from the stored asset here and from list position 1 in toggleSlot. The
    // two tests must agree, or the icons would differ after the screen is opened again.
    m_bodyTypeContent->SetParameterFlipIcons(m_selectionsBySlot[Slot::BODY] == "MA_");

    // Makes one swatch for each item, in item order, and returns the selected position. An item
    // without a known colour still gets its swatch, so that index i in the list remains item i;
    // toggleSlot relies on that when it moves the mark.
    auto swatches = [&](Slot slot, UIElement grid, std::vector<Ptr<ZVContentCustomizeSwatchUIA>>& list) {
        const std::vector<OwnedCosmetic>& items = m_itemsBySlot[slot];
        const int selected = SelectedPosition(items, m_selectionsBySlot[slot]);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            auto swatch = New<ZVContentCustomizeSwatchUIA>(grid);
            const auto color = m_swatchColors.find(items[i].Data.id);
            if (color != m_swatchColors.end()) swatch->SetParameterSwatchColor(color->second);
            swatch->SetParameterSelected(i == selected);
            list.push_back(std::move(swatch));
        }
        return selected;
    };
    auto colorOf = [&](Slot slot, int position) -> std::optional<Color> {
        const std::vector<OwnedCosmetic>& items = m_itemsBySlot[slot];
        // Guards the empty list: position 0 with no items gives 0 >= 0, so no colour is returned
        // and no element is read.
        if (position >= static_cast<int>(items.size())) return std::nullopt;
        const auto found = m_swatchColors.find(items[position].Data.id);
        return found == m_swatchColors.end() ? std::nullopt : std::optional(found->second);
    };

    auto skin = categoryButton(Slot::SKIN);
    m_skinColorContent = New<ZVContentCustomizeSkinColorUIA>(skin->ContentContainer());
    const int skinSelected = swatches(Slot::SKIN, m_skinColorContent->Grid(), m_skinColorSwaches);
    if (auto color = colorOf(Slot::SKIN, skinSelected)) m_skinColorContent->SetParameterIconColor(*color);

    auto hair = categoryButton(Slot::HAIR_COLOR);
    m_hairColorContent = New<ZVContentCustomizeHairColorUIA>(hair->ContentContainer());
    const int hairSelected = swatches(Slot::HAIR_COLOR, m_hairColorContent->Grid(), m_hairColorSwaches);
    if (auto color = colorOf(Slot::HAIR_COLOR, hairSelected)) m_hairColorContent->SetParameterIconColor(*color);
}

// Picking

void CustomizeState::changeTab(CharacterVisualSlot _slot) {
    if (m_saving) return;
    Game::PlaySound("/UI/os-toggle");
    // Set before the calls below, since applyTabLook and buildGrid both work on the selected slot.
    m_selectedSlot = _slot;
    Log::Info(fmt::format("CustomizeState: tab {}", engine::EnumName(_slot)));
    applyTabLook();
    // The elements and the two maps that point to them go together. Entries left from the old tab
    // would have selectItem look up tiles that are no longer on the screen.
    m_customizeContainerUIA->GridItems().DestroyChildren();
    m_selectedTabButtons.clear();
    m_selectedTabButtonContents.clear();
    buildGrid(false);
}

void CustomizeState::selectItem(const std::string& _asset) {
    if (m_saving) return;
    Game::PlaySound("/UI/os-toggle");
    Log::Info(fmt::format("CustomizeState: {} -> {}", engine::EnumName(m_selectedSlot), _asset));
    m_selectionsBySlot[m_selectedSlot] = _asset;
    for (const OwnedCosmetic& item : m_itemsBySlot[m_selectedSlot]) {
        // The contains test keeps the at() calls below, and those in styleTile, from throwing for
        // an item without a tile.
        if (!item.IsEquippable || !m_selectedTabButtons.contains(item.Data.asset)) continue;
        const bool selected = item.Data.asset == _asset;
        // If A was worn, B is picked and C is locked, then B is drawn as equipped, A returns to
        // the plain look, and C takes the other branch, which only clears its mark and outline
        // colour.
        if (selected || !item.IsLocked) {
            styleTile(item, selected);
        } else {
            // A locked tile keeps its look.
            m_selectedTabButtonContents.at(item.Data.asset)->SetParameterEquipped(false);
            m_selectedTabButtons.at(item.Data.asset)->SetParameterOutlineOuterColor(WHITE);
        }
    }
    // The rider is changed before keepPicks, because sendPicks asks the manager to collect the
    // equipped look and must find this pick in it.
    Game::PlayerCustomizationsManager().UpdatePlayerVisual(m_sport, m_selectedSlot, _asset);
    keepPicks(m_selectedSlot);
}

// Moves a slot without a tab on to its next item, then brings its swatches or icons, the rider and
// the pending request into line with it.
void CustomizeState::toggleSlot(CharacterVisualSlot _slot) {
    if (m_saving) return;
    Game::PlaySound("/UI/os-toggle");
    const std::vector<OwnedCosmetic>& items = m_itemsBySlot[_slot];
    // Without this return, items[next] would read from an empty list.
    if (items.empty()) {
        Log::Error(fmt::format("CustomizeState: nothing to choose for slot {}", engine::EnumName(_slot)));
        return;
    }
    const int next = NextPosition(items, m_selectionsBySlot[_slot]);
    m_selectionsBySlot[_slot] = items[next].Data.asset;
    if (_slot == Slot::SKIN || _slot == Slot::HAIR_COLOR) {
        auto& list = _slot == Slot::SKIN ? m_skinColorSwaches : m_hairColorSwaches;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) list[i]->SetParameterSelected(i == next);
        const auto color = m_swatchColors.find(items[next].Data.id);
        // An item without a known colour leaves the icon in its previous colour; the swatch mark
        // has moved all the same.
        if (color != m_swatchColors.end()) {
            if (_slot == Slot::SKIN && m_skinColorContent) m_skinColorContent->SetParameterIconColor(color->second);
            if (_slot == Slot::HAIR_COLOR && m_hairColorContent)
                m_hairColorContent->SetParameterIconColor(color->second);
        }
    } else if (_slot == Slot::BODY && m_bodyTypeContent) {
        m_bodyTypeContent->SetParameterFlipIcons(next == 1);
    }
    Game::PlayerCustomizationsManager().UpdatePlayerVisual(m_sport, _slot, m_selectionsBySlot[_slot]);
    keepPicks(_slot);
}

void CustomizeState::keepPicks(CharacterVisualSlot _slot) {
    // Each pick is sent at once rather than only on leaving: a game closed on this screen never reaches the back
    // button, and the look would be lost.
    m_pickedSlots.insert(_slot);
    // Counts picks, not slots, so choosing twice in one slot adds two. onPicksKept compares the
    // count with the one sent to learn whether the look has changed since.
    ++m_picks;
    sendPicks();
}

// Lets one background request out at a time. With pick 1 on its way, picks 2 and 3 merely raise
// the count; the answer to 1 then finds 3, and a single request covers both.
void CustomizeState::sendPicks() {
    if (m_sendingPicks || m_saving) return;
    PlayerCustomizationsManager& customizations = Game::PlayerCustomizationsManager();
    // A look that would be refused is not sent; the back button's save answers for it.
    if (!customizations.IsValidLook(m_sport, customizations.CollectEquippedCosmetics(m_sport),
                                    Game::SportManager().GetLevel(m_sport),
                                    Game::LeagueManager().GetRankPoints(m_sport)))
        return;
    // The flag and the count are fixed before the call, so the answer can clear the one and be
    // compared with the other however soon it comes.
    m_sendingPicks = true;
    const int sent = m_picks;
    customizations.TrySaveCosmeticsChanges(
        m_sport, Bind(this, [this, sent](const ChangeAppearanceResponse&) { onPicksKept(sent); }));
}

void CustomizeState::onPicksKept(int _sent) {
    m_sendingPicks = false;
    // Nothing is sent again if no pick followed the request, or if the leaving save has begun, as
    // that one takes over.
    if (_sent == m_picks || m_saving) return;
    // The answer dressed the rider in the look that it carried: the picks made since go back on, and are sent.
    PlayerCustomizationsManager& customizations = Game::PlayerCustomizationsManager();
    // The set is not emptied between requests, so every slot picked since the screen was made is
    // put on again, not just the latest; for an unchanged slot this repeats the same item.
    for (const CharacterVisualSlot slot : m_pickedSlots) {
        if (const auto selection = m_selectionsBySlot.find(slot); selection != m_selectionsBySlot.end())
            customizations.UpdatePlayerVisual(m_sport, slot, selection->second);
    }
    sendPicks();
}

// Leaving

void CustomizeState::handleExit() {
    // A second press of the back button during a save must not start another one.
    if (m_saving) return;
    // The look is sent before the name is asked for: a game closed at the name prompt keeps the look.
    saveCustomisations();
}

void CustomizeState::afterNameInputCreated(ZvPopupState& _popup) {
    // The screen stays beneath the name prompt and exits when that closes.
    _popup.OnClose.Add(this, &CustomizeState::Exit);
}

void CustomizeState::saveCustomisations() {
    // Until the answer comes the UI takes no input. The prompts of a failed request turn it on again, and the screen
    // still takes no picks and no second save then.
    m_saving = true;
    // Input goes off before the request is made. If a refusal came back within the call, switching
    // it off afterwards would leave the UI dead.
    UIInput().Disable();
    Game::PlayerCustomizationsManager().TrySaveCosmeticsChanges(m_sport, Bind(this, &CustomizeState::onCosmeticsSaved),
                                                                Bind(this, &CustomizeState::onSaveRejected));
}

void CustomizeState::onCosmeticsSaved(const ChangeAppearanceResponse&) {
    Log::Info("CustomizeState: Cosmetics saved.");
    // Cleared before the exit, because OnExit turns input on again whenever a save still seems to
    // be pending.
    m_saving = false;
    UIInput().Enable();
    leaveAskingForName();
}

// The common end of an accepted and a refused save, so a refused look does not hold the player on
// this screen.
void CustomizeState::leaveAskingForName() {
    if (Game::PlayerData().CanChangeName()) {
        Game::Popups().OpenNameInput(Bind(this, &CustomizeState::afterNameInputCreated));
    } else {
        Exit();
    }
}

void CustomizeState::onSaveRejected() {
    // The manager has put the stored look back on the rider; nothing is sent, so nothing will answer.
    Log::Info("CustomizeState: the look was refused; the stored one stays.");
    m_saving = false;
    UIInput().Enable();
    leaveAskingForName();
}

void CustomizeState::OnFocus() {
    State::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        // Hiding comes first, as it would otherwise take away the back button and resources shown
        // next.
        overlay->HideAll();
        // The button leads to handleExit and not to Exit, so leaving this way goes through the
        // save.
        overlay->ShowBackButton(Bind(this, &CustomizeState::handleExit), BackButtonText::MAIN_MENU, false);
        overlay->ShowBaseResourcesOnly();
    }
    if (auto* menu = dynamic_cast<NewMainMenuState*>(ParentState())) {
        if (auto* modes = menu->GameModeContainer()) modes->BaseElement().SetActivity(false);
    }
}

void CustomizeState::OnExit() {
    // Input is never left off behind a screen that has gone.
    if (m_saving) UIInput().Enable();
    State::OnExit();
    // The element may already have been destroyed elsewhere, so it is checked first; the handle is
    // then reset so that it no longer refers to a dead element.
    if (m_baseElement && !m_baseElement.IsDestroyed()) m_baseElement.Destroy();
    m_baseElement = {};
}

}  // namespace Scrimlands
