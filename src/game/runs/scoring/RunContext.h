#pragma once

#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

class GhostRecorder;
class IPlayer;
class Spot;

/// What a run needs to know of the player and the track. A test or a tool supplies its own, to ride without a game.
class RunContext : public Object {
public:
    /// Where the rider starts and finishes.
    struct Course {
        float3 start;
        float3 end;
        /// Whether the rider must have landed for the run to finish.
        bool needsGroundContact = true;
    };

    /// The one that asks the game's managers.
    static Ptr<RunContext> OfGame();

    virtual Sport SelectedSport() const = 0;
    /// One of `TrickStats`, at the player's rank.
    virtual int GetStatScore(std::string_view statId) const = 0;
    /// What a trick is worth the first time in a run.
    virtual TrickScore GetTrickScore(const Trick& trick) const = 0;
    /// The quick tricks, default grinds or default vaults that the rider takes turns with.
    virtual Tricks GetRotation(TrickType type) const = 0;

    virtual Course GetCourse() = 0;
    /// The rider of a run, standing at a point: by default the sport's own.
    virtual Ptr<IPlayer> CreateRider(Sport sport, float3 position);
    /// The lane's air, vault or grind spot of an entity, or null.
    virtual const Spot* FindSpot(SpotType type, engine::Entity entity) const = 0;
    /// The `SpotIndex` of a spot's entity, or -1 for the null entity or one without it.
    virtual int SpotIndexOf(engine::Entity entity) const;

    virtual void RecordPlayerVisuals(GhostRecorder& recorder) const = 0;
    virtual void PlaySound(const std::string& path) = 0;
    /// Of a run that has reached the finish.
    virtual void StoreScore(int score) = 0;
    /// The run has finished or bailed, in this step, and its result is final. By default nothing keeps it.
    virtual void OnRunEnded(bool /*finished*/) {}
};

}  // namespace Scrimlands
