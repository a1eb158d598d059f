#include "game/runs/hud/TrickIndicatorUI.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/hud/ScoreFloaterUI.h"
#include "game/runs/scoring/RunScoring.h"
#include "game/runs/scoring/TrickCombo.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStyleConfig.h"
#include "game/shell/Game.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/controllers/SyncPosition.h"
#include "ui/elements/layout/FloaterStack.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

/// The time ring starts at twice its size.
constexpr float RING_START_SCALE = 2;
constexpr float PULSE_SCALE = 2;

std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

bool IsAlive(const Weak<ElementAnimation>& animation) {
    return animation && !animation->IsDestroyed();
}

void DestroyAnimation(Weak<ElementAnimation>& animation) {
    if (IsAlive(animation)) animation->Destroy();
    animation = {};
}

/// Set (1, 1), grow to `peak`, shrink back, on one track.
void AddPulse(Animation& animation, uint8_t track, const Ptr<Driver<Float2>>& scale, Float2 from, float peak, float up,
              float down) {
    animation.AddSet(track, scale, from);
    animation.AddTween(track, up, scale, Float2(peak, peak));
    animation.AddTween(track, down, scale, Float2(1, 1));
}

}  // namespace

// TrickFloaterUI

TrickFloaterUI::TrickFloaterUI(UIElement parent, const std::string& text, int score) : BaseUI(parent) {
    TrickFloaterUIA& layout = *UIA();
    FloaterStack::Join(layout.BaseElement());
    layout.SetParameterName(text);
    const Ptr<ScoreFloaterUI> floater = New<ScoreFloaterUI>(layout.ScoreContainer());
    floater->SetScore(score);
    m_scoreFloater = floater;
    const Ptr<Driver<Float2>> nameScale = CreateScaleDriver(layout.TrickName().CreateModifier<TransformModifier>());
    // The score pops out downwards from under the name, so that the two never meet as they grow.
    TransformModifier& scoreTransform = layout.ScoreContainer().CreateModifier<TransformModifier>();
    scoreTransform.SetPivot(0.5f, 1);
    const Ptr<Driver<Float2>> scoreScale = CreateScaleDriver(scoreTransform);
    m_scoreScale = scoreScale;
    ElementAnimation& popIn = layout.BaseElement().CreateAnimation();
    m_animation = &popIn;
    AddPulse(popIn.Animation(), 0, nameScale, Float2(0, 0), POP_SCALE, TrickIndicatorUI::PULSE_UP_TIME,
             TrickIndicatorUI::PULSE_DOWN_TIME);
    AddPulse(popIn.Animation(), 1, scoreScale, Float2(0, 0), POP_SCALE, TrickIndicatorUI::PULSE_UP_TIME,
             TrickIndicatorUI::PULSE_DOWN_TIME);
    popIn.Animation().Play([weak = Weak<TrickFloaterUI>(this)] {
        if (TrickFloaterUI* floater = weak.Get()) floater->OnAnimationFinished.Raise();
    });
    // The flips of the last 0.8 s stand in one place: the newest takes it, and the others move back along the rider's
    // way, far enough that its name, at the height of its pop-in, stays clear of theirs.
    const float width = layout.TrickNameGraphics().GetBounds().Width();
    FloaterStack::PushEarlier(layout.BaseElement(), {-((1 + POP_SCALE) / 2 * width + STACK_GAP), 0});
}

bool TrickFloaterUI::PoppingIn() const {
    const ElementAnimation* popIn = m_animation.Get();
    return popIn && !popIn->IsDestroyed() && popIn->Animation().CurrentState() != Animation::State::FINISHED;
}

float TrickFloaterUI::ScoreGrowth() {
    if (!PoppingIn() || !m_scoreScale || m_scoreScale->IsOrphaned()) return 0;
    const float scale = m_scoreScale->Get().y;
    m_scorePeak = std::max(m_scorePeak, scale);
    // While the score still grows it may reach its full pop before it is looked at again.
    const bool shrinking = m_scorePeak >= POP_SCALE && scale < m_scorePeak;
    return std::max(0.0f, (shrinking ? scale : POP_SCALE) - 1);
}

void TrickFloaterUI::Fade(Action callback) {
    TrickFloaterUIA* layout = UIA();
    if (!layout) return;
    const UIElement base = layout->BaseElement();
    const Ptr<Driver<Color>> color = New<Driver<Color>>(
        [base](Color value) {
            if (base) base.SetColor(value);
        },
        [base] { return base ? base.Color() : Color::White; });
    Animation& fade = base.CreateAnimation().Animation();
    fade.AddWait(0, FADE_WAIT);
    fade.AddTween(0, FADE_TIME, color, Color(1, 1, 1, 0));
    fade.Play(true, [weak = Weak<TrickFloaterUI>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (TrickFloaterUI* floater = weak.Get()) floater->Destroy();
    });
}

