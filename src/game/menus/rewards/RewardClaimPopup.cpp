/*
 * Applies a grant of rewards and then reveals it group by group, each group in a 3D box that the
 * player taps open. Proceed takes the grant, which may come before the popup has entered, and
 * either starts the reveal or hands over to a mentor unlock. From then on Continue drives
 * everything: each tap or finished opening calls it, and the box flags, the tap count and the
 * group index decide what happens next. The grant is applied to the player's data at the start,
 * while the resource counters get it in OnExit.
 */
#include "game/menus/rewards/RewardClaimPopup.h"

#include "engine/animation/Animator.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/ui/RenderTextureScene.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/containers/GachaBoxContainerUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/gacha/LootboxReferences.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/rewards/Rewards.h"
#include "game/protocol/records/Inventory.h"
#include "game/runs/hud/SpotIngameUI.h"
#include "game/shell/Game.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

namespace {

/// Looks down on the box from behind it, 15 degrees below the horizon.
const engine::float3 CAMERA_POSITION{0.0f, 2.5f, -4.0f};
// A turn about the x axis holds the cosine and sine of half its angle: cos 7.5° = 0.9914 and sin
// 7.5° = 0.1305 make the 15 degrees. Both numbers must change together for another tilt.
const engine::quaternion CAMERA_ROTATION{0.9914449f, 0.1305262f, 0.0f, 0.0f};  // w, x, y, z

}  // namespace

RewardClaimPopup::RewardClaimPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {
    SetBackgroundBlurIterations(DEFAULT_BLUR_ITERATIONS);
    m_grayScale = true;
    m_renderTexture = true;
}

RewardClaimPopup::~RewardClaimPopup() = default;

// Settles what arrived before the popup was on screen: a grant is revealed now, and a cancellation
// closes the popup at once.
void RewardClaimPopup::OnEnter() {
    ZvPopupState::OnEnter();
    if (m_pendingGrant) {
        // The exchange empties m_pendingGrant before Proceed runs, and the old value it returns
        // lives until the call has finished. The base OnEnter must come first, as Proceed stores
        // the grant again while IsEntered() is false.
        Proceed(*std::exchange(m_pendingGrant, std::nullopt));
    } else if (m_cancelled) {
        Exit();
    }
}

// Withdraws the popup only while no grant has come. Once one is pending or being shown, the call
// does nothing, so rewards that were given are still revealed. Before entry it only leaves a note
// for OnEnter.
void RewardClaimPopup::Cancel() {
    if (m_proceeded || m_closed || m_pendingGrant) return;
    m_cancelled = true;
    if (IsEntered()) Exit();
}

void RewardClaimPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
    // Back from the mentor unlock that took the place of the reveal. The focus that follows this popup's own entering
    // comes before the unlock has opened over it, when the grant came first.
    if (m_waitingForMentorUnlock && m_mentorUnlockClosed) {
        m_waitingForMentorUnlock = false;
        Exit();
    }
}

void RewardClaimPopup::Proceed(const AddResourceResponseData& resources) {
    if (m_proceeded || m_closed) {
        Log::Error(
            "RewardClaimPopup: this popup has already had its grant or has left; the grant goes to the counters");
        // A second or late grant is still applied. Its counters are updated right here because
        // OnExit passes on only the groups of the grant that was revealed.
        Game::Instance().ApplyResources(&resources);
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->GiveResources(resources.addedResourceGroups);
        return;
    }
    if (!IsEntered() && !m_closed) {
        // Only stored for now. Nothing is applied until OnEnter hands the grant back to this
        // method.
        m_pendingGrant = resources;
        return;
    }
    // From here on Cancel has no effect, and a further grant takes the path above.
    m_proceeded = true;
    Game::Instance().ApplyResources(&resources);

    m_resourceGroups = KeptRewardGroups(resources);
    m_groupCount = static_cast<int>(m_resourceGroups.size());
    // The resources have been applied by now, so leaving without a reveal loses only the show.
    if (m_groupCount == 0 || !UIA()) {
        if (!UIA()) Log::Error("RewardClaimPopup: the grant came before the popup was entered");
        Exit();
        return;
    }

    // A true result means that the unlock has taken the place of the boxes or that the popup is
    // leaving, so no reveal may be built in either case.
    if (openMentorUnlock()) return;

    m_uia = New<RewardsClaimUIA>(UIA()->BaseElement());
    // Hidden until the last group's overview is up. Until then the touch area takes the taps.
    m_uia->ClaimButton().SetActivity(false);
    m_uia->SetAction("claim", Bind(this, &RewardClaimPopup::Continue));
    m_uia->SetAction("exit", Bind(this, &RewardClaimPopup::Exit));
    m_uia->ClaimTouchArea().CreatePointerListener<Pravix::TouchClickListener>(
        nullptr, Bind(this, &RewardClaimPopup::Continue), nullptr);
    auto& rawImage = m_uia->RewardContainerList().CreateGraphics<Pravix::RawImage>();
    rawImage.SetUseAlpha(true);
    // Kept invisible until showLootbox gives it a texture to draw.
    rawImage.SetVisibility(false);
    m_rawImage = &rawImage;

    for (int i = 0; i < m_groupCount; ++i) {
        auto indicator = New<RewardClaimIndicatorUIA>(m_uia->RewardIndicatorList());
        // The first box is shown at once, so its indicator starts white. Continue whitens each of
        // the others when its box comes: three groups start as white, grey, grey.
        indicator->SetParameterImageColor(Color(i == 0 ? WHITE : GREY));
        const std::string& groupId = m_resourceGroups[i].groupId;
        if (!groupId.empty()) {
            // A group without an id, or with one that has no gacha data, gets an indicator with no
            // image set.
            if (const GachaData* gacha = Game::GachaManager().GetGachaData(groupId))
                indicator->SetParameterImage(gacha->GetImage());
        }
        m_groupIndicators.push_back(std::move(indicator));
    }
    buildContinueHint();
    showLootbox();
}

