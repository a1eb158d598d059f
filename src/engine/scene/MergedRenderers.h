#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

/// Draws the renderers below its object as a few meshes in place of one for each part: the parts whose materials
/// differ at most in their colour become one skinned mesh, whose bones are the parts' bones and the rigid parts' own
/// objects, and whose vertices carry the colours. A figure of many parts so costs a draw or two in each pass. The parts
/// are merged again when one is switched on or off, or its mesh, material or layer changes; a change of opacity that
/// the parts share only changes the merged material.
class MergedRenderers : public Behaviour {
public:
    MergedRenderers();
    ~MergedRenderers() override;

    static constexpr std::string_view TYPE = "MergedRenderers";

    /// How many meshes it drew the last time.
    int MeshCount() const;

    /// Whether a renderer's mesh and material can be merged with others.
    static bool CanMerge(const Renderer& renderer);

protected:
    void OnDraw(DrawList& drawList) override;
    void OnDestroy() override;

private:
    struct Part;
    struct Group;

    void Collect();
    bool Changed() const;
    void Merge();
    void Release();

    std::vector<Part> m_parts;
    std::vector<Group> m_groups;
    std::vector<Part> m_found;
    std::vector<float4x4> m_skins;
};

}  // namespace engine
