#pragma once

#include "ui/elements/graphics/Graphics.h"

namespace Pravix {

/// Stretches a whole texture over its element, with a material of its own and without an atlas.
class RawImage : public Graphics {
public:
    /// Loads the texture of a resource path when it is first needed.
    void SetTexture(std::string texturePath);
    void SetTexture(Ptr<ITexture> texture);
    const std::string& GetTextureName() const { return m_texturePath; }
    ITexture* Texture() override { return m_texture.Get(); }

    /// Whether the texture's alpha counts. It does not at first.
    bool GetUseAlpha() const { return m_useAlpha; }
    void SetUseAlpha(bool useAlpha);

    Color GetColor() const override { return m_color; }
    void SetColor(Color color) override;
    float GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float otherAxleMinSize,
                       float otherAxleMaxSize) override;

protected:
    void OnDestroy() override;
    void OnPreRecalculate() override;
    void OnRecalculate() override;

private:
    void ReleaseMaterial();
    void UpdateMaterial();
    void UpdateTexture();

    Color m_color = Color::White;
    bool m_useAlpha = false;
    bool m_dirtyMaterial = true;
    bool m_dirtyTexturePath = false;
    std::string m_texturePath;
    Ptr<ITexture> m_texture;
};

}  // namespace Pravix