Ptr<ZVTextFloatingStyleUIA> RewardClaimPopup::tapHint(UIElement parent, std::string_view textId) {
    return New<ZVTextFloatingStyleUIA>(parent,
                                       ZVTextFloatingStyleParams{.m_textLocaId = std::string(textId),
                                                                 .m_textFontSize = TAP_HINT_SIZE,
                                                                 .m_textFontColor = Color(WHITE),
                                                                 .m_textAlignH = Text::HorizontalAlignment::CENTER});
}

void RewardClaimPopup::buildContinueHint() {
    // A new item's screen waits for a tap as the box does, and its card says nothing of it. The line lies beside the
    // reward list, which each screen empties, so that it stays put from one item to the next.
    const UIElement band =
        UIElement::Create(m_uia->Rewards(), ContainerSize(), ContainerSize(CONTINUE_HINT_SHARE).PivotAndAlignment(0),
                          List().Alignment(Alignment::CENTER));
    band.SetName("Continue Hint");
    m_continueHint = tapHint(band, "tap_to_continue");
    showContinueHint(false);
}

void RewardClaimPopup::showContinueHint(bool shown) {
    if (m_continueHint) m_continueHint->BaseElement().SetActivity(shown);
}

// Looks for a mentor token that can be used for the selected sport and opens the unlock for the
// first one found. Returns false when the normal reveal should go on, which includes the case
// where the popup's opener shows the unlock itself.
bool RewardClaimPopup::openMentorUnlock() {
    if (m_mentorUnlockByOpener) return false;
    const Sport sport = Game::SelectedSport();
    for (const Tolvex::AddedResourceGroupResponseData& group : m_resourceGroups) {
        for (const Tolvex::AddedResourceResponseData& added : group.resources) {
            if (!added.resource || added.resource->category != Rewards::CATEGORY_MENTOR_TOKEN) continue;
            if (!Game::MentorsManager().IsUnlockAvailable(sport)) continue;
            // The unlock enters over this popup at the next update; this popup leaves when it has closed and the
            // focus comes back here. When it cannot open, nothing would ever bring the focus back.
            if (const Ptr<MentorUnlockPopup> unlock = Game::Popups().OpenMentorUnlock(sport)) {
                m_waitingForMentorUnlock = true;
                // The callback only notes the closing. The exit waits for OnFocus, which needs
                // both flags to be set.
                unlock->OnClose.Add(this, [this] { m_mentorUnlockClosed = true; });
            } else {
                Exit();
            }
            return true;
        }
    }
    return false;
}

