/*
 * Draws one spot marker, keeps the trick card inside it and moves the selection arrow. A lane spot
 * owns a spot and a trick card that is rebuilt from the first slot; a catalog spot has spot data
 * alone, so the steps for tricks and exchanges pass it by. UpdateState sets the marker for the
 * screen's state, lets the trick card count its better tricks and then chooses the click action
 * and tutorial finger from that count. While the spot is selected, an update loop places the arrow
 * again each frame.
 */
#include "game/hometrack/overview/TrackOverviewSpotUI.h"

#include "foundation/text/Strings.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/Ease.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

/// How far the spots that a selected spot's trick could move to drop below it.
constexpr float CANDIDATE_OFFSET = -50;
/// The room between a selected spot's arrow and the top of what its card writes over itself.
constexpr float ARROW_GAP = 4;
/// Once this close to its place, the arrow is left alone rather than moved again every frame.
constexpr float ARROW_CLOSE_ENOUGH = 0.5f;

}  // namespace

// The spot must not be null, since its style is read at once. The trick card is built here too, so
// that it exists before the first UpdateState.
TrackOverviewSpotUI::TrackOverviewSpotUI(UIElement parent, TrackOverviewTrackPieceUI& trackPieceUI, Ptr<Spot> spot,
                                         TrackOverviewTrackPieceUI::SpotClicked spotClicked,
                                         TrackOverviewTrackPieceUI::TrickClicked trickClicked)
    : BaseUI(parent),
      m_spotClicked(std::move(spotClicked)),
      m_trickClicked(std::move(trickClicked)),
      m_trackPieceUI(&trackPieceUI),
      m_spot(std::move(spot)) {
    ApplyStyle(m_spot->Style());
    UpdateTrick();
}

TrackOverviewSpotUI::TrackOverviewSpotUI(UIElement parent, TrackOverviewTrackPieceUI& trackPieceUI,
                                         TrackPieceSpotData spotData)
    : BaseUI(parent), m_trackPieceUI(&trackPieceUI), m_spotData(std::move(spotData)) {
    // A style that is no style's name shows as a spot without style.
    ApplyStyle(engine::ParseEnum<TrickStyle>(ToUpper(m_spotData->style)).value_or(TrickStyle::NONE));
}

void TrackOverviewSpotUI::ApplyStyle(TrickStyle style) {
    // ANY is stored as NONE, so both look the same and also count as the same style when
    // UpdateState compares a spot with the selected one.
    m_style = style == TrickStyle::ANY ? TrickStyle::NONE : style;
    const TrickStyleConfig& config = TrickManager::GetStyleConfig(m_style);
    UIA()->SetParameterSpotColor(config.color);
    UIA()->SetParameterSpotName(config.localizationId);
}

bool TrackOverviewSpotUI::IsExchangeableWith(const TrackOverviewSpotUI* other) const {
    // The null checks rule out catalog spots, which have no spot object. Styles are not compared,
    // so two spots of one kind but different styles may still exchange tricks.
    return other && other != this && m_spot && other->m_spot && m_spot->Type() == other->m_spot->Type();
}

void TrackOverviewSpotUI::UpdateTrick() {
    // The old card is destroyed before its pointer is dropped, so that two cards never stand in
    // the marker.
    if (m_trickUI) m_trickUI->Destroy();
    m_trickUI = nullptr;
    if (!m_spot) return;
    // A spot without slots still gets a card, with a null trick, and index 0 is not read from an
    // empty list.
    Ptr<Trick> trick = m_spot->SlotCount() > 0 ? m_spot->Tricks()[0] : nullptr;
    m_trickUI = New<TrackOverviewTrickUI>(UIA()->BaseElement(), this, std::move(trick), m_trickClicked);
}

// The finger count runs on from card to card, while the two trick counts are this spot's own and
// start again from 0 on each call.
void TrackOverviewSpotUI::UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterTricks,
                                      int& upgradeableTricks) {
    ZVContainerSpotUIA& uia = *UIA();
    TrackOverviewSpotUI* selected = NewTrackOverviewUI::SelectedSpotUI();
    const bool isSelected = state == TrackOverviewState::SpotSelected && selected == this;
    switch (state) {
        case TrackOverviewState::Lobby:
            uia.SetParameterButtonControllerEnabled(false);
            uia.SetParameterSpotSelected(false);
            uia.SetParameterSpotVerticalOffset(0);
            uia.SetParameterSpotVisible(false);
            uia.SetParameterSpotOutlineVisible(false);
            SetWiggle(false);
            break;
        case TrackOverviewState::TrackPieceSelected:
            uia.SetParameterButtonControllerEnabled(false);
            uia.SetParameterSpotVerticalOffset(0);
            uia.SetParameterSpotVisible(true);
            uia.SetParameterSpotSelected(false);
            uia.SetParameterSpotOutlineVisible(false);
            break;
        case TrackOverviewState::SpotSelected:
            uia.BaseElement().SetVisibility(true);
            uia.SetParameterSpotVisible(true);
            if (isSelected) {
                uia.SetParameterButtonControllerEnabled(false);
                uia.SetParameterSpotSelected(true);
                uia.SetParameterSpotVerticalOffset(0);
                uia.SetParameterSpotOutlineVisible(false);
                SetWiggle(true);
            } else {
                // The outline marks the spots that share the selected spot's style. With nothing
                // selected, none is outlined.
                uia.SetParameterSpotOutlineVisible(selected && selected->Style() == m_style);
                uia.SetParameterButtonControllerEnabled(true);
                uia.SetParameterSpotSelected(false);
                uia.SetParameterSpotVerticalOffset(CANDIDATE_OFFSET);
                SetWiggle(false);
            }
            break;
    }
    LiftArrow(isSelected);
    betterTricks = 0;
    upgradeableTricks = 0;
    // Catalog spots stop here with both counts at 0 and no finger.
    if (!m_trickUI) return;
    // The trick card goes first because it fills in the count of better tricks that the finger
    // below depends on.
    m_trickUI->UpdateState(state, tutorialFingerCount, betterTricks, upgradeableTricks, isSelected);
    HandleFTUEFinger(tutorialFingerCount, betterTricks);
}

