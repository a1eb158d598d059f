#pragma once

#include "game/layouts/run/Floaters.h"
#include "game/layouts/run/TrickCardIngameUIA.h"
#include "game/menus/BaseUI.h"
#include "ui/core/animation/Driver.h"

namespace Scrimlands {

class GameplayRun;
class Spot;
class Trick;

/// One small card of a trick, in a wrapper that can collapse. Also shown by the reward popups.
class TrickCardIngameUI : public Object {
public:
    TrickCardIngameUI(const Trick& trick, bool styleMatch, UIElement parent);

    TrickCardIngameUIA* UIA() const { return m_uia.Get(); }
    /// Null once destroyed.
    UIElement Container() const { return m_container; }

    /// Collapses and fades, then destroys itself.
    void Trigger();
    /// Destroys the wrapper with the card in it.
    void Destroy();
    bool IsDestroyed() const override { return m_container.IsDestroyed(); }

    static constexpr float COLLAPSE_TIME = 0.16f;

private:
    UIElement m_container;
    Ptr<TrickCardIngameUIA> m_uia;
};

/// The cards of the tricks placed on a spot, hovering over it during a run. They fade in as the rider nears, glide
/// onto the rider once it reaches the spot, and collapse one by one as tricks start.
class SpotIngameUI : public BaseUI<SpotTricksIngameUIA> {
public:
    SpotIngameUI(Ptr<Scrimlands::Spot> spot, GameplayRun& gameplayRun, UIElement parent);

    Scrimlands::Spot& Spot() const { return *m_spot; }
    int SpotIndex() const;
    const std::vector<Ptr<TrickCardIngameUI>>& TrickCards() const { return m_trickCards; }
    int TriggeredTricks() const { return m_triggeredTricks; }
    bool IsFollowingPlayer() const { return m_followPlayerTime > 0; }

    /// Fades the view by the rider's distance from the spot.
    void UpdateOpacity(float3 playerPosition);
    /// The opacity at a distance from the spot while not following.
    static float OpacityAt(float distance);
    /// From now on the cards glide onto the rider.
    void FollowPlayer();
    /// Collapses the next card.
    void TriggerTrick();

    /// The world point over which the cards hang, and its screen point.
    float3 WorldPosition() const;
    Float2 GetPosition() const;

    static constexpr float NEAR_DISTANCE = 4;
    static constexpr float FADE_DISTANCE = 12;
    static constexpr float FOLLOW_TIME = 1;

private:
    Ptr<Scrimlands::Spot> m_spot;
    std::vector<Ptr<TrickCardIngameUI>> m_trickCards;
    Weak<GameplayRun> m_gameplayRun;
    float3 m_spotPosition{};
    double m_followPlayerTime = 0;
    int m_triggeredTricks = 0;
};

/// One name in the HUD's list of a combo's tricks, or a grey "+" between two.
class TrickNameIngameUI : public BaseUI<TrickNameIngameUIA> {
public:
    TrickNameIngameUI(UIElement parent, const std::string& name, bool gray);

    /// Pops in.
    void Show();
    /// Flashes green, then turns grey.
    void Complete();

    static constexpr char GRAY[] = "#cccccc";

private:
    Ptr<Pravix::Driver<Float2>> m_nameScaleDriver;
};

}  // namespace Scrimlands