// Sets up the box of the group at m_groupIndex and resets all that belongs to a single box: cards,
// taps, indicators, hint, scene and reward lists. Continue checks the index against the group
// count before it calls this for a further group.
void RewardClaimPopup::showLootbox() {
    const UIElement list = m_uia->RewardContainerList();
    list.DestroyChildren();
    m_trickCards.clear();
    // The number of taps that open the box. The last tap gets no indicator, so 1 gives none, while
    // 3 would give two, with taps 1 and 2 playing the sticker animation and tap 3 opening the box.
    m_gachaTapCount = 1;
    m_gachaTapIndex = 0;
    m_claimTapIndicators.clear();

    auto box = New<GachaBoxContainerUIA>(list);
    for (int i = 0; i < m_gachaTapCount - 1; ++i)
        m_claimTapIndicators.push_back(New<RewardClaimIndicatorUIA>(box->TapProgress()));
    // Nothing else on the screen says that the box wants a tap: a line under it does, from its drop until it opens.
    m_tapHint = tapHint(box->TapProgress(), "tap_to_open");
    m_tapHint->BaseElement().SetActivity(false);
    showContinueHint(false);

    // The previous scene must go before the pointer to it is overwritten, because destroying it
    // needs that pointer.
    destroyLootboxScene();
    m_renderTextureScene = Tolvex::UIManager::AddRenderTextureScene(sceneSize(), CAMERA_POSITION, CAMERA_ROTATION);
    if (m_renderTextureScene) {
        if (Pravix::RawImage* raw = m_rawImage.Get()) {
            raw->SetTexture(Ptr<Pravix::ITexture>(&m_renderTextureScene->RenderTexture()));
            raw->SetVisibility(true);
        }
        if (engine::SceneObject* lootbox = m_renderTextureScene->AddPrefab(std::string(LOOTBOX_PREFAB))) {
            lootbox->SetLocalPosition(engine::float3(0.0f));
            // Stays inactive until dropLootbox, so the box cannot be seen standing there before
            // its fall.
            lootbox->SetActive(false);
            m_lootboxGO = lootbox;
            skinLootbox();
        } else {
            // The reveal goes on without a box: the methods that use m_lootboxGO check it for
            // null, and the taps are counted all the same.
            Log::Error(fmt::format("RewardClaimPopup: no box at {}", LOOTBOX_PREFAB));
        }
    }
    New<Task>(DROP_DELAY, Bind(this, &RewardClaimPopup::dropLootbox));

    m_looboxOpened = false;
    m_lootboxVisible = true;
    updateCurrentRewards();
}

engine::float2 RewardClaimPopup::sceneSize() const {
    // A list built in this frame has not been laid out yet: the frame around it has, and covers the screen.
    Float2 size = m_uia->RewardContainerList().ScreenSize();
    if (size.x < MIN_SCENE_PIXELS || size.y < MIN_SCENE_PIXELS) size = UIA()->BaseElement().ScreenSize();
    // Each side is raised to MIN_SCENE_PIXELS on its own, so even a frame without a size yields a
    // usable render texture.
    return {std::max(size.x, MIN_SCENE_PIXELS), std::max(size.y, MIN_SCENE_PIXELS)};
}

// Puts the group's own picture on the box, by way of group id, gacha data, asset name, asset path
// and texture. If a link is missing, the box keeps the look of its prefab. It reads m_groupIndex,
// so it has to run before Continue moves on to the next group.
void RewardClaimPopup::skinLootbox() {
    engine::SceneObject* lootbox = m_lootboxGO.Get();
    LootboxReferences* references = lootbox ? lootbox->GetBehaviour<LootboxReferences>() : nullptr;
    if (!references) return;

    const std::string& groupId = m_resourceGroups[m_groupIndex].groupId;
    const GachaData* gacha = Game::GachaManager().GetGachaData(groupId);
    const std::string gachaAsset = gacha ? gacha->GetAsset() : std::string();
    const std::string assetPath = Game::GachaManager().GetAssetPath(gachaAsset).value_or(std::string());
    Log::Error(fmt::format("group id: {0}, gacha data: {1}, gacha asset: {2}, asset path: {3}", groupId,
                           gacha ? gacha->GetName() : std::string(), gachaAsset, assetPath));
    const std::string details =
        "\n  Group Id: " + groupId + "\n  Gacha Asset: " + gachaAsset + "\n  Asset Path: " + assetPath;
    if (assetPath.empty()) {
        Log::Error("Failed to find gacha asset:" + details);
        return;
    }
    const Ptr<engine::Texture2D> texture = App::AddressableManager().LoadAsset<engine::Texture2D>(assetPath);
    if (!texture || !references->Renderer()) {
        Log::Error("Failed to load texture for gacha:" + details);
        return;
    }
    references->Renderer()->OwnMaterial().SetMainTexture(texture);
}

void RewardClaimPopup::playLootbox(std::string_view state) {
    engine::SceneObject* lootbox = m_lootboxGO.Get();
    if (!lootbox) return;
    if (auto* animator = lootbox->GetBehaviour<engine::Animator>()) animator->Play(state, 0.0f);
}

void RewardClaimPopup::dropLootbox() {
    if (engine::SceneObject* lootbox = m_lootboxGO.Get()) lootbox->SetActive(true);
    // The player may tap before the box has dropped. With one tap needed, the index is then
    // already 1, and the hint to open stays hidden.
    if (m_tapHint && m_gachaTapIndex < m_gachaTapCount) m_tapHint->BaseElement().SetActivity(true);
    playLootbox("lootbox_drop");
    Game::PlaySound("/UI/os-box-drop");
}