void TrickFloaterUI::Score(int finalScore, ScoreMultiplier multiplier, UIElement flyTarget, Action callback) {
    const auto score = [weak = Weak<TrickFloaterUI>(this), finalScore, multiplier, flyTarget, callback] {
        TrickFloaterUI* floater = weak.Get();
        if (!floater) return;
        if (ScoreFloaterUI* scoreFloater = floater->m_scoreFloater.Get()) {
            scoreFloater->Scored(finalScore, multiplier, flyTarget, callback);
        }
        floater->Destroy();
    };
    const ElementAnimation* popIn = m_animation.Get();
    if (!popIn || popIn->IsDestroyed() || popIn->Animation().CurrentState() == Animation::State::FINISHED) {
        score();
    } else {
        OnAnimationFinished.Add(this, [score] { score(); });
    }
}

// TrickIndicatorUI

TrickIndicatorUI::TrickIndicatorUI(UIElement parent, IPlayer* player, UIElement totalScoreElement)
    : BaseUI(parent), m_player(player), m_totalScoreElement(totalScoreElement) {
    TrickTimeFloaterUIA& layout = *UIA();
    FetchWorldPosition();
    m_syncPosition = &layout.BaseElement().CreateController<SyncPosition>();
    m_syncPosition->SetDriver(New<Driver<Float2>>([](Float2) {}, Bind(this, &TrickIndicatorUI::GetPosition)));
    layout.TimeIndicator().SetActivity(false);
    layout.StyleBonus().SetActivity(false);
    layout.DistanceCounterContainer().SetColor(Color(1, 1, 1, 0));
}

float3 TrickIndicatorUI::FetchWorldPosition() {
    if (IPlayer* player = m_player.Get()) {
        m_worldPosition = PlayerExtensions::GetPosition(*player, player->TrickIndicatorOffset());
    }
    return m_worldPosition;
}

Float2 TrickIndicatorUI::GetPosition() {
    const float2 screen = App::CameraManager().WorldToScreenPoint(FetchWorldPosition());
    return {screen.x, screen.y};
}

ScoreFloaterUI& TrickIndicatorUI::ComboFloater() {
    // A combo that began before this indicator existed (a run resumed in mid-air) gets its floater here.
    if (!m_comboScoreFloater || m_comboScoreFloater->IsDestroyed()) ComboStarted();
    return *m_comboScoreFloater;
}

void TrickIndicatorUI::ComboStarted() {
    const Ptr<ScoreFloaterUI> floater = New<ScoreFloaterUI>(UIA()->ComboScoreContainer());
    floater->SetScore(0);
    m_comboScoreFloater = floater;
    // The last combo's banked score rises and pops in this same place, and sets off slowly for the total: a combo
    // begun that soon counts out of sight until it has landed there, so that the two scores are never drawn over
    // each other.
    ScoreFloaterUI* banked = m_bankedComboFloater.Get();
    if (!banked || banked->IsDestroyed()) return;
    const UIElement base = floater->UIA()->BaseElement();
    const Color shown = base.Color();
    base.SetColor(Color(shown.r, shown.g, shown.b, 0));
    banked->OnLanded.Add(floater.Get(), [base, shown] {
        if (base) base.SetColor(shown);
    });
}

void TrickIndicatorUI::ResumeCombo(const TrickCombo& combo) {
    ComboStarted();
    // A running trick's score showed at its start; its style bonus joins when it completes.
    const TrickExecution* running = combo.CurrentTrick();
    m_comboScoreFloater->SetScore(combo.CurrentScore() + (running ? running->score : 0));
}

void TrickIndicatorUI::StartTimeIndicator(float time) {
    DestroyAnimation(m_scaleAnimation);
    TrickTimeFloaterUIA& layout = *UIA();
    layout.TimeIndicator().SetActivity(true);
    layout.SetParameterScale(RING_START_SCALE);
    ElementAnimation& ring = layout.BaseElement().CreateAnimation();
    m_scaleAnimation = &ring;
    ring.Animation().AddTween01(0, time, [weak = Weak<TrickIndicatorUI>(this)](float t) {
        if (TrickIndicatorUI* indicator = weak.Get(); indicator && indicator->UIA()) {
            indicator->UIA()->SetParameterScale(RING_START_SCALE - t);
        }
    });
    ring.Animation().Play(true, [weak = Weak<TrickIndicatorUI>(this)] {
        if (TrickIndicatorUI* indicator = weak.Get()) DestroyAnimation(indicator->m_scaleAnimation);
    });
}

