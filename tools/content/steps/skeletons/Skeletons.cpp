// Checks the 2D skeletons of content/skeletons, and packs the pictures of each into one texture.

#include <bit>

#include "content/builder/Svg.h"
#include "content/builder/picture/Picture.h"
#include "engine/skeletal/SkeletonData.h"

namespace Content {
namespace {

namespace fs = std::filesystem;
using engine::int2;
using engine::Json;

constexpr std::string_view FOLDER = "skeletons";
/// Pixels between pictures, enough for a texture that is used at half its size.
constexpr int GAP = 4;

// A picture of the skeleton under its image name. `topLeft` has no meaning until Pack has set it.
struct Part {
    std::string name;
    Picture picture;
    int2 topLeft;
};

/// Lays the parts out in rows, the tallest first, and returns the size that they take.
int2 Pack(std::vector<Part>& parts) {
    std::ranges::stable_sort(parts, std::greater(), [](const Part& part) { return part.picture.Size().y; });
    double area = 0;
    for (const Part& part : parts) area += (part.picture.Size().x + GAP) * (part.picture.Size().y + GAP);
    // Aims at a roughly square page. Four pictures of 60 by 60 count as 64 by 64 with their gaps,
    // 16384 pixels in all, so a row is 128 wide, takes two of them, and the page becomes 124 by
    // 124.
    const int rowWidth = int(std::bit_ceil(unsigned(std::sqrt(area))));

    int2 cursor;
    // Starts at one pixel, so that a skeleton without pictures still gets a page that is not
    // empty.
    int2 size(1);
    for (Part& part : parts) {
        // A picture wider than the row stays where it is if the row is empty, since a new row
        // would not help; the page then grows beyond `rowWidth`.
        if (cursor.x > 0 && cursor.x + part.picture.Size().x > rowWidth) cursor = {0, size.y + GAP};
        part.topLeft = cursor;
        size = glm::max(size, cursor + part.picture.Size());
        cursor.x += part.picture.Size().x + GAP;
    }
    return size;
}

Json RegionOf(const Part& part, engine::float2 page) {
    const engine::float2 start = engine::float2(part.topLeft) / page;
    const engine::float2 end = engine::float2(part.topLeft + part.picture.Size()) / page;
    // Left, bottom, right and top as fractions of the page. Pictures count rows from the top and
    // regions from the bottom: the top 25 rows of a page 100 high become 0.75 to 1.
    return Json::Array{start.x, 1 - end.y, end.x, 1 - start.y};
}

/// `skeleton` has whole SVG documents as its images.
void Build(const std::string& path, Json skeleton, Output& output) {
    std::vector<Part> parts;
    for (const auto& [name, svg] : skeleton["images"].AsObject())
        parts.push_back({name, Picture::FromSvg(svg.AsString())});
    // Pack has to run before the loop below, which needs the positions that it sets.
    Picture page(Pack(parts));
    Json regions;
    for (const Part& part : parts) {
        page.Paste(part.picture, part.topLeft);
        regions.Set(part.name, RegionOf(part, page.Size()));
    }
    // The built skeleton refers to the texture through its regions, so the SVG documents are left
    // out of it.
    std::erase_if(skeleton.AsObject(), [](const Json::Member& member) { return member.first == "images"; });
    skeleton.Set("regions", regions);
    skeleton.Set("texture", path);
    // The result is dropped: parsing here checks the finished skeleton before it is written.
    engine::SkeletonData::Parse(skeleton);

    output.AddResource(path, engine::SkeletonData::EXTENSION, ToBytes(skeleton.ToString()));
    output.AddResource(path, ".png", page.ToPng());
}

void Plan(Step& step) {
    SvgComposer composer(step);
    for (const fs::path source : step.List(FOLDER, ".json")) {
        step.Check(source.string(), [&] {
            Json skeleton = step.ReadJson(source.string());
            // Set hands back the stored member, so the loop replaces each image's definition in
            // place with its composed SVG.
            for (auto& [name, image] : skeleton.Set("images", skeleton["images"]).AsObject()) {
                image = composer.Compose(image, source.parent_path());
            }
            const std::string path = source.lexically_relative(FOLDER).replace_extension();
            // The input already holds the composed documents, so a change to an icon drawn into
            // them changes it too.
            step.Add(source, {skeleton.ToString()}, [=](Output& output) { Build(path, skeleton, output); });
        });
    }
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, Content::Plan);
}
