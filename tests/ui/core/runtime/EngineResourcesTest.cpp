/*
 * Writes a folder of sound and damaged files, starts an engine on it and loads them by name
 * through the engine's resources. Each kind of resource must find its own files, and a damaged one
 * must give an empty result and a message instead of an exception.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "support/engine/LogCapture.h"
#include "support/engine/TestEngine.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/runtime/EngineResources.h"
#include "ui/fonts/model/BakedFont.h"

namespace Pravix {
namespace {

TEST(EngineResourcesTest, LoadsByKindAndSurvivesDamagedFiles) {
    const Testing::TempFolder content;
    const std::filesystem::path folder = content.Path() / "resources";
    engine::WriteTextFile(folder / "styles.tsp", "document");
    engine::WriteTextFile(folder / "broken.png", "not a picture");
    engine::WriteTextFile(folder / "broken.font", "not a font");
    // 3 * 2 pixels of 4 bytes make the 24 bytes.
    engine::Picture{{3, 2}, Bytes(24, 255)}.SavePng(folder / "plate.png");
    BakedFont font;
    font.face.pointSize = font.face.ascentLine = font.face.lineHeight = 10;
    font.atlasPadding = 1;
    font.atlasWidth = font.atlasHeight = 4;
    // One byte for each of the 4 * 4 pixels of the atlas.
    font.atlas.resize(16);
    font.glyphs = {{.index = 1}, {.index = 2}};
    font.characters = {{'a', 1}, {'b', 2}};
    engine::WriteFile(folder / "sans.font", WriteBakedFont(font));
    // The glyphs stay as they are, but 'a' now appears twice. The file can be read as such; its
    // content is what gets refused.
    font.characters = {{'a', 1}, {'a', 2}};
    engine::WriteFile(folder / "twice.font", WriteBakedFont(font));

    engine::EngineOptions options;
    options.contentFolder = content.Path();
    const Testing::TestEngine engine(options);
    const Testing::LogCapture log;
    const auto resources = New<EngineResources>();
    // The name is given without its extension and in another case than the file.
    EXPECT_EQ(resources->LoadDocument("Styles"), "document");
    const Ptr<ITexture> plate = resources->LoadTexture("plate");
    EXPECT_EQ(plate->Width(), 3);
    EXPECT_EQ(plate->EngineObject()->Wrap(), engine::WrapMode::CLAMP) << "a repeating edge draws a line on the border";
    EXPECT_EQ(resources->LoadLegacyFont("sans")->GetGlyph('b')->id, 2u);
    EXPECT_FALSE(resources->LoadLegacyFont("twice")) << "a character with two glyphs";
    // The file exists but is a picture, so it is not found as another kind.
    EXPECT_FALSE(resources->LoadDocument("plate"));
    EXPECT_FALSE(resources->LoadMaterial("plate"));
    EXPECT_FALSE(resources->LoadTexture("broken"));
    EXPECT_FALSE(resources->LoadLegacyFont("broken"));
    // One message for the picture and one for the font.
    EXPECT_EQ(log.Count("Failed to load broken"), 2);
}

}  // namespace
}  // namespace Pravix
