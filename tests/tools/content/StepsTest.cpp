/*
 * Checks the content-building steps: one test drives Step directly, the others run the content
 * programs that sit beside the test program. Sources are written under "in" of a temporary folder,
 * a step builds them into "out", and the tests read the results back as file lists, pixels,
 * unpacked text or a loaded skeleton. Faults are looked for in what the program printed.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "content/builder/Step.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/skeletal/SkeletonData.h"
#include "foundation/compression/Deflate.h"
#include "support/common/TempFolder.h"

namespace Content {
namespace {

using testing::HasSubstr;
using Names = std::vector<std::string>;

class ContentSteps : public testing::Test {
protected:
    void Source(const std::string& name, std::string_view text) { engine::WriteTextFile(m_folder / "in" / name, text); }
    std::filesystem::path Built(const std::string& name = {}) const { return m_folder / "out" / name; }

    /// Runs a step's program, and returns what it printed.
    std::string Run(const std::string& step, bool succeeds = true) {
        // Changing directory first lets the program take the relative paths "in" and "out". The
        // log lies beside both, so it is neither a source nor a built file.
        const std::string command = fmt::format("cd '{}' && '{}/content-{}' in out >log 2>&1", m_folder.Path().string(),
                                                engine::ProgramPath().parent_path().string(), step);
        const int status = std::system(command.c_str());
        const std::string log = engine::ReadTextFile(m_folder / "log");
        // This doesn't end the test, so a caller still gets the log to search after an unexpected
        // status.
        EXPECT_EQ(status == 0, succeeds) << log;
        return log;
    }

    /// A pixel of a built picture as 0xRRGGBBAA, from the top left.
    uint32_t Pixel(const std::string& name, int x, int y) const {
        png_image image{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_file(&image, Built("resources/" + name + ".png").c_str())) throw IOError(name);
        // ABGR is the order of the bytes in memory: read as a little-endian integer, opaque red,
        // FF 00 00 FF, becomes 0xFF0000FF.
        image.format = PNG_FORMAT_ABGR;
        std::vector<uint32_t> pixels(image.width * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        return pixels.at(y * image.width + x);
    }

    // Each test has its own folder, but runs within one test share it, which the checks of
    // repeated and changed builds rely on.
    Testing::TempFolder m_folder;
};

TEST_F(ContentSteps, RedoOnlyWhatChangedAndRemoveWhatIsStale) {
    const auto run = [&](const std::map<std::string, std::string>& jobs, std::string version = "1") {
        Step step("copy", m_folder / "in", Built(), version);
        for (const auto& job : jobs) {
            // The job's text is both its declared input and its output's content, so changing the
            // text is what makes the job out of date.
            step.Add(job.first, {job.second}, [job](Output& output) {
                if (job.second == "bad") throw FormatError("is bad");
                output.Add("files/" + job.first, ToBytes(job.second));
            });
        }
        return step.Run();
    };
    EXPECT_EQ(run({{"a", "1"}, {"b", "1"}, {"c", "1"}}).built, 3u);
    // Only b's input differs, so one job is built. The job c is no longer added, and its earlier
    // output must go.
    EXPECT_EQ(run({{"a", "1"}, {"b", "2"}}).built, 1u);
    EXPECT_EQ(engine::ListFiles(Built("files")), (Names{"a", "b"}));
    EXPECT_EQ(engine::ReadTextFile(Built("files/b")), "2");

    // A missing output is made again though its input is unchanged.
    std::filesystem::remove(Built("files/a"));
    EXPECT_EQ(run({{"a", "1"}, {"b", "2"}}).built, 1u);
    EXPECT_EQ(run({{"a", "1"}, {"b", "2"}}, "2").built, 2u);
    // A failed job must not count as done: the second, identical run has to report the error
    // again.
    for (int again = 0; again < 2; ++again) EXPECT_EQ(run({{"a", "bad"}}).errors, Names{"a: is bad"});
}

TEST_F(ContentSteps, ArtComesFromFilesIconsTemplatesInlineSvgAndAliases) {
    Source("art/UI/Big Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4">
        <rect width="4" height="4" fill="#f00"/></svg>)");
    Source("art/UI/_badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
        <rect width="48" height="48" fill="{{back|#00f}}"/>
        <use href="#mdi-{{icon}}" x="24" width="24" height="24" fill="#0f0"/></svg>)");
    // The keys take the folder's name in lower case, so the alias has to say "ui/big dot". The
    // template gets no "back" and falls back to blue.
    Source("art/UI/more.json", R"({"*": {"size": 24}, "eject": "eject", "copy": {"alias": "ui/big dot"},
        "ranks/1": {"template": "_badge.svg", "icon": "stop"},
        "bar": {"svg": "<rect width='{{length}}' height='2'/>", "length": 3, "color": "#ff0"}})");
    Run("art");

    EXPECT_EQ(engine::ListFiles(Built("resources/ui")),
              (Names{"bar.png", "big dot.png", "copy.png", "eject.png", "ranks/1.png"}));
    EXPECT_EQ(Pixel("ui/copy", 3, 0), 0xFF0000FF);
    // Alpha is zero but red stays, so smooth scaling at the edge doesn't mix in black.
    EXPECT_EQ(Pixel("ui/copy", 4, 0), 0xFF000000) << "the colour bleeds into transparent pixels";
    EXPECT_EQ(Pixel("ui/eject", 6, 18), 0xFFFFFFFF) << "the bar of the glyph is at the bottom";
    EXPECT_EQ(Pixel("ui/eject", 6, 6) & 0xFF, 0u);
    EXPECT_EQ(Pixel("ui/ranks/1", 36, 12), 0x00FF00FFu);
    EXPECT_EQ(Pixel("ui/ranks/1", 12, 12), 0x0000FFFFu);
    // With length 3 the bar is 3 by 2, and this is its last pixel.
    EXPECT_EQ(Pixel("ui/bar", 2, 1), 0xFFFF00FF);
    // A second run with nothing changed prints nothing.
    EXPECT_EQ(Run("art"), "");
}

TEST_F(ContentSteps, ArtDrawsAGlyphOfItsOwnWhereTheFontHasNone) {
    // The left half of the glyph's square, drawn y downward, and the top third.
    Source("art/templates/_glyphs.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <path id="half" d="M0 0H256V512H0Z"/><path id="stop" d="M0 0H512V170H0Z"/></svg>)");
    Source("art/icons.json", R"({"*": {"size": 24}, "half": "half", "stop": "stop", "eject": "eject"})");
    Run("art");

    // The path ends at 256 of 512, which is column 12 of 24: column 4 is inside it and column 20
    // outside.
    EXPECT_EQ(Pixel("half", 4, 20), 0xFFFFFFFF);
    EXPECT_EQ(Pixel("half", 20, 20) & 0xFF, 0u) << "the right half is empty";
    // 170 of 512 is about 8 of 24 rows, so row 2 is filled and row 20 empty; a glyph drawn upside
    // down would fail both checks.
    EXPECT_EQ(Pixel("stop", 12, 2), 0xFFFFFFFF) << "an own glyph stands in for the font's of that name";
    EXPECT_EQ(Pixel("stop", 12, 20) & 0xFF, 0u);
    EXPECT_EQ(Pixel("eject", 6, 18), 0xFFFFFFFF) << "and the others still come from the font";
}

TEST_F(ContentSteps, ArtNamesEveryFaultyDefinition) {
    // "Twice" here and "twice" in b.json collide because names are compared in lower case. One run
    // has to report all five faults, not stop at the first.
    Source("art/a.json", R"({"Twice": "stop", "odd": "no-such", "lost": {"alias": "gone"}, "loop": {"alias": "loop"},
        "hole": {"svg": "{{x}}"}})");
    Source("art/b.json", R"({"twice": "stop"})");
    const std::string log = Run("art", false);
    for (auto fault :
         {"also defined by art/a.json", "no icon \"no-such\"", "no frame \"gone\"", "circle", "for \"x\""}) {
        EXPECT_THAT(log, HasSubstr(fault));
    }
}

TEST_F(ContentSteps, TextsAreMergedByLocaleAndMustAgree) {
    Source("texts/en-US/a.json", R"({"ok": "OK", "days": {"one": "day", "other": "days"}})");
    // The same key in two files is allowed while the wording is the same.
    Source("texts/en-US/b.json", R"({"ok": "OK", "no": "No"})");
    // Finnish lacks "ok" and "days", and the step still succeeds.
    Source("texts/fi-FI/a.json", R"({"no": "Ei"})");
    Run("texts");
    // The text is compared whole, so the keys must come out sorted and without spaces.
    EXPECT_EQ(AsText(Gunzip(engine::ReadFile(Built("downloads/en-US.i18n")))),
              R"({"days":{"one":"day","other":"days"},"no":"No","ok":"OK"})");

    Source("texts/en-US/c.json", R"({"ok": "Okay"})");
    EXPECT_THAT(Run("texts", false), HasSubstr(R"(c.json: "ok": is worded "OK" in texts/en-US/a.json)"));
}

TEST_F(ContentSteps, SkeletonsAreCheckedAndTheirImagesPacked) {
    Source("skeletons/Fx/Spark.json", R"({
        "images": {"big": {"svg": "<rect width='32' height='32'/>", "size": 32, "color": "#f00"},
                   "flat": {"svg": "<rect width='32' height='4'/>", "size": [32, 4], "color": "#0f0"}},
        "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": {"default": {"s": {"flat": {}}}}})");
    Run("skeletons");
    const auto data = engine::SkeletonData::Load(engine::Resources(Built()), "Fx/Spark");
    ASSERT_TRUE(data);
    // The texture keeps the source's capitals, while the picture is written in lower case.
    EXPECT_EQ(data->texture, "Fx/Spark");
    // The region is the full width and a tenth of the height, 4 rows of 40. The green lies in row
    // 39 from the top, so the region's zero is at the picture's bottom.
    EXPECT_LT(glm::distance(data->skins.at(0).attachments.at({0, "flat"}).region, engine::float4(0, 0, 1, 0.1f)),
              1e-6f);
    EXPECT_EQ(Pixel("fx/spark", 0, 39), 0x00FF00FFu);

    // A bone's parent must come before it in the list.
    Source("skeletons/bad.json", R"({"images": {}, "bones": [{"name": "a", "parent": "b"}]})");
    EXPECT_THAT(Run("skeletons", false), HasSubstr("skeletons/bad.json: there is no earlier bone \"b\""));
}

}  // namespace
}  // namespace Content