void TrackOverviewSpotUI::HandleFTUEFinger(int& tutorialFingerCount, int betterTricks) {
    // The choice rests on the number of better tricks, not on whether the slot holds one: a filled
    // spot with a better trick at hand also takes the second path and may get a finger.
    if (betterTricks < 1) {
        if (m_spotClicked) SetClickAction(FTUE::LOBBY_FILLED_TRICK_SLOT_BUTTON);
        m_tutorialFinger.Remove();
        return;
    }
    if (m_spotClicked) SetClickAction(FTUE::LOBBY_EMPTY_TRICK_SLOT_BUTTON);
    if (m_tutorialFinger.Offer(FTUE::LOBBY_EMPTY_TRICK_SLOT_BUTTON, tutorialFingerCount > 0, UIA()->TrickContainer(),
                               ZVTutorialFingerParams{}.m_animationBottomLeft)) {
        // Raised only when the finger was accepted, so that the cards updated after this one see
        // that a finger is already up.
        ++tutorialFingerCount;
    }
}

void TrackOverviewSpotUI::OnDestroy() {
    m_tutorialFinger.Remove();
    // The loop calls a method of this object each frame, so it must end with it.
    if (m_arrowLift) m_arrowLift->Destroy();
    m_arrowLift = {};
}

// The arrow stands just above the spot, and the card writes its trick's name and its upgrade button just above
// itself: both in the same place. The arrow goes up over them, so that the selected card still names its trick.
void TrackOverviewSpotUI::LiftArrow(bool lift) {
    const UIElement arrow = UIA()->FindElement("selection_arrow");
    if (!arrow) return;
    // The resting height is taken once, before the first lift. Read later, it could be the lifted
    // height, and the arrow would not come down again.
    if (!m_arrowRest) m_arrowRest = arrow.Offset().y;
    if (lift) {
        // A refresh while the spot stays selected keeps the running loop instead of starting a
        // second one.
        if (!m_arrowLift)
            m_arrowLift = New<UpdateLoop>("TrackOverviewSpotUI", Bind(this, &TrackOverviewSpotUI::KeepArrowOverCard));
        return;
    }
    // The loop is stopped before the arrow is put back, so that it cannot lift the arrow again
    // afterwards.
    if (m_arrowLift) m_arrowLift->Destroy();
    m_arrowLift = {};
    arrow.SetOffset(arrow.Offset().x, *m_arrowRest);
}

void TrackOverviewSpotUI::KeepArrowOverCard() {
    const UIElement arrow = UIA() ? UIA()->FindElement("selection_arrow") : UIElement();
    // Read afresh each frame, since UpdateTrick may have replaced the card in the meantime.
    const TrackOverviewTrickUI* card = m_trickUI.Get();
    if (!arrow || !arrow.IsActive() || !m_arrowRest || !card || card->IsDestroyed() || !card->UIA()) return;
    ZVContainerTrickUIA& cardUIA = *card->UIA();
    // The resting height is the lowest place the arrow takes. If neither part is active, the arrow
    // returns there.
    float wanted = *m_arrowRest;
    for (const UIElement part : {cardUIA.FindElement("name_container"), cardUIA.UpdateButton()}) {
        if (!part || !part.IsActive()) continue;
        const float top = part.ScreenPosition().y + part.ScreenSize().y + arrow.ToScreenScale({0, ARROW_GAP}).y;
        // The distance from the arrow to the part's top is measured on the screen, turned into
        // layout units and added to the present offset. With the arrow at 20 and the top, gap
        // included, 30 units above it, 50 is wanted. Once it stands there the distance is 0 and
        // the result is still 50, so the arrow settles.
        wanted = std::max(wanted, arrow.Offset().y + arrow.ToLayoutScale({0, top - arrow.ScreenPosition().y}).y);
    }
    if (std::abs(wanted - arrow.Offset().y) < ARROW_CLOSE_ENOUGH) return;
    arrow.SetOffset(arrow.Offset().x, wanted);
}

void TrackOverviewSpotUI::SetClickAction(const std::string& anchor) {
    UIA()->BaseElementController().SetClickAction(Bind(this, [this, anchor] {
        // The anchor is reported first and the press itself is handed over as a continuation. The
        // callback is looked up when that runs, and an empty one does nothing.
        FTUE::Press(anchor, Bind(this, [this] {
                        if (m_spotClicked) m_spotClicked(*this);
                    }));
    }));
}

void TrackOverviewSpotUI::SetWiggle(bool value) {
    m_wiggle.Set(UIA()->BaseElementModifier(), value);
}

}  // namespace Scrimlands
