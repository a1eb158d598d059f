#pragma once

namespace Scrimlands {

class WheeledPlayer;
struct PlayerSystemData;
struct PlayerSystemState;

/// What the tutorial triggers allow a BMX or skate rider in one step.
struct TutorialSpeedLimit {
    /// 0 when there is none.
    float speed = 0;
    bool limited = false;
};

/// The tutorial triggers' part of a BMX or skate rider's step: slow motion, lane changes and speed limits. A sport's
/// system runs it once per step, after reading the contacts. The game puts one into the entity world as a singleton;
/// without one, no tutorial trigger has any effect.
class WheeledTutorial : public Object {
public:
    virtual TutorialSpeedLimit Step(PlayerSystemData& data, WheeledPlayer& player) = 0;
    /// The rider bailed or finished: nothing of its tutorial may outlast the ride, slow motion least of all.
    virtual void EndOfRide(PlayerSystemState&) {}
};

}  // namespace Scrimlands
