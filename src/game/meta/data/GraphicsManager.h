#pragma once

#include "framework/app/Manager.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// Turns a sport or a rank into the path of its picture.
class GraphicsManager : public Manager {
public:
    /// "images/sportselection/sport_bmx" and its twins.
    std::string GetSportNameImage(Sport sport) const;
    /// "images/ranks/icon_rank_3" for rank 3.
    std::string GetRankRibbonImage(int rank) const;
    /// That of the sport's current rank.
    std::string GetRankRibbonImage(Sport sport) const;

protected:
    void OnDispose() override {}
};

}  // namespace Scrimlands
