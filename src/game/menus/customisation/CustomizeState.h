#pragma once

#include <set>

#include "framework/app/states/State.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/meta/cosmetics/Cosmetic.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/protocol/Enums.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class NameInputPopup;
class ZVButtonBaseUIA;
class ZVContainerCustomizeUIA;
class ZVContentCustomizeBodytypeUIA;
class ZVContentCustomizeGridItemUIA;
class ZVContentCustomizeHairColorUIA;
class ZVContentCustomizeSkinColorUIA;
class ZVContentCustomizeSwatchUIA;
class ZVContentCustomizeTabItemUIA;
class ZvPopupState;
struct ChangeAppearanceResponse;

/// The rider's customisation: a tab per visual slot, a grid of the selected tab's items, and three buttons that cycle
/// the body type, the skin colour and the hair colour. The rider behind it changes as items are picked; the back
/// button saves the look of the sport, after the name entry while a name may still be set.
class CustomizeState : public Tolvex::State {
public:
    /// The colours and icon of a tab.
    struct TabInfo {
        Color m_color1, m_color2, m_color3;
        std::string m_image;
    };

    static constexpr std::string_view EQUIPPED_COLOR = "B6F8A4";
    static constexpr std::string_view LOCKED_COLOR = "666666";
    static constexpr float CAMERA_TWEEN_SECONDS = 0.5f;
    static constexpr float FIELD_OF_VIEW = 25;

    CustomizeState();

    std::optional<std::string> GetStateIDForAnalytics() const override;

    void changeTab(CharacterVisualSlot _slot);
    /// Equips the item of this asset in the selected tab's slot.
    void selectItem(const std::string& _asset);
    /// Moves BODY, SKIN or HAIR_COLOR on to its next item.
    void toggleSlot(CharacterVisualSlot _slot);
    /// A copy of the slot's list; empty, with a log line, when the map has none.
    static std::vector<OwnedCosmetic> GetAvailableCosmeticsForCategory(
        const std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>>& _items, CharacterVisualSlot _slot);
    /// The visual id that a slot shows in a set; none for a slot that it does not name.
    static std::optional<std::string> getSelectionBySlot(const VisualCosmeticSet& _set, CharacterVisualSlot _slot);
    /// The slots that get a tab, in order: sport equipment only for wheeled sports.
    static std::vector<CharacterVisualSlot> TabSlotsFor(Sport _sport);
    static TabInfo TabInfoOf(CharacterVisualSlot _slot, Sport _sport);
    /// The swatch colours of the skin and hair-colour items, by cosmetic id.
    static const std::map<std::string, Color, std::less<>>& SwatchColors();
    /// The position of the last item that shows `_selection`, or 0; and the one after it, wrapping round.
    static int SelectedPosition(const std::vector<OwnedCosmetic>& _items, const std::string& _selection);
    static int NextPosition(const std::vector<OwnedCosmetic>& _items, const std::string& _selection);

    // The back button's chain.
    void handleExit();
    void afterNameInputCreated(ZvPopupState& _popup);
    void saveCustomisations();
    void onCosmeticsSaved(const ChangeAppearanceResponse& _response);
    /// Unused hooks.
    void toggleCategory() {}
    void onSportChanged() {}

    CharacterVisualSlot SelectedSlot() const { return m_selectedSlot; }
    const std::vector<CharacterVisualSlot>& TabSlots() const { return m_tabSlots; }
    const std::string& Selection(CharacterVisualSlot _slot) const;
    /// Null before entering.
    ZVContainerCustomizeUIA* UIA() const { return m_customizeContainerUIA.Get(); }
    const std::map<std::string, Ptr<ZVContentCustomizeGridItemUIA>>& GridTiles() const {
        return m_selectedTabButtonContents;
    }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void buildTabs();
    void applyTabLook();
    void buildGrid(bool _entry);
    void buildCategories();
    void styleTile(const OwnedCosmetic& _item, bool _selected);
    void placeCamera();
    void onSaveRejected();
    /// Sends the look after a pick, so that a game closed on this screen keeps it.
    void keepPicks(CharacterVisualSlot _slot);
    void sendPicks();
    void onPicksKept(int _sent);
    /// Asks for the name while it may still be set, then leaves.
    void leaveAskingForName();
    State* mainMenu() const;

    UIElement m_baseElement;
    Ptr<ZVContainerCustomizeUIA> m_customizeContainerUIA;
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> m_itemsBySlot;
    std::map<CharacterVisualSlot, std::string> m_selectionsBySlot;
    std::vector<CharacterVisualSlot> m_tabSlots;
    std::vector<CharacterVisualSlot> m_floatingSlots;
    std::map<CharacterVisualSlot, TabInfo> m_tabInfos;
    CharacterVisualSlot m_selectedSlot = CharacterVisualSlot::HEADGEAR;
    std::vector<Ptr<ZVButtonBaseUIA>> m_tabButtons;
    std::vector<Ptr<ZVContentCustomizeTabItemUIA>> m_tabButtonContents;
    std::map<std::string, Ptr<ZVButtonBaseUIA>> m_selectedTabButtons;
    std::map<std::string, Ptr<ZVContentCustomizeGridItemUIA>> m_selectedTabButtonContents;
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> m_allCosmeticsBySlot;
    Ptr<ZVContentCustomizeBodytypeUIA> m_bodyTypeContent;
    Ptr<ZVContentCustomizeSkinColorUIA> m_skinColorContent;
    std::vector<Ptr<ZVContentCustomizeSwatchUIA>> m_skinColorSwaches;
    Ptr<ZVContentCustomizeHairColorUIA> m_hairColorContent;
    std::vector<Ptr<ZVContentCustomizeSwatchUIA>> m_hairColorSwaches;
    std::map<std::string, Color, std::less<>> m_swatchColors;
    Color m_equippedColor{EQUIPPED_COLOR};
    Color m_lockedColor{LOCKED_COLOR};
    Sport m_sport = Sport::NONE;
    bool m_saving = false;
    /// The picks made so far, those that the backend has been sent, and whether a send is on its way.
    int m_picks = 0;
    bool m_sendingPicks = false;
    std::set<CharacterVisualSlot> m_pickedSlots;
};

}  // namespace Scrimlands
