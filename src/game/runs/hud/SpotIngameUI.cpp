/*
 * Hangs a spot's trick cards over it in the world and collapses them as tricks start. A position
 * driver asks GetPosition for the screen point, which WorldPosition derives from the spot, the
 * rider and the time since FollowPlayer. That start time also serves as the flag for following,
 * which makes UpdateOpacity ignore the distance. TriggerTrick walks through the cards in the order
 * of their creation, and each card then animates and destroys itself.
 */
#include "game/runs/hud/SpotIngameUI.h"

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStyleConfig.h"
#include "game/shell/Game.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/controllers/SyncPosition.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

constexpr float PI = 3.14159265f;
constexpr float3 CARD_RISE{0, 1, 0};
constexpr float3 RIDER_CARD_POINT{0, 0.5f, 0};

}  // namespace

// TrickCardIngameUI

TrickCardIngameUI::TrickCardIngameUI(const Trick& trick, bool styleMatch, UIElement parent)
    : m_container(UIElement::Create(parent, ContentSize(), ContainerSize())) {
    (void)styleMatch;  // the card shows no style match; its layout keeps its default
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(trick.style);
    m_uia = New<TrickCardIngameUIA>();
    m_uia->BaseElement().AttachParent(m_container);
    if (Align* rule = m_uia->BaseElement().GetRulerH<Align>()) rule->SetPivotAndAlignment(1);
    m_uia->SetParameterTrickName(trick.GetName());
    m_uia->SetParameterTrickIcon(trick.GetIcon());
    m_uia->SetParameterTrickPoints(trick.GetScore().score);
    m_uia->SetParameterStyleIcon(style.icon);
    m_uia->SetParameterStyleCorner(style.iconCorner);
}

void TrickCardIngameUI::Trigger() {
    // A card that is already gone has no container left to animate.
    if (IsDestroyed()) return;
    const UIElement container = m_container;
    Animation& collapse = container.CreateAnimation().Animation();
    // The width and the opacity shrink on separate tracks over the same 0.16 s. Both callbacks
    // hold the container and check it, as it may be destroyed before they finish.
    collapse.AddTween01(0, COLLAPSE_TIME, [container](float t) {
        if (ContentSize* rule = container ? container.GetRulerH<ContentSize>() : nullptr) rule->SetRatio(1 - t);
    });
    collapse.AddTween01(1, COLLAPSE_TIME, [container](float t) {
        if (container) container.SetColor(Color(1, 1, 1, 1 - t));
    });
    collapse.Play(true, Bind(this, &TrickCardIngameUI::Destroy));
}

void TrickCardIngameUI::Destroy() {
    if (m_container) m_container.Destroy();
    m_container = {};
    m_uia = {};
}

// SpotIngameUI

SpotIngameUI::SpotIngameUI(Ptr<Scrimlands::Spot> spot, GameplayRun& gameplayRun, UIElement parent)
    : BaseUI(parent), m_spot(std::move(spot)), m_gameplayRun(&gameplayRun) {
    SpotTricksIngameUIA& layout = *UIA();
    layout.BaseElement().SetInteractability(false);
    m_spotPosition = m_spot->Position() + CARD_RISE;
    // The driver's setter is empty because the position is only ever computed, not written.
    // m_spotPosition is set first, since GetPosition falls back on it.
    layout.BaseElement().CreateController<SyncPosition>().SetDriver(
        New<Driver<Float2>>([](Float2) {}, Bind(this, &SpotIngameUI::GetPosition)));
    for (const Ptr<Trick>& trick : m_spot->Tricks()) {
        // Empty slots get no card, so card indices can differ from slot indices: a trick, a gap
        // and a trick make cards 0 and 1.
        if (!trick) continue;
        Log::Info("CREATE TRICK CARD INGAME UI:" + trick->id);
        m_trickCards.push_back(New<TrickCardIngameUI>(*trick, m_spot->Style() == trick->style, layout.Tricks()));
    }
}

int SpotIngameUI::SpotIndex() const {
    return m_spot->Index();
}

float3 SpotIngameUI::WorldPosition() const {
    const GameplayRun* run = m_gameplayRun.Get();
    // Before the glide, or once the run or its rider is gone, the cards stay over the spot.
    if (m_followPlayerTime <= 0 || !run || !run->Player()) return m_spotPosition;
    // Elapsed run time since the glide began, held between 0 and 1, so the glide lasts one unit of
    // that time.
    const float t = std::clamp(float(run->ElapsedTime() - m_followPlayerTime), 0.0f, 1.0f);
    // Eases in and out: t = 0.25 gives about 0.15, t = 0.5 gives 0.5 and t = 1 gives 1.
    const float e = (1 - std::cos(PI * t)) / 2;
    // The rider's position is read afresh at each call, so after the glide the cards keep moving
    // with the rider.
    const float3 rider = PlayerExtensions::GetPosition(*run->Player(), RIDER_CARD_POINT);
    return m_spotPosition + (rider - m_spotPosition) * e;
}

Float2 SpotIngameUI::GetPosition() const {
    const float2 screen = App::CameraManager().WorldToScreenPoint(WorldPosition());
    return {screen.x, screen.y};
}

void SpotIngameUI::UpdateOpacity(float3 playerPosition) {
    if (!UIA()) return;
    const float alpha = IsFollowingPlayer() ? 1 : OpacityAt(glm::distance(m_spot->Position(), playerPosition));
    UIA()->BaseElement().SetColor(Color(1, 1, 1, alpha));
}

void SpotIngameUI::FollowPlayer() {
    // The time must be above zero to count as following. Another call starts the glide again from
    // the spot.
    if (const GameplayRun* run = m_gameplayRun.Get()) m_followPlayerTime = run->ElapsedTime();
}

void SpotIngameUI::TriggerTrick() {
    // The counter goes on past the last card: with two cards, a third trick collapses nothing but
    // still raises TriggeredTricks to 3.
    if (m_triggeredTricks < int(m_trickCards.size())) m_trickCards[size_t(m_triggeredTricks)]->Trigger();
    Log::Error(fmt::format("TRIGGER TRICK: {}", m_triggeredTricks));
    ++m_triggeredTricks;
}

}  // namespace Scrimlands
