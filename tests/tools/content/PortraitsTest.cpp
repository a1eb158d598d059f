// The mentors' portraits, the jam pictures, the run's hint marker and the offer cards' backdrop as the art step draws
// them for the game.

#include <cmath>
#include <map>

#include <png.h>

#include "engine/files/Files.h"

namespace Content {
namespace {

std::filesystem::path Images() {
    return engine::ProgramPath().parent_path().parent_path() / "content/resources/images";
}

struct Rgba {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(uint32_t x, uint32_t y) const { return &pixels[(y * width + x) * 4]; }
};

std::optional<Rgba> Read(const std::filesystem::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Rgba rgba{image.width, image.height, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr)) return std::nullopt;
    return rgba;
}

TEST(PortraitsTest, NoMentorsShirtLogoLiesWhereTheCardsWriteTheName) {
    // Every card writes the mentor's name over the bottom left of the portrait; the bolt on the shirt stays clear of
    // it, higher and to the right, so that the name is read on the plain shirt.
    int portraits = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Images() / "mentors")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("_slanted.png")) continue;
        ++portraits;
        const std::optional<Rgba> image = Read(entry.path());
        ASSERT_TRUE(image) << name;
        int white = 0;
        for (uint32_t y = image->height * 88 / 100; y < image->height; ++y) {
            for (uint32_t x = 0; x < image->width * 60 / 100; ++x) {
                const uint8_t* p = image->At(x, y);
                white += p[0] > 240 && p[1] > 240 && p[2] > 240 && p[3] > 200;
            }
        }
        EXPECT_EQ(white, 0) << name;
    }
    EXPECT_EQ(portraits, 12);
}

TEST(PortraitsTest, AMentorsActionPictureWearsTheHairOrHeadgearOfTheMentorsPortrait) {
    // The mentor's page shows the mentor riding. The player knows the mentor by the portrait's crown, the hair or what
    // is worn over it, so its colour is drawn on the rider's head too, not a helmet that every mentor of the sport
    // shares. The crown is the portrait's band above the brows, outlines left out.
    constexpr float LEFT = 46 / 128.0f, RIGHT = 82 / 128.0f, TOP = 14 / 128.0f, BOTTOM = 30 / 128.0f;
    constexpr uint32_t OUTLINE = 0x14161cff;
    constexpr int ENOUGH = 200;
    const auto colour = [](const uint8_t* pixel) {
        return uint32_t(pixel[0]) << 24 | uint32_t(pixel[1]) << 16 | uint32_t(pixel[2]) << 8 | pixel[3];
    };
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Images() / "mentors")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("_action.png")) continue;
        ++pictures;
        std::string portraitName = name;
        portraitName.replace(portraitName.find("_action"), 7, "_slanted");
        const std::optional<Rgba> action = Read(entry.path());
        const std::optional<Rgba> portrait = Read(entry.path().parent_path() / portraitName);
        ASSERT_TRUE(action && portrait) << name;

        std::map<uint32_t, int> crown;
        for (auto y = uint32_t(TOP * float(portrait->height)); y < uint32_t(BOTTOM * float(portrait->height)); ++y) {
            for (auto x = uint32_t(LEFT * float(portrait->width)); x < uint32_t(RIGHT * float(portrait->width)); ++x) {
                const uint32_t pixel = colour(portrait->At(x, y));
                if ((pixel & 0xff) == 0xff && pixel != OUTLINE) ++crown[pixel];
            }
        }
        ASSERT_FALSE(crown.empty()) << portraitName;
        const uint32_t worn = std::ranges::max_element(crown, {}, &std::pair<const uint32_t, int>::second)->first;
        int same = 0;
        for (uint32_t y = 0; y < action->height; ++y) {
            for (uint32_t x = 0; x < action->width; ++x) same += colour(action->At(x, y)) == worn;
        }
        EXPECT_GT(same, ENOUGH) << name << fmt::format(": the portrait's crown is #{:08x}", worn);
    }
    EXPECT_EQ(pictures, 12);
}

