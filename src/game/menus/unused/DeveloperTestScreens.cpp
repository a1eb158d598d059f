/*
 * Puts sample layouts into an overlay popup and, for some screens, a blurred picture of the world
 * behind them. The shared base does the work in order: entering takes the picture, opens the
 * popup, builds the frame and then calls BuildSample, which each derived screen overrides with its
 * own content. Executing softens the picture step by step, and exiting releases it, turns the
 * world back on and destroys the popup. Whether the render texture exists is the state that ties
 * these steps together. The small helpers at the top fall back to NONE or null when there is no
 * game instance.
 */
#include "game/menus/unused/DeveloperTestScreens.h"

#include "engine/graphics/Camera.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/utilities/TextureUtils.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/IconButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/layouts/mentors/MentorPage.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/menu/ZVMenuTopBarUIA.h"
#include "game/layouts/modes/GameModeButtons.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/offers/OfferButtonContents.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/SportSelection.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/shell/Game.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

namespace {

// Falls back to NONE without a game instance, so the popup id can still be formed.
Sport SelectedSport() {
    return Game::TryInstance() ? Game::SelectedSport() : Sport::NONE;
}

// Null without a game instance, and the samples test the result before they use it.
ResourceOverlayUI* Overlay() {
    return Game::TryInstance() ? Game::ResourceOverlay() : nullptr;
}

/// A button frame holding a layout of type `T`.
template <class T>
Ptr<T> Button(UIElement parent, const std::string& action) {
    // The action goes on the frame, but the caller gets the layout inside it. Callers can
    // therefore fill the content but no longer reach the frame through the result.
    auto button = New<ZVButtonBaseUIA>(parent);
    button->SetParameterButtonAction(action);
    return New<T>(button->ContentContainer());
}

// Fills one container with four mentor buttons that keep the layout's own values, since nothing is
// set on them.
void MentorButtons(UIElement parent) {
    auto mentors = New<ZVContainerMentorsUIA>(parent);
    for (int i = 0; i < 4; ++i) New<ZVButtonMentorUIA>(mentors->BaseElement());
}

}  // namespace

// The number of blur steps still to run starts at BLUR_ITERATIONS (9) with a background and at 0
// without, so a plain screen never blurs.
DeveloperTestScreen::DeveloperTestScreen(Action _closeCallback, bool _blurredBackground)
    : m_closeCallback(std::move(_closeCallback)),
      m_blurredBackground(_blurredBackground),
      m_blurIterations(_blurredBackground ? BLUR_ITERATIONS : 0) {}

DeveloperTestScreen::~DeveloperTestScreen() = default;

void DeveloperTestScreen::OnEnter() {
    State::OnEnter();
    CameraManager& camera = App::CameraManager();
    if (m_blurredBackground) {
        const engine::Camera& lens = camera.Camera();
        // Both sides are raised to at least 1, so a camera that reports 0 pixels still yields a
        // texture with a valid size.
        m_renderTexture =
            New<Pravix::EngineRenderTexture>(std::max(lens.PixelWidth(), 1), std::max(lens.PixelHeight(), 1),
                                             engine::TextureFormat::RGBA32, Pravix::TextureFilterMode::BILINEAR, false);
        // The picture is taken while the world still renders and before the popup is created.
        // Swapping this with the next call would ask for a picture of a world that is switched
        // off.
        camera.TakeScreenshot(m_renderTexture->Texture());
        // The world stays off while the screen is open, and OnExit has to switch it on again.
        camera.DisableRenderingWorld();
    }
    m_popup =
        New<PopupHandle>(PopupHandle::Type::OVERLAY,
                         PopupOptions{.group = UIGroup::POPUP,
                                      .underlayDarkening = true,
                                      .tweenIn = false,
                                      .popupId = fmt::format("TestPopup.{0}", engine::EnumName(SelectedSport()))});
    // Closing the popup exits the state instead of only removing the popup, so the cleanup in
    // OnExit takes place.
    m_popup->SetCloseAction(Bind(this, &State::Exit));
    if (m_renderTexture) {
        // The picture is drawn by the popup's container itself, and the frame is created
        // afterwards as a child of that container.
        m_popup->ContainerElement().CreateGraphics<Pravix::RawImage>().SetTexture(
            Ptr<Pravix::ITexture>(m_renderTexture));
    }
    m_uia = New<ZVPopupBaseUIA>(m_popup->ContainerElement());
    // This call has to wait until entering: BuildSample is pure virtual, and a call from the base
    // constructor would not reach the derived class.
    BuildSample(*m_uia);
}

