#pragma once

#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

/// A place on a lane where tricks are done, with the tricks that the player has put into its slots.
class Spot : public Object {
public:
    SpotType Type() const { return m_type; }
    TrickStyle Style() const { return m_style; }
    /// 2 when it has a style, else 1.
    float StyleMultiplier() const { return m_style == TrickStyle::NONE ? 1 : STYLED_MULTIPLIER; }
    /// In its lane, from the left.
    int Index() const { return m_index; }
    engine::Entity Entity() const { return m_entity; }
    Scrimlands::Sport Sport() const { return m_sport; }
    /// Of its block.
    const std::string& LevelId() const { return m_levelId; }

    /// In the world, as of the last `UpdatePosition`.
    float3 Position() const { return m_position; }
    void UpdatePosition();

    /// At least 1.
    int SlotCount() const { return int(m_tricks.size()); }
    /// One for each slot; none in an empty one.
    const Scrimlands::Tricks& Tricks() const { return m_tricks; }
    void SetTrick(int slot, Ptr<Trick> trick);
    /// The first slot that holds the trick, or -1.
    int HasTrick(const Ptr<Trick>& trick) const;
    void RemoveTricks();
    /// Whether the trick is of the spot's kind and, on an air spot, of its style.
    virtual bool Fits(const Trick& trick) const = 0;

    /// With the slot.
    Event<Spot&, int> OnTrickChanged;

    static constexpr float STYLED_MULTIPLIER = 2;

protected:
    /// The entity has `SpotData`, whose type holds unless it is UNKNOWN. It is given a `SpotIndex`. Its sport is that
    /// of its block, or else `laneSport`.
    Spot(int index, engine::Entity entity, std::string levelId, SpotType spotType, Scrimlands::Sport laneSport);

private:
    int m_index;
    engine::Entity m_entity;
    std::string m_levelId;
    SpotType m_type;
    TrickStyle m_style;
    Scrimlands::Sport m_sport;
    float3 m_position;
    Scrimlands::Tricks m_tricks;
};

class AirSpot : public Spot {
public:
    AirSpot(int index, engine::Entity entity, std::string levelId, Scrimlands::Sport laneSport = Sport::NONE);

    /// The seconds that it leaves for tricks.
    float AirTime() const;
    /// That time in half-second clocks, 1 to 9.
    int GetClockCount() const;
    bool Fits(const Trick& trick) const override { return trick.IsAirTrick() && trick.style == Style(); }

private:
    AirSpotData m_data;
};

class GrindSpot : public Spot {
public:
    GrindSpot(int index, engine::Entity entity, std::string levelId, Scrimlands::Sport laneSport = Sport::NONE);

    Scrimlands::GrindType GrindType() const { return m_data.type; }
    bool Fits(const Trick& trick) const override { return trick.IsGrindTrick(); }

private:
    GrindSpotData m_data;
};

class VaultSpot : public Spot {
public:
    VaultSpot(int index, engine::Entity entity, std::string levelId, Scrimlands::Sport laneSport = Sport::NONE)
        : Spot(index, entity, std::move(levelId), SpotType::VAULT, laneSport) {}

    bool Fits(const Trick& trick) const override { return trick.IsVaultTrick(); }
};

}  // namespace Scrimlands