TEST(PortraitsTest, AJamsPictureIsRoundFillsTheRoundButtonOfTheMainMenuAndKeepsClearOfItsWordsAndPlace) {
    // The menu's button of a running jam is a circle that its sport's picture fills: a square picture, drawn inside
    // its circle and clear outside it, so that no corner stands out of the button. The button writes the host's name
    // and "JAM" in near-white over the lower half of the picture (the name's row reaches 0.49 of its height up from
    // the bottom), so the picture is dark there and the athlete stays above it. The white place box stands over the
    // picture's right edge from 0.22 to 0.72 of its height down, its left edge no further in than 0.71 of its width
    // above the strip: the athlete keeps clear of it, or the box covers a wheel or a foot.
    constexpr float WORDS_TOP = 0.51f;
    constexpr float PLACE_LEFT = 0.71f, PLACE_TOP = 0.22f, STRIP_TOP = 0.47f;
    constexpr int DARK = 80, OUTLINE = 60;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const std::string name = fmt::format("jam_image_{}.png", sport);
        const std::optional<Rgba> image = Read(Images() / name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, image->height) << name;
        const float radius = 0.5f * float(std::min(image->width, image->height));
        int opaqueOutside = 0;
        int clearInside = 0;
        int underWords = 0;
        int lightUnderWords = 0;
        int athleteUnderPlace = 0;
        for (uint32_t y = 0; y < image->height; ++y) {
            for (uint32_t x = 0; x < image->width; ++x) {
                const float distance = std::hypot(float(x) + 0.5f - 0.5f * float(image->width),
                                                  float(y) + 0.5f - 0.5f * float(image->height));
                const uint8_t* pixel = image->At(x, y);
                if (distance > radius + 1) opaqueOutside += pixel[3] > 8;
                if (distance < radius - 2) clearInside += pixel[3] < 247;
                if (distance < radius - 2 && float(y) > WORDS_TOP * float(image->height)) {
                    ++underWords;
                    lightUnderWords += *std::max_element(pixel, pixel + 3) > DARK;
                }
                // The backdrop's rays are light; only the athlete is drawn with dark outlines.
                const bool underPlace = float(x) > PLACE_LEFT * float(image->width) &&
                                        float(y) > PLACE_TOP * float(image->height) &&
                                        float(y) < STRIP_TOP * float(image->height);
                if (underPlace && pixel[3] > 200) athleteUnderPlace += *std::max_element(pixel, pixel + 3) < OUTLINE;
            }
        }
        EXPECT_EQ(opaqueOutside, 0) << name;
        EXPECT_EQ(clearInside, 0) << name;
        EXPECT_LT(lightUnderWords, underWords / 100) << name << ": light under the name and \"JAM\"";
        EXPECT_EQ(athleteUnderPlace, 0) << name << ": the athlete under the place box";
    }
}

TEST(PortraitsTest, TheRunsButtonHintPointsAtTheButtonWithoutAPushDownArrow) {
    // The hint that stands over the run's button says "Hold Space for speed" and then "Release to jump" over the same
    // marker: a head pointing at the button, with no shaft above it that reads as pressing down.
    const std::optional<Rgba> image = Read(Images() / "ftue_arrow.png");
    ASSERT_TRUE(image);
    int opaqueAbove = 0, opaqueBelow = 0;
    for (uint32_t y = 0; y < image->height; ++y) {
        for (uint32_t x = 0; x < image->width; ++x)
            (y < image->height * 2 / 5 ? opaqueAbove : opaqueBelow) += image->At(x, y)[3] > 8;
    }
    EXPECT_EQ(opaqueAbove, 0);
    EXPECT_GT(opaqueBelow, int(image->width * image->height / 8));
}

TEST(PortraitsTest, AnOfferCardsBackdropIsDarkEnoughForItsWhiteItemNames) {
    // An offer card writes the names of what it holds ("Mystery Box", "BMX Box") in white, with a thin dark
    // underlay, over the middle of its backdrop. A light backdrop drowned them; the middle must set them off.
    const auto linear = [](uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    for (const char* name : {"offer_background_silver"}) {
        const std::optional<Rgba> image = Read(Images() / "offer_images" / (std::string(name) + ".png"));
        ASSERT_TRUE(image) << name;
        double brightest = 0;
        for (uint32_t y = image->height * 45 / 100; y < image->height * 85 / 100; ++y) {
            for (uint32_t x = image->width * 15 / 100; x < image->width * 85 / 100; ++x) {
                const uint8_t* p = image->At(x, y);
                brightest = std::max(brightest, 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]));
            }
        }
        // The contrast of white against the brightest spot behind a name.
        EXPECT_GE(1.05 / (brightest + 0.05), 2.5) << name;
    }
}

}  // namespace
}  // namespace Content
