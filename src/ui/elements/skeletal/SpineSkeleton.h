#pragma once

#include "engine/skeletal/Skeleton.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/skeletal/SpineMeshData.h"

namespace Pravix {

class Frame;
class StaticTextureAtlas;
class UISystem;
class UpdateLoop;

enum class BlendMode { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

/// At `HALF` a skeleton advances in every other frame, and skeletons made in a row take turns.
enum class UpdateFrequency { NORMAL, HALF };

/// Draws an animated 2D skeleton, fitted into its element. Two animations can play at once.
class SpineSkeleton final : public Graphics {
public:
    using BlendMode = Pravix::BlendMode;
    using UpdateFrequency = Pravix::UpdateFrequency;

    // What is shown. The asset is loaded when it is first drawn or asked about.

    const std::string& GetAssetName() const { return m_assetName; }
    void SetAsset(std::string_view path);
    /// An unknown skin gives the first one that is not the default.
    const std::string& GetSkinName() const { return m_skinName; }
    void SetSkin(std::string_view name);
    /// The animations of the two tracks. An empty or unknown name clears the track.
    const std::string& GetAnimationName() const { return m_tracks[0].requested; }
    void SetAnimation(std::string_view name) { SetTrack(0, name); }
    const std::string& GetAnimationName1() const { return m_tracks[1].requested; }
    void SetAnimation1(std::string_view name) { SetTrack(1, name); }

    // Fitting. Pivots are fractions of the fitted drawing, and the alignment is a fraction of the element.

    /// The size of the drawing in skeleton units.
    Float2 GetAssetSize() const { return m_size; }
    void SetAssetSize(Float2 size) { SetFitting(m_size, size); }
    /// Where in the drawing the skeleton's origin lies.
    Float2 GetAssetPivot() const { return m_assetPivot; }
    void SetAssetPivot(Float2 pivot) { SetFitting(m_assetPivot, pivot); }
    Float2 GetPivot() const { return m_pivot; }
    void SetPivot(Float2 pivot) { SetFitting(m_pivot, pivot); }
    Float2 GetAlignment() const { return m_alignment; }
    void SetAlignment(Float2 alignment) { SetFitting(m_alignment, alignment); }
    /// Stored, and nothing else reads it; a change redraws the skeleton.
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) {
        if (std::exchange(m_pixelsPerUnit, pixels) != pixels) MarkVerticesDirty();
    }

    // Playing

    bool GetPlayAnimation() const { return m_playAnimation; }
    void SetPlayAnimation(bool play) { m_playAnimation = play; }
    /// Holds for the animations that start from now on.
    bool GetLoopAnimation() const { return m_loopAnimation; }
    void SetLoopAnimation(bool loop) { m_loopAnimation = loop; }
    float GetAnimationSpeed() const { return m_animationSpeed; }
    void SetAnimationSpeed(float speed) { m_animationSpeed = speed; }
    UpdateFrequency GetUpdateFrequency() const { return m_updateFrequency; }
    void SetUpdateFrequency(UpdateFrequency frequency) { m_updateFrequency = frequency; }
    bool GetUnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    void SetUnscaledDeltaTime(bool unscaled) { m_unscaledDeltaTime = unscaled; }
    /// Each load puts it back to the full update.
    engine::SkeletonUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(engine::SkeletonUpdateMode mode) { m_updateMode = mode; }

    // Appearance

    Color GetColor() const override { return m_color; }
    void SetColor(Color color) override;
    BlendMode GetBlendMode() const { return m_blendMode; }
    void SetBlendMode(BlendMode mode);
    /// Whether the next load packs the texture into the element's atlas, and at what scale (0.5 to 1).
    bool GetUseTextureAtlas() const { return m_useTextureAtlas; }
    void SetUseTextureAtlas(bool use) { m_useTextureAtlas = use; }
    float GetTextureSizeMultiplier() const { return m_textureSizeMultiplier; }
    void SetTextureSizeMultiplier(float multiplier) { m_textureSizeMultiplier = std::clamp(multiplier, 0.5f, 1.f); }

    // The loaded skeleton. Each is null or empty when there is none, and good until the asset changes.

    const engine::SkeletonData* SkeletonDataAsset() const { return m_skeleton ? &m_skeleton->Data() : nullptr; }
    engine::Skeleton* Skeleton() const { return m_skeleton.get(); }
    engine::SkeletonAnimationState* AnimationState() const { return m_animationState.get(); }
    engine::Bone* GetBone(std::string_view name);
    std::vector<std::string> GetAnimationNames();
    std::vector<std::string> GetSkinNames();
    std::vector<std::string> GetBoneNames();

    Float2 LayoutPosition(const engine::Bone& bone) const;

    /// Has the pose worked out and drawn again, as is needed after moving a bone by hand.
    void ForceUpdate();

    /// A skeleton has no size of its own.
    float GraphicsSize(Axle, bool, float, float) override;
    ITexture* Texture() override;

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnPreRecalculate() override;
    void OnRecalculate() override;

private:
    struct Track {
        std::string requested;
        std::string current;
    };

    /// From skeleton units to the layout.
    struct Fitting {
        float scale;
        Float2 offset;
    };

    void SetFitting(Float2& setting, Float2 value);
    Fitting Fit() const;
    void SetTrack(size_t track, std::string_view name);

    /// Loads the requested asset if need be. False when there is no skeleton.
    bool FetchAsset();
    void ClearData();
    bool FetchFrame();
    void ReleaseFrame();
    void ReleaseMaterial();
    void FetchSkin();
    void FetchAnimation();

    void StartLoop();
    void OnUpdate();
    void Advance(float seconds);

    Color m_color = Color::White;
    std::string m_assetName;
    std::string m_currentAssetName;
    std::string m_skinName = "default";
    std::optional<std::string> m_currentSkinName;
    std::array<Track, engine::SkeletonAnimationState::TRACK_COUNT> m_tracks{{{"main", ""}, {}}};

    float m_pixelsPerUnit = 100;
    Float2 m_size{1, 1};
    Float2 m_assetPivot{0.5f, 0.5f};
    Float2 m_pivot{0.5f, 0.5f};
    Float2 m_alignment{0.5f, 0.5f};

    bool m_playAnimation = false;
    bool m_loopAnimation = true;
    bool m_unscaledDeltaTime = false;
    float m_animationSpeed = 1;
    UpdateFrequency m_updateFrequency = UpdateFrequency::NORMAL;
    engine::SkeletonUpdateMode m_updateMode = engine::SkeletonUpdateMode::FULL_UPDATE;
    Ptr<UpdateLoop> m_updateLoop;
    bool m_cycleTurn = false;  ///< The core's turn that it sits out at half rate.
    float m_skippedTime = 0;

    BlendMode m_blendMode = BlendMode::NORMAL;
    bool m_useTextureAtlas = true;
    float m_textureSizeMultiplier = 1;
    Ptr<Frame> m_frame;
    Ptr<StaticTextureAtlas> m_privateAtlas;
    Weak<UISystem> m_materialOwner;

    std::shared_ptr<engine::Skeleton> m_skeleton;
    std::shared_ptr<engine::SkeletonAnimationState> m_animationState;
    SpineMeshGenerator m_meshGenerator;
    bool m_dirtyMesh = false;
    bool m_dirtyMaterial = false;
};

}  // namespace Pravix
