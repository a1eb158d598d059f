#pragma once

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace Scrimlands {

struct CharacterVisualAsset;
struct VisualCosmeticSet;

/// Dressing a rig: each slot's models are children of its "rig_character/ZV_characters", switched on and given their
/// materials; the bike and the board are recoloured part by part.
namespace RiderAppearance {

/// Where the models hang, below the rig.
inline constexpr std::string_view CHARACTER = "rig_character";
inline constexpr std::string_view MODELS = "ZV_characters";
inline constexpr std::string_view BIKE = "prefab_BMX_01";
inline constexpr std::string_view BOARD = "prefab_skateboard_01";
inline constexpr std::string_view BIKE_MATERIALS = "RemoteAssets/Models/Bikes/";
inline constexpr std::string_view BOARD_MATERIALS = "RemoteAssets/Models/Skateboads/";
inline constexpr std::array<std::string_view, 10> BIKE_FRAME_PARTS{
    "frame",      "crank_left", "crank_right", "pedal_left", "pedal_right",
    "gear_front", "studs_back", "fork",        "handlebar",  "studs_front"};
inline constexpr std::array<std::string_view, 2> BIKE_WHEEL_PARTS{"bmx_wheel_front", "bmx_wheel_back"};
inline constexpr std::array<std::string_view, 3> BOARD_PARTS{"board", "wheels_back", "wheels_front"};

/// Depth first: each child in order, then that child's subtree. Null when nothing matches.
engine::SceneObject* FindChildFromHierarchy(engine::SceneObject& root, std::string_view name);

/// The models' parent of a rig, or null when the rig lacks it.
engine::SceneObject* FindModels(engine::SceneObject& rig);

/// Switches a slot's models on and gives them their material. Blend mode 1 shows every listed model with its first
/// blend shape at 0; 0 and 2 show only the first, 2 with the shape at 100.
void ChangeMaterial(engine::SceneObject& parent, const Ptr<engine::Material>& skinMaterial,
                    const CharacterVisualAsset& asset, const CharacterVisualAsset* colorAsset, bool useColor,
                    int blendMode, bool forceBlend);

/// Gives the bike's frame parts and wheel parts their materials; the names only go to the log.
void ChangeBikeMaterial(engine::SceneObject& bikeRoot, std::string_view frameName, std::string_view wheelsName,
                        const Ptr<engine::Material>& frameMaterial, const Ptr<engine::Material>& wheelMaterial,
                        const CharacterVisualAsset& equipmentAsset);
void ChangeBoardMaterial(engine::SceneObject& boardRoot, const Ptr<engine::Material>& material);

/// Sets the shader of every material of the skinned meshes below an object.
void AddShader(engine::SceneObject& object, const std::string& shader);

}  // namespace RiderAppearance

}  // namespace Scrimlands

namespace Scrimlands::RiderAppearance {

/// Switches the models of the character's slots on and gives them their materials: the first stages of dressing a
/// rider of any sport. Null when the rig has no models, which is then left as it is.
engine::SceneObject* DressCharacter(engine::SceneObject& rig, const VisualCosmeticSet* look);

}  // namespace Scrimlands::RiderAppearance
