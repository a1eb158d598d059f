#pragma once

#include "framework/services/progression/Progression.h"
#include "game/layouts/seasons/path/SeasonPathParts.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

/// One reward on a path of the season screen: what it gives, and whether it can be claimed, is claimed or is locked.
class SeasonRewardEntryUI : public BaseUI<SeasonEntryUIA> {
public:
    SeasonRewardEntryUI(UIElement parent, std::string branch, int milestone, const ProgressionReward& reward);

    const std::string& Branch() const { return m_branch; }
    int Milestone() const { return m_milestone; }
    /// Reads the reward's state afresh from the season track.
    void UpdateContent();
    /// Unlocks the look of a claimable reward, as the premium pass does.
    void SetLocked(bool locked);

private:
    void OnClaim();

    std::string m_branch;
    int m_milestone;
    ProgressionReward m_reward;
};

}  // namespace Scrimlands
