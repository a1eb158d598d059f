/*
 * Throws a burst of icons from one element and flies them into another, with every position
 * measured from the target's centre. The constructor starts an explosion tween for each icon; its
 * end starts the flight, and the end of the flight plays the claim sound and destroys the icon. A
 * separate timer makes the callback. Flights and timer share a count of running parts, and the
 * last to end makes the target let go of the effect.
 */
#include "framework/app/ui/FlyingResources.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "framework/app/App.h"
#include "framework/app/managers/AudioManager.h"
#include "framework/services/progression/ResourceResponseData.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"

namespace Tolvex {

namespace {

constexpr int SHOW_ALL_THRESHOLD = 25;
constexpr float EXPLODE_MAX_DISTANCE = 200;
constexpr float EXPLODE_MOVE_DURATION_CONST = 0.4f;
constexpr float EXPLODE_MOVE_DURATION_RAND = 0.2f;
constexpr float EXPLODE_MAX_ROTATION = 17.5f;
constexpr float EXPLODE_SCALE_DURATION = 0.2f;
constexpr float EXPLODE_START_SCALE = 0.35f;
constexpr float FLY_MOVE_DURATION_CONST = 1;
constexpr float FLY_MOVE_DURATION_RAND = 0.25f;
constexpr float FLY_MAX_NORMAL_DIST = 350;
constexpr float START_POSITION_MAX_DISTANCE = 15;
constexpr float END_POSITION_MAX_DISTANCE = 25;
constexpr float DELAY_FACTOR_CONST = 4000;
constexpr float AMOUNT_SIZE_CHANGE_PERCENT = 0.25f;
constexpr float DISAPPEAR_DURATION = 0.15f;
constexpr float DISAPPEAR_DROP = 22.5f;

constexpr float ICON_SIZE = 30;
constexpr float END_SIZE_FACTOR = 0.8f;
constexpr float CALLBACK_DELAY = 1.5f;
constexpr float DEPTH_LAYERS = 100;
// The counts and distances at which the factors that grow with them are 1.
constexpr float FULL_SPREAD_ICON_COUNT = 50;
constexpr float SMALLEST_SIZE_ICON_COUNT = 225;
constexpr float FULL_BULGE_DISTANCE = 2000;
constexpr float FULL_DURATION_DISTANCE = 1000;

engine::Random& Random() {
    return engine::Engine::Current().Random();
}

Float2 XY(float2 vector) {
    return {vector.x, vector.y};
}

// Grows with the square root above the threshold, so large amounts stay drawable: 25 gives 25
// icons, 120 gives 25 + 9 = 34. A negative amount gives none.
int IconCount(int amount) {
    if (amount <= SHOW_ALL_THRESHOLD) return std::max(amount, 0);
    return SHOW_ALL_THRESHOLD + static_cast<int>(std::sqrt(amount - SHOW_ALL_THRESHOLD));
}

}  // namespace

/// One icon's flight. Positions are offsets from the target's centre.
struct FlyingResources::FlyParameters {
    Ptr<Driver<Float2>> posDriver;
    Ptr<Driver<Float2>> scaleDriver;
    Ptr<Driver<float>> rotDriver;
    Float2 startOffset;
    Float2 explodeDirection;
    Float2 randEndDir;
    float delay = 0;
    float rand0 = 0;
    float rand1 = 0;

