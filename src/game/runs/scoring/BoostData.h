#pragma once

namespace Scrimlands {

/// The singleton in which a run notes what it has scored, for the riders to turn into speed while boost is enabled.
struct BoostData {
    bool boostEnabled = false;
    int boostTicks = 0;
    float boostStrength = 0;
    bool trickCompleted = false;
    bool comboScored = false;
    float comboScore = 0;
    bool grindScored = false;
    float grindScore = 0;
    bool manualScored = false;
    float manualScore = 0;
    bool slideScored = false;
    float slideScore = 0;
    bool vaultScored = false;
    float vaultScore = 0;
    bool frontFlipScored = false;
    float frontFlipScore = 0;
    bool backFlipScored = false;
    float backFlipScore = 0;
};

}  // namespace Scrimlands