void TrickIndicatorUI::HideTimeIndicator() {
    if (!UIA()) return;
    if (!IsAlive(m_scaleAnimation)) UIA()->TimeIndicator().SetActivity(false);
}

void TrickIndicatorUI::ShowTimeIndicator() {
    if (!UIA() || IsAlive(m_scaleAnimation)) return;
    UIA()->TimeIndicator().SetActivity(true);
    UIA()->SetParameterScale(1);
}

void TrickIndicatorUI::TrickStarted(const TrickCombo& combo) {
    const TrickExecution* execution = combo.CurrentTrick();
    if (!execution || !UIA()) return;
    const float length = execution->trick->GetDuration().trick;
    StartTimeIndicator(length);
    ComboFloater().AddScore(execution->score, length);
    if (execution->styleScore >= 1) {
        ShowStyleBonus(execution->styleScore, length,
                       TrickManager::GetStyleConfig(execution->spotStyle).bonusScoreTextColor);
    }
}

void TrickIndicatorUI::ShowStyleBonus(int styleScore, float time, const std::string& color) {
    TrickTimeFloaterUIA& layout = *UIA();
    layout.StyleBonus().SetActivity(true);
    layout.StyleBonusScoreGraphics().SetContent("0");
    layout.StyleBonusTextGraphics().SetColor(Color(color));
    Animation& count = layout.BaseElement().CreateAnimation().Animation();
    count.AddTween01(0, time, [weak = Weak<TrickIndicatorUI>(this), styleScore](float t) {
        if (TrickIndicatorUI* indicator = weak.Get(); indicator && indicator->UIA()) {
            indicator->UIA()->StyleBonusScoreGraphics().SetContent(int(float(styleScore) * t));
        }
    });
    count.Play(true);
}

void TrickIndicatorUI::TrickCompleted(const TrickCombo& combo) {
    if (!UIA()) return;
    ScoreFloaterUI& floater = ComboFloater();
    if (const TrickExecution* last = combo.LastTrick()) floater.AddScore(last->styleScore);
    floater.Highlight();
    UIA()->StyleBonus().SetActivity(false);
    // The pulse may join a flip's, while the flip's floater stands under the combo's score.
    if (!m_flips.empty()) KeepFlipsClearOfRider();
}

void TrickIndicatorUI::ScoreFlip(const std::string& textId, int score) {
    if (!UIA()) return;
    ScoreFloaterUI& floater = ComboFloater();
    floater.AddScore(score);
    floater.Highlight();
    const Ptr<TrickFloaterUI> flip = New<TrickFloaterUI>(UIA()->TrickContainer(), Localized(textId), score);
    flip->Fade({});
    m_flips.push_back(flip);
    KeepFlipsClearOfRider();
}

std::optional<float> TrickIndicatorUI::RiderTopOnScreen() const {
    const IPlayer* player = m_player.Get();
    const engine::SceneObject* rig = player ? player->RigObject() : nullptr;
    if (!rig) return std::nullopt;
    std::optional<float> top;
    const auto reach = [&](const char* bone, float above) {
        if (const engine::SceneObject* part = rig->FindDescendant(bone)) {
            const float3 at = float3(part->LocalToWorldMatrix()[3]) + float3(0, above, 0);
            const float y = App::CameraManager().WorldToScreenPoint(at).y;
            top = std::max(top.value_or(y), y);
        }
    };
    reach("head", HEAD_TOP);
    reach("hand_l", 0);
    reach("hand_r", 0);
    return top;
}

