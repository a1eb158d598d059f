// The mentors' portraits as the art step draws them for the game.

#include <png.h>

#include "engine/files/Files.h"

namespace Content {
namespace {

std::filesystem::path Mentors() {
    return engine::ProgramPath().parent_path().parent_path() / "content/resources/images/mentors";
}

TEST(PortraitsTest, NoMentorsShirtLogoLiesWhereTheCardsWriteTheName) {
    // Every card writes the mentor's name over the bottom left of the portrait; the bolt on the shirt stays clear of
    // it, higher and to the right, so that the name is read on the plain shirt.
    int portraits = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Mentors())) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("_slanted.png")) continue;
        ++portraits;
        png_image image{.version = PNG_IMAGE_VERSION};
        ASSERT_TRUE(png_image_begin_read_from_file(&image, entry.path().c_str())) << name;
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << name;
        int white = 0;
        for (uint32_t y = image.height * 88 / 100; y < image.height; ++y) {
            for (uint32_t x = 0; x < image.width * 60 / 100; ++x) {
                const uint8_t* p = &pixels[(y * image.width + x) * 4];
                white += p[0] > 240 && p[1] > 240 && p[2] > 240 && p[3] > 200;
            }
        }
        EXPECT_EQ(white, 0) << name;
    }
    EXPECT_EQ(portraits, 12);
}

}  // namespace
}  // namespace Content