    /// A slide to the target that bulges to the side that the explosion threw the icon to.
    Float2 OffsetAt(float progress) const {
        const Float2 dir = (startOffset * -1.0f).Normalized();
        const Float2 normal(dir.y, -dir.x);
        // The bulge shrinks for short trips: 500 away gives sqrt(500 / 2000) = 0.5.
        const float distFactor = std::sqrt(startOffset.Magnitude() / FULL_BULGE_DISTANCE);
        // Signed, so an icon thrown to the other side of the line to the target bulges that way.
        // One thrown along the line hardly bulges at all.
        const float normalFactor = Float2::Dot(normal, explodeDirection);

        const float q = EaseUtils::InOutCubic(progress);
        // Makes the paths differ. With `rand0` at 1 and `rand1` at 0 the cosine turns negative at
        // about q = 0.47, and the icon swings over to the other side.
        const float sway = std::cos(std::numbers::pi_v<float> * q * rand0 + 0.1f + 0.2f * rand1);
        // Zero at both ends, so the bulge moves neither start nor goal. The polynomial peaks at q
        // = 1/3 with 6 * 4/27, about 0.89.
        const float bulge = 6 * q * (1 - q) * (1 - q) * normalFactor * distFactor * sway;
        // At q = 0 this is exactly the start offset, where the explosion left the icon, so the
        // flight begins without a jump. At q = 1 only the random end offset remains.
        return startOffset * (1 - q) + normal * (FLY_MAX_NORMAL_DIST * bulge) +
               randEndDir * (q * END_POSITION_MAX_DISTANCE);
    }
};

// The extra running part is the timer: an amount of 120 makes 34 icons and 35 parts, and an amount
// of 0 leaves the timer alone, which still makes the callback. The icon count must stay declared
// before the part count, which is initialised from it.
FlyingResources::FlyingResources(UIElement startElement, UIElement targetElement, const ResourceInfo& resourceInfo,
                                 int amount, Action callback)
    : m_targetElement(targetElement),
      m_claimSound(resourceInfo.claimSound),
      m_startSize(resourceInfo.flySize),
      m_endSize(resourceInfo.flySize * END_SIZE_FACTOR),
      m_flyAmount(IconCount(amount)),
      m_amountLeftToVisualize(amount),
      m_runningParts(m_flyAmount + 1) {
    // Both points are brought into the target's layout space first; their difference makes the
    // target's centre the origin of all offsets.
    const Float2 startOffset = targetElement.ToLayoutPosition(startElement.ScreenCenter()) - targetElement.Center();
    for (int i = 0; i < m_flyAmount; ++i) {
        Explode(resourceInfo.iconName, startOffset);
        App::AudioManager().PlaySound(resourceInfo.flySound);
    }

    ElementAnimation& timer = targetElement.CreateAnimation();
    timer.Animation().AddWait(CALLBACK_DELAY);
    timer.Animation().Play(Bind(&timer, [&timer, self = Weak<FlyingResources>(this), callback = std::move(callback)] {
        const Action done = callback;
        self->m_targetElement.DestroyAnimation(timer);
        self->EndPart();
        // Called last, when the timer is put away and its part is counted off.
        if (done) done();
    }));
    targetElement.Own(this);
}

int FlyingResources::GetIncrementValue() {
    if (m_flyAmount <= 0) return 0;
    // Dividing what is left by the icons left pushes the remainder to the later shares. An amount
    // of 30 has 27 icons: 24 shares of 1, then three of 2. This uses up `m_flyAmount`, which is
    // why the running parts have a count of their own.
    const int share = m_amountLeftToVisualize / m_flyAmount--;
    m_amountLeftToVisualize -= share;
    return share;
}

void FlyingResources::Explode(const std::string& iconName, Float2 startOffset) {
    const float3 point = Random().InsideUnitSphere();
    // Scales the length r to r cubed, which gathers the icons near the middle: a point at 0.5 ends
    // up at 0.125.
    const float3 thrown = point * glm::dot(point, point);
    const Float2 randEndDir = XY(Random().InsideUnitSphere());
    const float tilt = (Random().Value() - 0.5f) * 2 * EXPLODE_MAX_ROTATION;
    const Float2 scatter = XY(Random().InsideUnitCircle());
    const float pace = Random().Value() * EXPLODE_MOVE_DURATION_RAND + EXPLODE_MOVE_DURATION_CONST;

    // Maps depth from -1..1 to 0..1. Nearer icons are drawn larger, by a factor of 0.9 to 1.2, and
    // get a higher layer.
    const float nearness = thrown.z * 0.5f + 0.5f;
    // Grows with the count: 34 icons give sqrt(34 / 50), about 0.82.
    const float spread = std::sqrt(m_flyAmount / FULL_SPREAD_ICON_COUNT);
    // Shrinks the icons as they multiply: 45 of them have a factor of 0.95, and from 225 on it
    // stays at 0.75.
    const float crowding = 1 - AMOUNT_SIZE_CHANGE_PERCENT * std::min(m_flyAmount / SMALLEST_SIZE_ICON_COUNT, 1.0f);
    // The element itself is always `ICON_SIZE` wide, so the wanted size is reached by scaling.
    const Float2 scale = Float2::One * ((nearness * 0.3f + 0.9f) * crowding * m_startSize / ICON_SIZE);
    const Float2 from = startOffset + scatter * (spread * START_POSITION_MAX_DISTANCE);
    const Float2 to = startOffset + XY(thrown) * (spread * EXPLODE_MAX_DISTANCE);
    // Bursts of more than 50 icons take longer, in step with their wider spread; smaller ones are
    // not shortened.
    const float duration = pace * std::max(spread, 1.0f);

    const UIElement icon = UIElement::Create(m_targetElement, FixedSize(ICON_SIZE), FixedSize(ICON_SIZE));
    icon.SetLayoutIgnorance(true);
    icon.SetLayerOffset(static_cast<int>(nearness * DEPTH_LAYERS));
    icon.CreateGraphics<Image>().SetFrame(iconName);
    auto& transform = icon.CreateModifier<TransformModifier>();
    transform.SetOffset(from);

    const FlyParameters flight{.posDriver = CreateOffsetDriver(transform),
                               .scaleDriver = CreateScaleDriver(transform),
                               .rotDriver = CreateRotationDriver(transform),
                               .startOffset = to,
                               .explodeDirection = XY(thrown),
                               .randEndDir = randEndDir,
                               .delay = spread / DELAY_FACTOR_CONST * to.Magnitude()};
    // Collects the smallest delay of the icons, which `StartFlyingTween` subtracts so that the
    // first one leaves without a wait.
    m_shortestDelay = std::min(m_shortestDelay, flight.delay);

    Animation& animation = icon.CreateAnimation().Animation();
    animation.AddTween(0, duration, flight.posDriver, from, to, Ease::OUT_CUBIC);
    animation.AddTween(1, EXPLODE_SCALE_DURATION, flight.scaleDriver, scale * EXPLODE_START_SCALE, scale,
                       Ease::OUT_CUBIC);
    animation.AddTween(2, duration, flight.rotDriver, 0.0f, tilt, Ease::OUT_CUBIC);
    animation.AddActionCall(Bind(this, &FlyingResources::StartFlyingTween, icon, flight));
    animation.Play();
}

void FlyingResources::StartFlyingTween(UIElement icon, FlyParameters flight) {
    flight.rand0 = Random().Value();
    flight.rand1 = Random().Value();
    const float pace = Random().Value() * FLY_MOVE_DURATION_RAND + FLY_MOVE_DURATION_CONST;
    // Four times the distance takes twice as long: 250 away halves the pace, and 1000 away leaves
    // it as it is.
    const float duration = std::sqrt(flight.startOffset.Magnitude() / FULL_DURATION_DISTANCE) * pace;

    Animation& animation = icon.CreateAnimation().Animation();
    if (flight.delay > m_shortestDelay) animation.AddWait(flight.delay - m_shortestDelay);
    // Captures the flight by value, because the parameter is gone long before the tween ends.
    animation.AddTween01(0, duration, [flight](float progress) { flight.posDriver->Set(flight.OffsetAt(progress)); });
    animation.AddTween(0, DISAPPEAR_DURATION, flight.scaleDriver, Float2::Zero, Ease::OUT_CUBIC);
    animation.AddTween(1, duration, flight.scaleDriver, Float2::One * (m_endSize / ICON_SIZE));
    // The goal is an offset from the target's centre, not from where the icon landed, so the
    // scattered icons draw together as they shrink.
    animation.AddTween(1, DISAPPEAR_DURATION, flight.posDriver, Float2::Down * DISAPPEAR_DROP, Ease::OUT_CUBIC);
    animation.AddTween(2, duration, flight.rotDriver, 0.0f);
    animation.Play(Bind(this, &FlyingResources::EndFlight, icon));
}

void FlyingResources::EndFlight(UIElement icon) {
    App::AudioManager().PlaySound(m_claimSound);
    icon.Destroy();
    // Stays last, since it may release the effect, and no member may be used after that.
    EndPart();
}

void FlyingResources::EndPart() {
    if (--m_runningParts == 0) m_targetElement.Disown(this);
}

}  // namespace Tolvex
