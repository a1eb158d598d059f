#pragma once

#include "game/menus/popups/ZvPopupState.h"
#include "game/menus/rewards/RewardGroupSorting.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/protocol/records/Inventory.h"
#include "ui/elements/tree/UIElement.h"

namespace engine {
class SceneObject;
}

namespace Pravix {
class RawImage;
}

namespace Tolvex {
class RenderTextureScene;
}

namespace Scrimlands {

class RewardClaimIndicatorUIA;
class RewardsClaimUIA;
class TrickCardIngameUI;
class ZVTextFloatingStyleUIA;
struct AddResourceResponseData;
struct TrackPieceResponseData;

/// The screen through which every grant is shown and handed over. A claim opens it at once, so that its frame covers
/// the screen while the request runs, and hands it the grant with `Proceed` when the answer comes. It then reveals the
/// grant box by box: the box drops, a tap opens it, each new item gets a screen, and an overview lists the box. After
/// the last box a tap closes it, and the currencies fly into the top bar.
class RewardClaimPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "RewardClaimPopup";
    static constexpr std::string_view LOOTBOX_PREFAB = "RemoteAssets/Rigs/lootbox.prefab";
    static constexpr float DROP_DELAY = 0.1f;
    static constexpr float OPEN_DELAY = 0.5f;
    static constexpr std::string_view WHITE = "FFFFFF";
    static constexpr std::string_view GREY = "888888";
    static constexpr std::string_view OVERVIEW_BACKGROUND = "#12517D";
    /// The smallest side of the box's scene, in pixels.
    static constexpr float MIN_SCENE_PIXELS = 16;
    static constexpr float TAP_HINT_SIZE = 44;
    /// The band at the foot of the reward area that holds the line under a new item, as a share of its height: the
    /// same band as the box's own line.
    static constexpr float CONTINUE_HINT_SHARE = 0.1f;

    RewardClaimPopup();
    ~RewardClaimPopup() override;

    /// Applies the grant and starts the reveal. A grant that comes before the popup has entered waits for it.
    void Proceed(const AddResourceResponseData& resources);
    /// The claim failed: leaves with nothing shown, now or as soon as it has entered. A grant that has come stays.
    void Cancel();
    /// Whether it has left; a grant for it then goes straight to the counters.
    bool HasClosed() const { return m_closed; }
    /// The one step forward: a tap, the claim button, or the box that has finished opening.
    void Continue();
    /// The grant's mentor token is revealed with the rest, and the opener offers the mentor's unlock afterwards.
    void LeaveMentorUnlockToOpener() { m_mentorUnlockByOpener = true; }
    bool MentorUnlockLeftToOpener() const { return m_mentorUnlockByOpener; }

    // What the reveal is at, for the screens that are built and for tests.
    int GroupCount() const { return m_groupCount; }
    int GroupIndex() const { return m_groupIndex; }
    int NewIndex() const { return m_newIndex; }
    int NewCount() const { return m_newCount; }
    bool LootboxVisible() const { return m_lootboxVisible; }
    bool LootboxOpened() const { return m_looboxOpened; }
    const std::vector<Tolvex::ResourceResponseData>& Unlocks() const { return m_unlocks; }
    const std::vector<Tolvex::ResourceResponseData>& Major() const { return m_major; }
    const std::vector<Tolvex::ResourceResponseData>& Minor() const { return m_minor; }
    /// Null before the reveal has been built.
    RewardsClaimUIA* Screen() const { return m_uia.Get(); }
    const std::vector<Ptr<RewardClaimIndicatorUIA>>& GroupIndicators() const { return m_groupIndicators; }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    /// Opens the mentor unlock in place of the reveal when a mentor token of the group makes one available.
    bool openMentorUnlock();
    void showLootbox();
    /// The pixel size of the box's scene.
    engine::float2 sceneSize() const;
    void skinLootbox();
    void dropLootbox();
    void openedLootbox();
    void updateCurrentRewards();
    bool tapGacha();
    /// The next new-item screen; true when none is left.
    bool showNew();
    void showOverview();
    void destroyLootboxScene();

    void showNewTrick(const Tolvex::ResourceResponseData& entry);
    void showNewTrackPiece(const Tolvex::ResourceResponseData& entry);
    void showNewCosmetic(const Tolvex::ResourceResponseData& entry);
    void fillMajorItem(const Tolvex::ResourceResponseData& entry, UIElement list);
    void fillMinorItem(const Tolvex::ResourceResponseData& entry, UIElement list);
    bool isNew(std::string_view category, const std::string& name) const;
    void playLootbox(std::string_view state);
    /// A line of the given text in the style of the popup's hints, centred at the foot of `parent`; shown at once.
    static Ptr<ZVTextFloatingStyleUIA> tapHint(UIElement parent, std::string_view textId);
    /// The line under a new item that says a tap goes on; hidden at first.
    void buildContinueHint();
    void showContinueHint(bool shown);

    Ptr<RewardsClaimUIA> m_uia;
    std::vector<Ptr<RewardClaimIndicatorUIA>> m_groupIndicators;
    std::vector<Ptr<RewardClaimIndicatorUIA>> m_claimTapIndicators;
    Ptr<ZVTextFloatingStyleUIA> m_tapHint;
    Ptr<ZVTextFloatingStyleUIA> m_continueHint;
    std::vector<Tolvex::AddedResourceGroupResponseData> m_resourceGroups;
    int m_groupCount = 0;
    int m_groupIndex = 0;
    int m_newCount = 0;
    int m_newIndex = 0;
    std::vector<Tolvex::ResourceResponseData> m_unlocks;
    std::vector<Tolvex::ResourceResponseData> m_major;
    std::vector<Tolvex::ResourceResponseData> m_minor;
    int m_gachaTapCount = 1;
    int m_gachaTapIndex = 0;
    bool m_lootboxVisible = false;
    Ptr<Tolvex::RenderTextureScene> m_renderTextureScene;
    Weak<engine::SceneObject> m_lootboxGO;
    bool m_looboxOpened = false;
    Weak<Pravix::RawImage> m_rawImage;
    std::string m_analyticsStateId{ANALYTICS_ID};
    /// The trick cards of the overview, which live as long as their layouts.
    std::vector<Ptr<TrickCardIngameUI>> m_trickCards;
    bool m_proceeded = false;
    bool m_waitingForMentorUnlock = false;
    bool m_mentorUnlockClosed = false;
    bool m_mentorUnlockByOpener = false;
    bool m_closed = false;
    bool m_cancelled = false;
    std::optional<AddResourceResponseData> m_pendingGrant;
};

/// The texts that the reveal composes from game data.
namespace RewardTexts {
/// The localised style and sport, as "WILD_BMX".
std::string StyleText(std::string_view style, Sport sport);
/// The rarity, the sport and "track_piece", localised and joined by blanks.
std::string TrackPieceTitle(const TrackPieceResponseData& piece);
/// The slot's name, with "_" and the sport's name for sport equipment.
std::string CosmeticSlotId(CharacterVisualSlot slot, std::optional<Sport> sport);
/// The trick's name with the family suffixes of its id removed.
std::string TrickHeaderId(std::string name);
}  // namespace RewardTexts

}  // namespace Scrimlands