void TrickIndicatorUI::KeepFlipsClearOfRider() {
    TrickTimeFloaterUIA* layout = UIA();
    if (!layout) return;
    std::erase_if(m_flips, [](const Weak<TrickFloaterUI>& flip) { return !flip || flip->IsDestroyed(); });
    const UIElement flips = layout->TrickContainer();
    if (m_flips.empty()) {
        m_flipLift = 0;
        m_flipRestLift = 0;
    } else if (const std::optional<float> riderTop = RiderTopOnScreen()) {
        // The flips' row stands at the foot of the indicators above the rider. A flip's score hangs from the top of
        // the row, and while it pops in it reaches further down.
        const UIElement row = flips.Parent();
        const float scale = row.Height() > 0 ? row.ScreenSize().y / row.Height() : 0;
        if (scale > 0) {
            const float rowTop = row.ScreenPosition().y / scale + flips.Height();
            const float atRest = *riderTop / scale + RIDER_ROOM - (rowTop - TrickFloaterUIA::HEIGHT);
            m_flipRestLift = std::max(m_flipRestLift, atRest);
            float growth = 0;
            for (const Weak<TrickFloaterUI>& flip : m_flips) growth = std::max(growth, flip->ScoreGrowth());
            m_flipLift = std::max(m_flipRestLift, atRest + TrickFloaterUIA::SCORE_HEIGHT * growth);
        }
    }
    flips.RulerV().SetOffset(m_flipLift);
    // The combo's score makes way at once, and settles back over a few steps once the flips have gone: the score of a
    // combo banked at the landing still rises there, and would jump.
    Ruler& combo = layout->ComboScoreContainer().RulerV();
    const float wanted = m_flips.empty() ? 0 : m_flipLift + FLIP_NAME_ROOM + ComboPulsesOverreach();
    const float settled = combo.Offset() + (wanted - combo.Offset()) * COMBO_RETURN_RATE;
    combo.SetOffset(wanted >= combo.Offset() || settled - wanted < 1 ? wanted : settled);
}

float TrickIndicatorUI::ComboPulsesOverreach() const {
    // A trick that completes as a flip lands pulses the combo's score twice at once: it is drawn at the product of
    // the two pulses, and reaches that much further down about its middle.
    float overreach = 0;
    for (const Weak<ScoreFloaterUI>& weak : {m_comboScoreFloater, m_bankedComboFloater}) {
        const ScoreFloaterUI* floater = weak.Get();
        if (!floater || floater->IsDestroyed() || !floater->UIA()) continue;
        const float beyond = floater->PulseReach() - ScoreFloaterUI::PULSE_SCALE;
        overreach = std::max(overreach, beyond * floater->UIA()->Score().Height() / 2);
    }
    return overreach;
}

void TrickIndicatorUI::ScoreBackFlip(int score, ScoreMultiplier) {
    ScoreFlip("backflip_trick", score);
}

void TrickIndicatorUI::ScoreFrontFlip(int score, ScoreMultiplier) {
    ScoreFlip("frontflip_trick", score);
}

void TrickIndicatorUI::ComboCompleted(int score, ScoreMultiplier multiplier, Action callback) {
    ScoreFloaterUI* floater = m_comboScoreFloater.Get();
    if (!floater || floater->IsDestroyed()) return;
    m_comboScoreFloater = {};
    m_bankedComboFloater = floater;
    floater->Scored(score, multiplier, m_totalScoreElement, std::move(callback));
}

void TrickIndicatorUI::StartMove(Move& move, const std::string& label) {
    TrickTimeFloaterUIA* layout = UIA();
    if (!layout) return;
    layout->SetParameterDistanceCounterText(label);
    if (!IsAlive(move.scaleAnimation)) {
        ElementAnimation& pulse = layout->DistanceCounterIndicator().CreateAnimation();
        move.scaleAnimation = &pulse;
        AddPulse(pulse.Animation(), 1, CreateScaleDriver(layout->DistanceCounterContainerModifier()), Float2(1, 1),
                 PULSE_SCALE, PULSE_UP_TIME, PULSE_DOWN_TIME);
        AddPulse(pulse.Animation(), 2, CreateScaleDriver(layout->ManualScoreContainerModifier()), Float2(1, 1),
                 PULSE_SCALE, PULSE_UP_TIME, PULSE_DOWN_TIME);
    }
    move.scaleAnimation->Animation().Replay();
}

void TrickIndicatorUI::UpdateMove(Move& move, int distance, int score) {
    TrickTimeFloaterUIA* layout = UIA();
    if (!layout) return;
    layout->SetParameterDistanceCounter(fmt::format("{}", distance) + "m");
    if (!move.scoreFloater || move.scoreFloater->IsDestroyed()) {
        const Ptr<ScoreFloaterUI> floater = New<ScoreFloaterUI>(layout->ManualScoreContainer());
        move.scoreFloater = floater;
        // The last move's banked score rises and pops in this same place before it flies: a move begun that soon
        // counts out of sight until that one has landed in the total.
        if (ScoreFloaterUI* banked = m_bankedMoveFloater.Get(); banked && !banked->IsDestroyed()) {
            const UIElement base = floater->UIA()->BaseElement();
            const Color shown = base.Color();
            base.SetColor(Color(shown.r, shown.g, shown.b, 0));
            banked->OnLanded.Add(floater.Get(), [base, shown] {
                if (base) base.SetColor(shown);
            });
        }
    }
    move.scoreFloater->SetScore(score);
    if (!IsAlive(move.textFadeAnimation)) {
        const UIElement container = layout->DistanceCounterContainer();
        ElementAnimation& fade = container.CreateAnimation();
        move.textFadeAnimation = &fade;
        fade.Animation().AddTween01(0, COUNTER_FADE_TIME, [container](float t) {
            if (container) container.SetColor(Color(1, 1, 1, 1 - t));
        });
    }
    move.textFadeAnimation->Animation().Replay();
}