// Spreads the blur over several calls, one iteration each, each working on the result of the one
// before. The first nine calls blur, and later ones return at the guard.
void DeveloperTestScreen::OnExecute() {
    State::OnExecute();
    if (!m_renderTexture || m_blurIterations <= 0) return;
    --m_blurIterations;
    TextureUtils::BlurRenderTexture(m_renderTexture->Texture(), BLUR_SIZE, BLUR_PASSES);
    // Runs once, on the call that takes the counter from 1 to 0, so the picture turns grey only
    // after its last blur.
    if (m_blurIterations == 0) TextureUtils::GrayscaleRenderTexture(m_renderTexture->Texture());
}

void DeveloperTestScreen::OnExit() {
    // The texture exists only if OnEnter switched the world off, so a plain screen leaves the
    // camera alone here.
    if (m_renderTexture) {
        m_renderTexture->Unload();
        m_renderTexture = nullptr;
        App::CameraManager().EnableRenderingWorld(CLEAR_COLOR);
    }
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    State::OnExit();
    // The popup may already be gone by the time the state exits, so it is destroyed only if it
    // still exists.
    if (m_popup && !m_popup->IsDestroyed()) m_popup->Destroy();
}

// Shows the offer button in three conditions: with its texts and cost set, untouched, and with
// tokens placed inside its content.
void TestPopup::BuildSample(ZVPopupBaseUIA& _frame) {
    const UIElement content = _frame.ScrollContentContainer();
    auto placement = New<ZVContainerOfferPlacementUIA>(content);
    placement->SetParameterTitleLocaId("PLACEMENT_TITLE");
    placement->RefreshTimer().SetParameterTextLocaId("PLACEMENT_TIMER");

    auto refresh = Button<ZVButtonOfferPlacementRefreshContentUIA>(placement->RefreshButtonContainer(), "refresh");
    refresh->ZVTokenCost().SetParameterTokenImage("images/tokens/token_gem_mini");
    refresh->ZVTokenCost().SetParameterTokenVisible(true);
    refresh->ZVTokenCost().ZVTextCost().SetParameterTextString("COST");

    auto offer = Button<ZVButtonOfferContentUIA>(content, "offer_1");
    offer->SetParameterOfferTitleLocaId("OFFER_TITLE");
    offer->SetParameterOfferSubtitleLocaIid("OFFER_SUBTITLE");
    offer->SetParameterAmountString("AMOUNT");
    offer->SetParameterValueLocaId("VALUE");
    offer->SetParameterSpecialLocaId("SPECIAL");
    offer->SetParameterDiscountString("DISCOUNT");
    offer->ZVTokenCost().SetParameterTokenImage("images/tokens/token_mentor");
    offer->ZVTokenCost().SetParameterTokenVisible(true);

    // Nothing is set on this one, so it shows what the layout looks like with its own defaults.
    Button<ZVButtonOfferContentUIA>(content, "offer_2");

    auto bundle = Button<ZVButtonOfferContentUIA>(content, "offer_3");
    for (const char* token : {"images/tokens/token_jam_premium_ticket", "images/tokens/token_gem_mini"}) {
        auto item = New<ZVTokenUIA>(bundle->ContentContainer());
        item->SetParameterTokenImage(token);
        item->ZVTextCost().SetParameterTextString("AMOUNT");
    }
    auto reward = New<ZVTokenUIA>(bundle->ContentContainer());
    reward->SetParameterTokenImage("reward_lootbox");
    reward->ZVTextCost().SetParameterTextString("REWARD_NAME");

    if (ResourceOverlayUI* overlay = Overlay()) overlay->ShowBaseAndTicketResources();
}

// The mentor page sits inside the button of the progression's popup content, while the reward
// steps go into the progression's own container beside it.
void TestPopup2::BuildSample(ZVPopupBaseUIA& _frame) {
    const UIElement content = _frame.ScrollContentContainer();
    auto progression = New<ZVContainerMentorProgressionUIA>(content);
    auto page = New<ZVPopupMentorContentUIA>(progression->ZVPopupContentMentor().ZVButtonBase().ContentContainer());
    for (const char* icon : {"social_icon_instagram", "social_icon_tiktok"}) {
        auto circle = New<ZVButtonBaseCircleUIA>(page->SocialMediaContainer());
        circle->SetParameterButtonAction("social");
        New<ZVButtonContentSocialMediaUIA>(circle->ContentContainer())->SetParameterSocialMediaImage(icon);
    }
    // The steps are created from 3 down to 1, so the highest step is the first child of the
    // container.
    for (const char* label : {"3", "2", "1"}) {
        auto step = New<ZVProgressionRewardVerticalUIA>(progression->ContentContainer());
        step->SetParameterStepTextString(label);
        step->SetParameterStepTextVisible(true);
    }
    MentorButtons(content);
    if (ResourceOverlayUI* overlay = Overlay()) overlay->HideAll();
}

