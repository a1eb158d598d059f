/*
 * Shows one season reward and lets the player claim it. The constructor fills in what stays fixed,
 * the text, image and icon taken from the gacha data, and then calls UpdateContent for what
 * changes. UpdateContent also runs after a claim, and reads the reward again by branch and
 * milestone, so the season manager stays the source of truth and m_reward is only the last known
 * copy.
 */
#include "game/meta/seasons/SeasonRewardEntryUI.h"

#include "framework/app/Log.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/shell/Game.h"
#include "ui/elements/controllers/Button.h"

namespace Scrimlands {

using ClaimState = ProgressionReward::ClaimState;

SeasonRewardEntryUI::SeasonRewardEntryUI(UIElement parent, std::string branch, int milestone,
                                         const ProgressionReward& reward)
    : BaseUI(parent), m_branch(std::move(branch)), m_milestone(milestone), m_reward(reward) {
    // Thrown before any text or image is set; the caller gets no entry for such a reward.
    if (reward.type != RewardType::GACHA) {
        throw NotSupportedError(fmt::format("Reward type: {}", static_cast<int>(reward.type)));
    }
    std::string text = "???";
    std::string image = "reward_gacha";
    std::string icon;
    if (const GachaData* gacha = Game::GachaManager().GetGachaData(reward.id); !gacha) {
        Log::Error("TODO: Gacha data missing " + reward.id);
    } else if (const BasicGachaItem* item = gacha->SingleFixedItem()) {
        // A gacha with a single fixed item is shown as that item, with its amount as text, such as
        // "250". Other gachas show their own name and image, and no icon.
        text = std::to_string(item->GetMinAmount());
        image = item->GetImage();
        icon = item->GetIcon().value_or("");
    } else {
        text = gacha->GetName();
        image = gacha->GetImage();
    }
    SeasonEntryUIA& entry = *UIA();
    entry.SetParameterRewardText(text);
    entry.SetParameterRewardImage(image);
    entry.SetParameterRewardIconVisible(!icon.empty());
    entry.SetParameterRewardIcon(icon);
    entry.SetAction("claim", Bind(this, &SeasonRewardEntryUI::OnClaim));
    UpdateContent();
}

void SeasonRewardEntryUI::OnClaim() {
    Game::PlaySound("/UI/os-claim");
    // The look changes in the callback, not on the press, so that UpdateContent reads the state
    // the claim has left behind.
    Game::SeasonManager().Claim(m_branch, m_milestone, Bind(this, [this] {
                                    UpdateContent();
                                    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
                                        overlay->UpdateSeasonButton();
                                    }
                                }));
}

// Touches the lock alone, and not for good: the next UpdateContent sets it again from the reward's
// unlocked flag.
void SeasonRewardEntryUI::SetLocked(bool locked) {
    if (UIA()) UIA()->SetParameterLocked(locked);
}

// Switches everything off first and lets the state turn on what it needs, so it can run any number
// of times and from any earlier look.
void SeasonRewardEntryUI::UpdateContent() {
    SeasonEntryUIA* entry = UIA();
    if (!entry) return;
    // If the manager no longer knows the reward, the last copy is painted.
    if (const ProgressionReward* current = Game::SeasonManager().GetReward(m_branch, m_milestone)) m_reward = *current;
    // The lock is separate from the claim state: a reward can be CLAIMABLE and still be drawn
    // locked.
    entry->SetParameterLocked(!m_reward.unlocked);
    entry->BaseElementController().SetEnabled(false);
    entry->SetParameterClaimed(false);
    entry->SetParameterClaim(false);
    // Off until a state asks for it: a paid entry that becomes claimable would keep the gold rim of a locked one.
    entry->SetParameterOutlineGradient(false);
    struct Look {
        Color arrow, background, outline, highlight, text;
    };
    Look look;
    // There is no default case, so a new claim state needs its own colours here.
    switch (m_reward.state) {
        case ClaimState::CLAIMABLE:
            entry->SetParameterClaim(true);
            entry->BaseElementController().SetEnabled(true);
            look = {"FFFFFF", "FFC600", "FFFFFF", "FFFFFF", "000000"};
            break;
        case ClaimState::CLAIMED:
            entry->SetParameterClaimed(true);
            look = {"121100", "595D5D", "121100", "1A1C1D", "FFFFFF"};
            break;
        case ClaimState::NONE:
            // An unclaimable reward looks different by branch: the paid one gets the gradient
            // outline and gold tones, the free one a plain light card.
            if (m_branch == SeasonManager::BRANCH_PAID) {
                entry->SetParameterOutlineGradient(true);
                look = {"FFE77B", "F59F32", "F59F32", "1A1C1D", "FFFFFF"};
            } else {
                look = {"121100", "E2E9E9", "121100", "1A1C1D", "FFFFFF"};
            }
            break;
    }
    entry->SetParameterArrowColor(look.arrow);
    entry->SetParameterBgColor(look.background);
    entry->SetParameterOutlineColor(look.outline);
    entry->SetParameterHighlightColor(look.highlight);
    entry->SetParameterTextColor(look.text);
}

}  // namespace Scrimlands
