#pragma once

#include "support/ui/UITestContext.h"
#include "ui/fonts/model/BakedFont.h"

namespace Testing {

/// Resources that are made up on the spot, so that a test needs no content.
///
/// - "WxH", such as "200x100", is a picture of that size in four quarters: red at the bottom left, then clockwise
///   green, blue and white.
/// - "Arial" and "boxes" are a font for ASCII whose glyphs are boxes. In ems, it has an ascent of 0.8, a line height
///   of 1.2 and an advance of 0.5, and a box is 0.4 wide and 0.6 high.
class TestResources final : public Kandrel::Object, public Pravix::IResourceProvider {
public:
    /// The options of a UI that has these resources alone, and atlas pages of the given size.
    static UITestContext::Options Options(int pageSize = 1024);
    static Pravix::BakedFont BoxFont(std::string name);

    std::string Identifier() const override { return "resources"; }
    std::optional<std::string> LoadDocument(const std::string&) override { return {}; }
    Kandrel::Ptr<Pravix::ITexture> LoadTexture(const std::string& path) override;
    Kandrel::Ptr<Pravix::IMaterial> LoadMaterial(const std::string&) override { return {}; }
    Kandrel::Ptr<Pravix::FontData> LoadFontData(const std::string&) override { return {}; }
    Kandrel::Ptr<Pravix::Font> LoadLegacyFont(const std::string& path) override;
    void RegisterResources(Pravix::PravixCore&) override {}
};

}  // namespace Testing
