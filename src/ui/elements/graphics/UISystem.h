#pragma once

#include "foundation/math/Float2.h"
#include "ui/core/resources/TextureAtlasSettings.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class Frame;
class ICamera;
class IDebugDraw;
class IMaterial;
class IRenderer;
class IRenderTexture;
class PravixCore;
class TextureAtlas;
class UIRoot;
struct PravixBuilder;

/// The graphics half of a core: its roots, atlases and materials, and the registers through which elements are found.
class UISystem : public Object {
public:
    static constexpr int DEBUG_POINTER_RESOLUTION = 32;

    UISystem(PravixCore& core, const PravixBuilder& builder);

    bool IsDestroyed() const override { return m_destroyed; }
    void Destroy();

    /// A root that draws to the screen, a camera or a texture.
    Ptr<UIRoot> CreateRoot();
    Ptr<UIRoot> CreateRoot(Ptr<ICamera> renderTarget);
    Ptr<UIRoot> CreateRoot(Ptr<IRenderTexture> renderTarget);
    void AddRoot(Ptr<UIRoot> root) { m_roots.push_back(std::move(root)); }
    void RemoveRoot(const UIRoot& root);
    const std::vector<Ptr<UIRoot>>& Roots() const { return m_roots; }
    void EnableShaderFeature(const std::string& shaderFeature);
    void DisableShaderFeature(const std::string& shaderFeature);

    /// Makes a material and counts a reference on it.
    Ptr<IMaterial> CreateMaterial(const std::string& shader);
    void ReferenseMaterial(IMaterial* material);
    void ReleaseMaterial(IMaterial* material);
    int MaterialReferenceCount(IMaterial* material) const;

    /// Null, with an error, when the id is taken. Without settings it gets those of the default atlas.
    Ptr<TextureAtlas> CreateTextureAtlas(sID<TextureAtlas> id, std::optional<TextureAtlasSettings> settings = {});
    Ptr<TextureAtlas> CreateTextureAtlas(std::string_view name, std::optional<TextureAtlasSettings> settings = {});
    void DestroyTextureAtlas(TextureAtlas& atlas);
    bool HasTextureAtlas(sID<TextureAtlas> id) const { return FindTextureAtlas(id) != nullptr; }
    TextureAtlas* FindTextureAtlas(sID<TextureAtlas> id) const;

    /// The default atlas when the id is unknown.
    TextureAtlas& GetTextureAtlas(sID<TextureAtlas> id) const;
    TextureAtlas& GetTextureAtlas(int index) const { return *m_textureAtlases.at(index); }
    TextureAtlas& DefaultTextureAtlas() const { return GetTextureAtlas(0); }
    const std::vector<Ptr<TextureAtlas>>& TextureAtlases() const { return m_textureAtlases; }
    std::vector<sID<TextureAtlas>> TextureAtlasIds() const;

    /// The frame, loaded and packed if need be; the atlas' default frame, with an error, when there is no such picture.
    Frame& GetFrame(TextureAtlas& atlas, sID<Frame> frameId);
    Frame& GetFrame(sID<TextureAtlas> atlasId, std::string_view path);
    Frame& GetFrame(std::string_view path);

    /// Load pictures into the default atlas ahead of their use.
    void PackFrame(std::string_view path) { GetFrame(path); }
    void PackFrames(std::span<const std::string> paths);

    /// Identifiers are unique and tags shared. Both ignore case.
    bool RegisterElementIdentifier(std::string_view identifier, UIElement element);
    void UnregisterElementIdentifier(std::string_view identifier, UIElement element);
    void RegisterElementTag(std::string_view tag, UIElement element);
    void UnregisterElementTag(std::string_view tag, UIElement element);
    UIElement FindElement(std::string_view identifier) const;
    std::vector<UIElement> FindElements(std::string_view tag) const;

    void RecoverTextureAtlases();
    void MarkDirty();
    void Update();
    void Draw();

    /// Publishes the screen's safe margins to the core's configuration.
    void UpdateConfigs();
    Event<> OnConfigsUpdated;

    /// Draws two circles round the pointer, if both switches are on.
    void DrawDebug();
    bool EnableDebugDraw() const { return m_enableDebugDraw; }
    void SetEnableDebugDraw(bool enable) { m_enableDebugDraw = enable; }
    bool EnablePointerDebugDraw() const { return m_enablePointerDebugDraw; }
    void SetEnablePointerDebugDraw(bool enable) { m_enablePointerDebugDraw = enable; }

    /// Fills `points` with the end points of the `resolution` segments of a circle.
    static void CircleLines(std::span<Float2> points, Float2 center, float radius, int resolution);

private:
    Ptr<UIRoot> CreateRootWith(Ptr<IRenderer> renderer);
    void DrawPointer();

    Weak<PravixCore> m_core;
    std::vector<Ptr<UIRoot>> m_roots;
    TextureAtlasSettings m_defaultTextureAtlasSettings;
    std::vector<Ptr<TextureAtlas>> m_textureAtlases;
    std::unordered_map<Ptr<IMaterial>, int> m_materials;
    std::unordered_map<std::string, UIElement> m_identifierRegister;
    std::unordered_map<std::string, std::vector<UIElement>> m_tagRegister;
    bool m_destroyed = false;

    Ptr<IDebugDraw> m_debugDraw;
    float m_pointerRadius;
    Float2 m_pointerPosition{};
    bool m_enableDebugDraw = false;
    bool m_enablePointerDebugDraw = false;
};

}  // namespace Pravix