void TestMaineMenuElements::BuildSample(ZVPopupBaseUIA& _frame) {
    const UIElement content = _frame.ScrollContentContainer();
    auto topBar = New<ZVMenuTopBarUIA>(content);
    for (const char* action : {"back", "season", "mail"}) {
        auto button = New<ZVButtonBaseUIA>(topBar->LeftContainer());
        button->SetParameterButtonAction(action);
    }
    for (int i = 0; i < 5; ++i) {
        auto counter = New<ZVTokenUIA>(topBar->RightContainer());
        // The counters read 1000, 2000, 3000, 4000 and 5000, which makes them easy to tell apart.
        counter->ZVTextCost().SetParameterTextString(std::to_string((i + 1) * 1000));
    }

    auto modes = New<ZVContainerGameModesUIA>(content);
    for (const char* action : {"rank_trials", "jams"}) {
        auto mode = New<ZVButtonGameModeUIA>(modes->BaseElement());
        mode->ZVButtonBase().SetParameterButtonAction(action);
        for (int i = 0; i < 3; ++i) {
            auto step = New<ZVContentGameModeProgressionStepUIA>(mode->ZVButtonBase().ContentContainer());
            // The first of the three steps is full and the other two are empty, so both looks
            // appear on each mode button.
            step->SetParameterFillAmount(i == 0 ? 1.0f : 0.0f);
        }
    }

    auto sports = New<ZVMenuSportSelectionUIA>(content);
    for (int i = 0; i < 3; ++i) {
        auto sport = New<ZVButtonSportSelectionUIA>(sports->BaseElement());
        // The first sport keeps the layout's tint, and the others are greyed to look unselected.
        if (i > 0) sport->ZVButtonBase().SetParameterTintColor("808080");
    }
    MentorButtons(content);
    if (ResourceOverlayUI* overlay = Overlay()) overlay->HideAll();
}

void TestMentorUnlock::BuildSample(ZVPopupBaseUIA& _frame) {
    auto unlock = New<ZVContainerMentorUnlockUIA>(_frame.ScrollContentContainer());
    unlock->ZVContentRank().ZVTextHeader().SetParameterTextString("12");
    unlock->SetParameterHeaderTextVisible(true);
    New<ZVButtonContentInfoUIA>(unlock->ZVButtonBase().ContentContainer())
        ->ZVTextHeader()
        .SetParameterTextString("INFO");
    // Indexed by the card loop below, so the number of entries and the loop's bound must change
    // together.
    const char* styles[] = {"images/style/wild_icon_small", "images/style/fresh_icon_small",
                            "images/style/flow_icon_small"};
    // The cards are kept so that the last can be changed after the loop. The loop makes three, so
    // back() has an element to return.
    std::vector<Ptr<ZVContainerMentorCardUIA>> cards;
    for (int i = 0; i < 3; ++i) {
        auto card = New<ZVContainerMentorCardUIA>(unlock->CardContainer());
        cards.push_back(card);
        // Only the first card is unlocked and shows a status text, and the other two show the
        // locked look.
        card->SetParameterUnlocked(i == 0);
        card->SetParameterStatusTextVisible(i == 0);
        if (i == 0) card->SetParameterStatusText("Already unlocked");
        auto mentor = New<ZVButtonMentorContentUIA>(card->ZVButtonBase().ContentContainer());
        mentor->SetParameterStyleIcon(styles[i]);
        New<ZVButtonContentInfoUIA>(card->ZVButtonBase1().ContentContainer())
            ->ZVTextHeader()
            .SetParameterTextString("INFO");
    }
    // The last card is the selected one, which shows its choose button.
    cards.back()->SetParameterSelected(true);
    // A reference into the last card, which the vector keeps alive until this function returns.
    ZVButtonBaseUIA& choose = cards.back()->ZVButtonBase2();
    choose.SetParameterButtonAction("choose");
    New<ZVButtonContentTextUIA>(choose.ContentContainer())->ZVTextHeader().SetParameterTextLocaId("choose");
    if (ResourceOverlayUI* overlay = Overlay()) overlay->HideAll();
}

}  // namespace Scrimlands
