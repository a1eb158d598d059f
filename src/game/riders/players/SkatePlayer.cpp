/*
 * Builds a skater from one compound body for the board, a rig, ragdolls for person and board, and
 * the rolling sound. The order in the constructor matters: Dress needs the rig, the board's
 * ragdoll takes the rig's bones, and LinkRider needs the entities made before it. Create also
 * stores the player on its own entity, where SkatePlayerSystem looks it up.
 */
#include "game/riders/players/SkatePlayer.h"

#include "engine/physics/colliders/CompoundCollider.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/PlayerUtils.h"

namespace Scrimlands {

namespace {

constexpr float DECK_RADIUS = 0.06f;
constexpr float DECK_HALF_LENGTH = 0.37f;
constexpr float3 DECK_PLACE{0, 0.11f, 0};
// The rear wheel mirrors x. A wheel reaches down to 0.135 - 0.162 = -0.027 and the deck to 0.11 -
// 0.06 = 0.05, so on flat ground the wheels touch first.
constexpr float2 FRONT_WHEEL{0.213f, 0.135f};

}  // namespace

Ptr<SkatePlayer> SkatePlayer::Create(float3 position, bool isGhost) {
    Log::Info(fmt::format("create skate player: {}", isGhost ? "True" : "False"));
    Ptr<SkatePlayer> player = New<SkatePlayer>(position, isGhost);
    Ecs::Entities().Add(player->PlayerEntity(), player);
    return player;
}

SkatePlayer::SkatePlayer(float3 position, bool isGhost) : WheeledPlayer(isGhost, 0) {
    const float3 raised = position + float3(0, WHEEL_RADIUS, 0);
    // The deck is two halves that meet at x = 0, so that a deck contact tells which end of the
    // board it is on.
    m_rear.deck = PlayerUtils::CreateCapsuleCollider(DECK_RADIUS, {-DECK_HALF_LENGTH, 0, 0}, {}, false);
    m_front.deck = PlayerUtils::CreateCapsuleCollider(DECK_RADIUS, {}, {DECK_HALF_LENGTH, 0, 0}, false);
    m_front.wheel = PlayerUtils::CreateWheelCollider(WHEEL_RADIUS);
    m_rear.wheel = PlayerUtils::CreateWheelCollider(WHEEL_RADIUS);
    const auto board = std::make_shared<engine::CompoundCollider>(
        std::vector<engine::CompoundCollider::Part>{{m_rear.deck, {.position = DECK_PLACE}},
                                                    {m_front.deck, {.position = DECK_PLACE}},
                                                    {m_front.wheel, {.position = {FRONT_WHEEL, 0}}},
                                                    {m_rear.wheel, {.position = {-FRONT_WHEEL.x, FRONT_WHEEL.y, 0}}}});
    CreateVehicle("skate", raised, board);

    SkateRigReferences& rig = CreateRig<SkateRigReferences>(std::string(RIG), {});
    // With no look given, the rider starts out dressed as the player has chosen.
    Dress();
    PrepareAnimator();

    engine::SceneObject& bones = *RigObject();
    if (engine::SceneObject* character = rig.character.Get()) {
        // Made where the board stands, the body's ragdoll would overlap the ground before it takes up its bones, and
        // any overlap of it is a bail.
        CreateCharacterRagdoll(RAGDOLL_PARKING, *character);
    }
    m_vehicleRagdollEntity = CreateRagdoll(std::string(BOARD_RAGDOLL), raised, bones);
    LinkRider({PlayerEntity(), CharacterRagdollEntity(), m_vehicleRagdollEntity});
    StartSounds(std::string(RUN_SOUND), std::string(RUN_SOUND_INSTANCE));
}

void SkatePlayer::Dress(const VisualCosmeticSet* look) {
    if (engine::SceneObject* rig = RigObject()) UpdateVisuals(*rig, References(), look);
}

}  // namespace Scrimlands
