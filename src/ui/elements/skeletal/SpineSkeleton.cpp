/*
 * Draws an animated skeleton as a graphic of an element. Setters mostly store what is requested;
 * the Fetch methods then bring the skeleton, skin, tracks and texture frame in line with it,
 * loading the asset on first need. The update loop advances the animation and marks the mesh, and
 * OnRecalculate rebuilds it and fits it to the element. ClearData drops what was loaded but keeps
 * the requests, so that they apply again to the next skeleton.
 */
#include "ui/elements/skeletal/SpineSkeleton.h"

#include "engine/Engine.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/FrameSources.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/StaticTextureAtlas.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {

namespace {

constexpr std::string_view ATLAS_MISSING = "Atlas missing from Spine Skeleton";

/// Null for the root's default material.
const char* ShaderOf(BlendMode mode) {
    switch (mode) {
        case BlendMode::ADDITIVE: return "Pravix/UI-Additive";
        case BlendMode::MULTIPLY: return "Pravix/UI-Multiply";
        case BlendMode::SCREEN: return "Pravix/UI-Screen";
        default: return nullptr;
    }
}

template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& items) {
    std::vector<std::string> names;
    for (const Named& item : items) names.push_back(item.name);
    return names;
}

}  // namespace

void SpineSkeleton::SetAsset(std::string_view path) {
    if (path == m_assetName) return;
    m_assetName = path;
    // The asset is loaded later, by the next FetchAsset.
    MarkVerticesDirty();
}

void SpineSkeleton::SetSkin(std::string_view name) {
    if (name == m_skinName) return;
    m_skinName = name;
    FetchSkin();
}

void SpineSkeleton::SetTrack(size_t track, std::string_view name) {
    // The index is used as it is, so it must be below the size of m_tracks.
    if (name == m_tracks[track].requested) return;
    m_tracks[track].requested = name;
    FetchAnimation();
}

void SpineSkeleton::SetFitting(Float2& setting, Float2 value) {
    // A new fitting changes only the scale and offset of the mesh, so the skeleton's triangles
    // need no rebuild.
    if (std::exchange(setting, value) != value) MarkVerticesDirty();
}

void SpineSkeleton::SetColor(Color color) {
    if (std::exchange(m_color, color) != color && !UseGradient()) MarkVertexDataDirty();
}

void SpineSkeleton::SetBlendMode(BlendMode mode) {
    // The material itself is exchanged in OnPreRecalculate.
    if (std::exchange(m_blendMode, mode) != mode) m_dirtyMaterial = true;
}

engine::Bone* SpineSkeleton::GetBone(std::string_view name) {
    // May load the asset. The bone belongs to the present skeleton, so a caller should not keep
    // the pointer past a change of asset.
    return FetchAsset() ? m_skeleton->FindBone(name) : nullptr;
}

std::vector<std::string> SpineSkeleton::GetAnimationNames() {
    return FetchAsset() ? NamesOf(m_skeleton->Data().animations) : std::vector<std::string>();
}

std::vector<std::string> SpineSkeleton::GetSkinNames() {
    return FetchAsset() ? NamesOf(m_skeleton->Data().skins) : std::vector<std::string>();
}

std::vector<std::string> SpineSkeleton::GetBoneNames() {
    return FetchAsset() ? NamesOf(m_skeleton->Data().bones) : std::vector<std::string>();
}

Float2 SpineSkeleton::LayoutPosition(const engine::Bone& bone) const {
    // The same fitting as the mesh uses, so that the answer agrees with what is drawn.
    const Fitting fitting = Fit();
    return fitting.offset + Float2(bone.WorldPosition().x, bone.WorldPosition().y) * fitting.scale;
}

SpineSkeleton::Fitting SpineSkeleton::Fit() const {
    const Float2 room = Element().Size();
    // The smaller ratio lets the whole picture fit: 400 by 400 in a room of 200 by 100 gets
    // min(0.5, 0.25) = 0.25. A picture without area gets 0, which avoids a division by zero.
    const float scale = m_size.x > 0 && m_size.y > 0 ? std::min(room.x / m_size.x, room.y / m_size.y) : 0;
    // In that example, with the element at the origin, an alignment and pivot of 0.5 and an asset
    // pivot of 0, x starts at 100 + 100 * (0 - 0.5) = 50, so the picture is centred.
    return {scale, Element().Position() + room * m_alignment + m_size * scale * (m_assetPivot - m_pivot)};
}

void SpineSkeleton::ForceUpdate() {
    // The flag makes OnRecalculate build the triangles anew; marking the vertices alone would only
    // fit the old ones again.
    m_dirtyMesh = true;
    MarkVerticesDirty();
}

float SpineSkeleton::GraphicsSize(Axle, bool, float, float) {
    D::Todo();
    return 0;
}