// Sorts the current group into its three lists and starts again at the first new item. The lists
// are emptied first, so nothing of the previous box is left when there are no groups.
void RewardClaimPopup::updateCurrentRewards() {
    m_unlocks.clear();
    m_minor.clear();
    m_major.clear();
    if (m_resourceGroups.empty()) return;
    SortedRewardGroup sorted = SortRewardGroup(m_resourceGroups[m_groupIndex]);
    m_unlocks = std::move(sorted.unlocks);
    m_major = std::move(sorted.major);
    m_minor = std::move(sorted.minor);
    m_newCount = static_cast<int>(m_unlocks.size());
    m_newIndex = 0;
}

// Moves the reveal on by one step. With one group, the first tap starts the opening and returns.
// openedLootbox then calls this again, and once showNew returns true the overview appears and the
// index becomes 1. The next tap finds 1 >= 1 and leaves.
void RewardClaimPopup::Continue() {
    // The claim button lies over the touch area: the one tap that leaves may arrive twice.
    if (!m_uia || m_closed) return;
    if (m_groupIndex >= m_groupCount) {
        Game::PlaySound("/UI/os-claim");
        Exit();
        return;
    }
    // With no box on show, the tap brings the next group's box and does no more. Opening it takes
    // a tap of its own.
    if (!m_lootboxVisible) {
        showLootbox();
        m_groupIndicators[m_groupIndex]->SetParameterImageColor(Color(WHITE));
        return;
    }
    // Taps during the opening animation end here: tapGacha returns true as its taps are used up,
    // but m_looboxOpened is still false until the delayed task has run.
    if (!tapGacha() || !m_looboxOpened) return;
    // A false result means that the new items are not finished, so the overview waits for a later
    // call.
    if (!showNew()) return;
    showOverview();
    // Counted up only after the overview has been built, so that m_groupIndex still names the
    // group being shown until then.
    ++m_groupIndex;
    if (m_groupIndex == m_groupCount) {
        m_uia->ClaimTouchArea().SetActivity(true);
        m_uia->ClaimButton().SetActivity(true);
    }
}

// Returns true only if the needed taps had been made before this call. The tap that opens the box
// still returns false, so the rewards wait for its animation.
bool RewardClaimPopup::tapGacha() {
    if (m_gachaTapIndex >= m_gachaTapCount) return true;
    Game::PlaySound("/UI/os-open-lootbox");
    if (m_gachaTapIndex < static_cast<int>(m_claimTapIndicators.size()))
        m_claimTapIndicators[m_gachaTapIndex]->SetParameterImageColor(Color(WHITE));
    if (m_gachaTapIndex + 1 == m_gachaTapCount) {
        if (m_tapHint) m_tapHint->BaseElement().SetActivity(false);
        playLootbox("lootbox_open");
        New<Task>(OPEN_DELAY, Bind(this, &RewardClaimPopup::openedLootbox));
    } else {
        playLootbox("lootbox_sticker_1");
    }
    ++m_gachaTapIndex;
    return false;
}

// Carries on without a tap of the player. The flag has to be set first, or Continue would turn
// back at its check.
void RewardClaimPopup::openedLootbox() {
    m_looboxOpened = true;
    Continue();
}

void RewardClaimPopup::destroyLootboxScene() {
    if (!m_renderTextureScene) return;
    // The image draws the scene's render texture, so it lets go of it before the scene is
    // destroyed.
    if (Pravix::RawImage* raw = m_rawImage.Get()) {
        raw->SetTexture(Ptr<Pravix::ITexture>());
        raw->SetVisibility(false);
    }
    Tolvex::UIManager::DestroyRenderTextureScene(m_renderTextureScene);
    m_renderTextureScene = nullptr;
    // The box was added to the scene that has just been destroyed, so its pointer is cleared with
    // it.
    m_lootboxGO = nullptr;
}

void RewardClaimPopup::OnExit() {
    // Set first, so that a tap, a grant or a Cancel that arrives from now on finds the popup
    // closed.
    m_closed = true;
    destroyLootboxScene();
    ZvPopupState::OnExit();
    Game::PlaySound("/UI/os-button-pos");
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    // The counters rise only as the popup leaves, although the data was applied in Proceed. After
    // a cancellation there are no groups to pass on.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->GiveResources(m_resourceGroups);
    Game::HomeTrackManager().DownloadUnlockedTrackPieces();
}

}  // namespace Scrimlands
