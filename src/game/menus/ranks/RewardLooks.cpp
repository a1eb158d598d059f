#include "game/menus/ranks/RewardLooks.h"

#include "framework/app/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/meta/gacha/GachaData.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/shell/Game.h"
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
    if (locked) ShowLocked(*content);
    return content;
}

void ShowGacha(ZVButtonRewardContentUIA& content, const std::string& gachaId) {
    const GachaData* gacha = Game::GachaManager().GetGachaData(gachaId);
    if (!gacha) {
        Log::Error("Gacha data missing: " + gachaId);
        return;
    }
    content.ZVContentReward().SetParameterRewardImage(gacha->GetImage());
    content.ZVTextFloatingReward().SetParameterTextLocaId(gacha->GetName());
}

void ShowLocked(ZVButtonRewardContentUIA& content) {
    content.ZVContentReward().SetParameterColorTint(LOCKED_TINT);
    App::UI().SetGrayscaleMaterialToElement(content.ZVContentReward().BaseElement());
}

void PlaceHorizontally(UIElement element, float pivot, float alignment) {
    if (auto* ruler = element ? element.GetRulerH<Align>() : nullptr) ruler->SetPivotAndAlignment(pivot, alignment);
}

}  // namespace Scrimlands::RewardLooks