ITexture* SpineSkeleton::Texture() {
    return m_frame ? m_frame->Texture() : nullptr;
}

void SpineSkeleton::OnInitialize() {
    static bool cycleTurnCounter = false;
    // The value flips with each skeleton made, so that those updating at half frequency are spread
    // over both turns.
    m_cycleTurn = cycleTurnCounter = !cycleTurnCounter;
    SetMeshData(&m_meshGenerator.MeshData());
    StartLoop();
    ForceUpdate();
}

void SpineSkeleton::OnDestroy() {
    Graphics::OnDestroy();
    ReleaseMaterial();
    ClearData();
    TryToDestroy(m_updateLoop);
}

void SpineSkeleton::OnPreRecalculate() {
    if (!std::exchange(m_dirtyMaterial, false)) return;
    // Also right for a mode without a shader of its own: it leaves no custom material, and the
    // root's default applies.
    ReleaseMaterial();
    if (const char* shader = ShaderOf(m_blendMode)) {
        m_materialOwner = &Core()->UI();
        SetCustomMaterial(m_materialOwner->CreateMaterial(shader));
    }
}

void SpineSkeleton::ReleaseMaterial() {
    // Goes back to the system that created it, and before the pointer is cleared below. Without an
    // owner there is nothing to give back.
    if (m_materialOwner) m_materialOwner->ReleaseMaterial(GetCustomMaterial());
    m_materialOwner.Reset();
    SetCustomMaterial(nullptr);
}