void TrickIndicatorUI::ScoreMove(Move& move, int finalScore, ScoreMultiplier multiplier, Action callback) {
    ScoreFloaterUI* floater = move.scoreFloater.Get();
    move.scoreFloater = {};
    if (!floater || floater->IsDestroyed()) return;
    // The banked score leaves the container that the next move's start pulses, which would swell it over that
    // move's line as it rises; the twin container holds it in the same place.
    if (TrickTimeFloaterUIA* layout = UIA(); layout && floater->UIA())
        floater->UIA()->BaseElement().AttachParent(layout->BankedScoreContainer());
    m_bankedMoveFloater = floater;
    floater->Scored(finalScore, multiplier, m_totalScoreElement, std::move(callback));
}

std::vector<TrickIndicatorUI::MoveText> TrickIndicatorUI::MoveTexts() const {
    std::vector<MoveText> texts;
    const TrickTimeFloaterUIA* layout = UIA();
    if (!layout) return texts;
    // A move's start pulses the line and the running score together, up to twice their size.
    const float scale = layout->DistanceCounterContainerModifier().Scale().x;
    const auto running = [](const Weak<ElementAnimation>& animation) {
        return IsAlive(animation) && animation->Animation().CurrentState() == Animation::State::RUNNING;
    };
    bool pulsing = false, fading = false;
    for (const Move* move : {&m_manual, &m_grind, &m_slide}) {
        pulsing |= running(move->scaleAnimation);
        fading |= running(move->textFadeAnimation);
    }
    const float growth = pulsing && scale > 0 ? std::max(1.0f, PULSE_SCALE / scale) : 1;
    // The line of a move that has just begun shows from the next frame of its fade.
    const UIElement line = layout->DistanceCounterContainer();
    if (fading || line.Color().a > 0) {
        for (UIElement text : line.Children()) texts.push_back({text, growth});
    }
    for (const Move* move : {&m_manual, &m_grind, &m_slide}) {
        const ScoreFloaterUI* floater = move->scoreFloater.Get();
        if (!floater || floater->IsDestroyed() || !floater->UIA()) continue;
        // One that counts out of sight while the last banked score flies is not drawn. A running score pops where it
        // stands when it is banked, which may come at any step.
        if (floater->UIA()->BaseElement().Color().a > 0)
            texts.push_back({floater->UIA()->Score(), std::max(growth, ScoreFloaterUI::PULSE_SCALE)});
    }
    if (const ScoreFloaterUI* banked = m_bankedMoveFloater.Get(); banked && !banked->IsDestroyed() && banked->UIA())
        texts.push_back({banked->UIA()->Score(), ScoreFloaterUI::PULSE_SCALE});
    return texts;
}

void TrickIndicatorUI::ManualStarted(ManualType type) {
    StartMove(m_manual, Localized(type == ManualType::FRONT ? "nosemanual_trick" : "manual_trick"));
}

void TrickIndicatorUI::GrindStarted(const std::string& grindName) {
    StartMove(m_grind, grindName);
}

void TrickIndicatorUI::SlideStarted() {
    StartMove(m_slide, "Slide");
}

void TrickIndicatorUI::DoManual(int distance, int score) {
    UpdateMove(m_manual, distance, score);
}

void TrickIndicatorUI::DoGrind(int distance, int score) {
    UpdateMove(m_grind, distance, score);
}

void TrickIndicatorUI::DoSlide(int distance, int score) {
    UpdateMove(m_slide, distance, score);
}

void TrickIndicatorUI::ScoreManual(int finalScore, ScoreMultiplier multiplier, Action callback) {
    ScoreMove(m_manual, finalScore, multiplier, std::move(callback));
}

void TrickIndicatorUI::ScoreGrind(int finalScore, ScoreMultiplier multiplier, Action callback) {
    ScoreMove(m_grind, finalScore, multiplier, std::move(callback));
}

void TrickIndicatorUI::ScoreSlide(int finalScore, ScoreMultiplier multiplier, Action callback) {
    ScoreMove(m_slide, finalScore, multiplier, std::move(callback));
}

}  // namespace Scrimlands
