/*
 * Turns the descriptions in a block's templates into entity components. RegisterLevelBehaviours
 * ties each type name to a behaviour; for spots and tutorial triggers, Load fills the behaviour's
 * description from the archive and Bake then adds components made from it. Tags carry no
 * description and rely on TagBaker alone.
 */
#include "game/runs/level/SpotAuthoring.h"

#include "engine/scene/Baker.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Archive.h"
#include "framework/app/entities/Authoring.h"

namespace Scrimlands {

namespace {

/// The longest id of a tutorial trigger, in bytes.
constexpr size_t FTUE_ID_BYTES = 61;

class SpotAuthoring : public engine::Behaviour {
public:
    void Load(engine::Archive& archive) override { m_description.Serialize(archive); }

    void Bake(engine::Baker& baker) override {
        baker.Add(SpotData{m_description.type, m_description.style, m_description.slotCount});
        // The type decides which one component joins SpotData. AirSpot and GrindSpot read theirs
        // when constructed, so an entity without it cannot back them. UNKNOWN, START and GOAL get
        // SpotData alone.
        switch (m_description.type) {
            case SpotType::AIR: baker.Add(AirSpotData{m_description.airTime}); break;
            case SpotType::GRIND: baker.Add(GrindSpotData{m_description.grindType}); break;
            case SpotType::VAULT: baker.Add(VaultSpotData{}); break;
            default: break;
        }
    }

private:
    SpotDescription m_description;
};

class FtueTriggerAuthoring : public engine::Behaviour {
public:
    void Load(engine::Archive& archive) override { m_description.Serialize(archive); }
    // A longer id is cut without notice: of 70 bytes the first 61 remain, so ids must differ
    // within those.
    void Bake(engine::Baker& baker) override { baker.Add(FtueTriggerData{m_description.id.substr(0, FTUE_ID_BYTES)}); }

private:
    FtueTriggerDescription m_description;
};

// Each tag has a class of its own so that it can be registered under its own name.
class GrindTagAuthoring : public TagBaker<GrindTag> {};
class LevelStartTagAuthoring : public TagBaker<LevelStartTag> {};
class LevelEndTagAuthoring : public TagBaker<LevelEndTag> {};
class LevelElectricWireTagAuthoring : public TagBaker<ElectricWireTag> {};
class FailTriggerTagAuthoring : public TagBaker<FailTriggerTag> {};

}  // namespace

void SpotDescription::Serialize(engine::Archive& archive) {
    // All five fields are archived whatever the type is; Bake ignores those that the type doesn't
    // use.
    archive("type", type)("style", style)("slotCount", slotCount)("airTime", airTime)("grindType", grindType);
}

void FtueTriggerDescription::Serialize(engine::Archive& archive) {
    archive("id", id);
}

void RegisterLevelBehaviours(engine::BehaviourRegistry& registry) {
    // These names must equal the ones that the templates pass to `object.Add`, which is why both
    // sides share the header's constants.
    registry.Register<SpotAuthoring>(SpotDescription::TYPE);
    registry.Register<FtueTriggerAuthoring>(FtueTriggerDescription::TYPE);
    registry.Register<GrindTagAuthoring>(GRIND_TAG_AUTHORING);
    registry.Register<LevelStartTagAuthoring>(LEVEL_START_TAG_AUTHORING);
    registry.Register<LevelEndTagAuthoring>(LEVEL_END_TAG_AUTHORING);
    registry.Register<LevelElectricWireTagAuthoring>(ELECTRIC_WIRE_TAG_AUTHORING);
    registry.Register<FailTriggerTagAuthoring>(FAIL_TRIGGER_TAG_AUTHORING);
}

}  // namespace Scrimlands