void SpineSkeleton::OnRecalculate() {
    SpineMeshData& mesh = m_meshGenerator.MeshData();
    mesh.SetRoot(Element().Root());
    // The order matters: FetchFrame reads the texture's name from the skeleton that FetchAsset
    // loads.
    mesh.SetVisible(FetchAsset() && FetchFrame());
    if (!mesh.IsVisible()) return;
    // Tried again here, since there may have been no core when the element was initialized.
    StartLoop();

    const Color color = ToFinalColor(m_color);
    const engine::float4 tint = glm::clamp(engine::float4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    // The flag is read first so that it is cleared in either case. The tint is compared as well,
    // because the final color can change without the flag being raised.
    if (std::exchange(m_dirtyMesh, false) || tint != m_skeleton->Color()) {
        m_skeleton->UpdateWorldTransform();
        m_skeleton->SetColor(tint);
        if (m_meshGenerator.Build(*m_skeleton)) mesh.ForceUpdate();
    }

    const Fitting fitting = Fit();
    mesh.SetScaleAndOffset(fitting.scale, fitting.offset);
    MarkVerticesDirty();
}

bool SpineSkeleton::FetchAsset() {
    // After a failed load there is no skeleton, so the next call tries again.
    if (m_skeleton && m_currentAssetName == m_assetName) return true;
    ClearData();
    if (m_assetName.empty() || IsDestroyed()) return false;

    auto data = engine::SkeletonData::Load(engine::Engine::Current().Resources(), m_assetName);
    if (!data) {
        // Silent: nothing is logged, and the name goes only to the list of missing content that the tools check.
        if (Core()) Core()->Resources().ReportMissing(MissingResource::Kind::PICTURE, m_assetName);
        return false;
    }
    if (data->texture.empty()) {
        D::E(ATLAS_MISSING, m_assetName);
        return false;
    }

    m_currentAssetName = m_assetName;
    m_skeleton = std::make_shared<engine::Skeleton>(std::move(data));
    m_animationState = std::make_shared<engine::SkeletonAnimationState>();
    m_skippedTime = 0;
    m_updateMode = engine::SkeletonUpdateMode::FULL_UPDATE;
    // The skin goes first: it returns the slots to their setup pose, which would undo the pose
    // that FetchAnimation applies.
    FetchSkin();
    FetchAnimation();
    return true;
}

void SpineSkeleton::ClearData() {
    ReleaseFrame();
    m_skeleton.reset();
    m_animationState.reset();
    // With the current names forgotten, FetchSkin and FetchAnimation apply the requested ones to
    // the next skeleton.
    m_currentSkinName.reset();
    for (Track& track : m_tracks) track.current.clear();
}

// Apart from the skeleton's own load, since only an element in a root has an atlas.
bool SpineSkeleton::FetchFrame() {
    if (Texture()) return true;
    ReleaseFrame();

    TextureAtlas& atlas = Core()->UI().GetTextureAtlas(Element().TextureAtlasId());
    const sID<Frame> id(m_useTextureAtlas ? m_assetName + "0" : m_assetName);
    // A frame that is already in the atlas under this id is shared rather than packed again.
    if (m_useTextureAtlas) m_frame = atlas.FindFrame(id);
    if (!m_frame) {
        const Ptr<ITexture> texture = Core()->Resources().LoadTexture(m_skeleton->Data().texture);
        if (!texture) {
            D::E(ATLAS_MISSING, m_assetName);
            return false;
        }
        if (m_useTextureAtlas) {
            // At least one pixel remains: 3 * 0.25 is cut to 0 and raised to 1.
            const auto scaled = [&](int size) { return std::max(1, static_cast<int>(size * m_textureSizeMultiplier)); };
            m_frame = &atlas.Pack(id, std::make_shared<SourceTexture>(texture),
                                  Int2(scaled(texture->Width()), scaled(texture->Height())));
        } else {
            m_privateAtlas = New<StaticTextureAtlas>(m_assetName);
            m_frame =
                m_privateAtlas->CreatePage(texture).DefineFrame(id, 0, 0, texture->Width(), texture->Height(), false);
        }
    }
    // Balanced by RemoveReference in ReleaseFrame.
    m_frame->AddReference();

    const Bounds& uv = m_frame->UV();
    const Float2 extent(uv.right - uv.left, uv.top - uv.bottom);
    const bool rotated = m_frame->Rotated();
    // SetUVParameters wants the upright scale, so a turned frame that takes 0.1 by 0.2 of the page
    // is passed as 0.2 by 0.1.
    m_meshGenerator.MeshData().SetUVParameters(rotated ? Float2(extent.y, extent.x) : extent, {uv.left, uv.bottom},
                                               rotated);
    return true;
}

void SpineSkeleton::ReleaseFrame() {
    // The reference is given back while the private atlas that may hold the frame still exists.
    if (m_frame) m_frame->RemoveReference();
    m_frame.Reset();
    m_privateAtlas.Reset();
}

void SpineSkeleton::FetchSkin() {
    // An empty request is content with whatever skin is already on.
    if (!m_skeleton || (m_currentSkinName && (m_skinName.empty() || m_skinName == m_currentSkinName))) return;

    const std::vector<engine::Skin>& skins = m_skeleton->Data().skins;
    if (skins.empty()) return;
    const engine::Skin* skin = m_skeleton->Data().FindSkin(m_skinName);
    // A name that isn't found falls back to the second skin, or to the first if it is the only
    // one.
    m_skeleton->SetSkin(skin ? skin : &skins[skins.size() > 1 ? 1 : 0]);
    m_skeleton->SetSlotsToSetupPose();
    // Records the request even after a fallback, so that an unknown name isn't looked up again.
    m_currentSkinName = m_skinName;
    ForceUpdate();
}

void SpineSkeleton::FetchAnimation() {
    if (!m_skeleton) return;
    for (size_t index = 0; index < m_tracks.size(); ++index) {
        Track& track = m_tracks[index];
        // A track whose request is unchanged keeps playing from where it is.
        if (std::exchange(track.current, track.requested) == track.requested) continue;
        if (const engine::SkeletonAnimation* animation = m_skeleton->Data().FindAnimation(track.requested)) {
            m_animationState->SetAnimation(index, *animation, m_loopAnimation);
        } else {
            m_animationState->ClearTrack(index);
        }
    }
    // Needed besides Advance, which returns before marking anything while the animation is paused.
    // The step of zero seconds shows the new pose at once.
    ForceUpdate();
    Advance(0);
}

void SpineSkeleton::StartLoop() {
    if (!m_updateLoop && PravixCore::Current()) m_updateLoop = New<UpdateLoop>(Bind(this, &SpineSkeleton::OnUpdate));
}

void SpineSkeleton::OnUpdate() {
    const PravixCore* core = Core();
    if (!core || !m_playAnimation) return;
    const float seconds = m_unscaledDeltaTime ? core->DeltaTimeUnscaled() : core->DeltaTime();
    if (m_updateFrequency == UpdateFrequency::HALF && core->CycleTurn() == m_cycleTurn) {
        // The time is kept for the next turn: after a skipped 0.016 seconds, another 0.016
        // advances the animation by 0.032.
        m_skippedTime = seconds;
    } else {
        Advance(std::exchange(m_skippedTime, 0) + seconds);
    }
}

void SpineSkeleton::Advance(float seconds) {
    // No time is counted in these cases, so the animation later goes on from where it stopped.
    if (!m_skeleton || !m_playAnimation || m_updateMode == engine::SkeletonUpdateMode::NOTHING) return;
    ForceUpdate();

    // A listener to the animation's events may change the asset, or destroy the element.
    const auto skeleton = m_skeleton;
    // From here on only the local copies are used, which keep both objects alive even if a
    // listener makes ClearData reset the members.
    const auto state = m_animationState;
    state->Update(seconds * m_animationSpeed);
    if (m_updateMode == engine::SkeletonUpdateMode::ONLY_EVENT_TIMELINES) {
        state->ApplyEventTimelinesOnly();
    } else {
        state->Apply(*skeleton);
    }
}

}  // namespace Pravix
