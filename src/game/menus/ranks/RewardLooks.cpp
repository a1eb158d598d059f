/*
 * Gives the progression popups one shared way to draw a reward and to slide between two screens.
 * Build makes a reward with a placeholder name, and ShowGacha then replaces picture and name if
 * the gacha is known, so the two are called in that order. The functions keep no state of their
 * own and work on the elements handed to them.
 */
#include "game/menus/ranks/RewardLooks.h"

#include "framework/app/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/meta/gacha/GachaData.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/shell/Game.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/assemblies/UIAssembly.h"
#include "ui/elements/layout/Rulers.h"

namespace Scrimlands::RewardLooks {

Ptr<ZVButtonRewardContentUIA> Build(UIElement parent, bool claimed, bool locked) {
    auto content = New<ZVButtonRewardContentUIA>(parent);
    content->SetParameterClaimed(claimed);
    content->SetParameterLocked(locked);
    content->ZVTokenCost().BaseElement().SetActivity(false);
    content->ZVTextRarity().BaseElement().SetActivity(false);
    content->ZVTextStyle().BaseElement().SetActivity(false);
    content->ZVTextFloatingReward().SetParameterTextLocaId(PLACEHOLDER_NAME);
    // Applied after the locked parameter, so callers get the flag and the grey look together.
    if (locked) ShowLocked(*content);
    return content;
}

void ShowGacha(ZVButtonRewardContentUIA& content, const std::string& gachaId) {
    const GachaData* gacha = Game::GachaManager().GetGachaData(gachaId);
    // Returns before anything is changed, which leaves the placeholder name and the present
    // picture in place.
    if (!gacha) {
        Log::Error("Gacha data missing: " + gachaId);
        return;
    }
    content.ZVContentReward().SetParameterRewardImage(gacha->GetImage());
    // The name comes localised: read once more as a text id, a box named "Tabletop" would show the trick's "TABLETOP".
    content.ZVTextFloatingReward().SetParameterTextLocaId("");
    content.ZVTextFloatingReward().SetParameterTextString(gacha->GetName());
}

void ShowLocked(ZVButtonRewardContentUIA& content) {
    content.ZVContentReward().SetParameterColorTint(LOCKED_TINT);
    App::UI().SetGrayscaleMaterialToElement(content.ZVContentReward().BaseElement());
}

void PlaceHorizontally(UIElement element, float pivot, float alignment) {
    // An empty element, or one without a horizontal Align ruler, is left as it is.
    if (auto* ruler = element ? element.GetRulerH<Align>() : nullptr) ruler->SetPivotAndAlignment(pivot, alignment);
}

void SlideBackToPath(UIElement host, float seconds, Weak<UIAssembly> path, Weak<UIAssembly> risen, Action done) {
    ElementAnimation& slide = host.CreateAnimation();
    // The layouts are captured weakly and tested at each step, so one that is destroyed during the
    // slide is skipped while the other moves on.
    slide.Animation().AddTween01(0, seconds, [path, risen](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // At t = 0 the path's left edge (pivot 0) lies on the container's right edge (alignment
        // 1), just out of view. At t = 0.5 the values are 0.25 and 0.75, and at t = 1 both are
        // 0.5, which centres it. The risen screen runs from 0.5 and 0.5 to pivot 1 on alignment 0,
        // just past the left edge.
        if (path) PlaceHorizontally(path->BaseElement(), t / 2, 1 - t / 2);
        if (risen) PlaceHorizontally(risen->BaseElement(), 0.5f + t / 2, 0.5f - t / 2);
    });
    slide.Animation().Play([host, &slide, done = std::move(done)] {
        host.DestroyAnimation(slide);
        if (done) done();
    });
}

}  // namespace Scrimlands::RewardLooks
