// Bakes the faces of content/fonts/fonts.json into distance-field fonts, and points each font path at its face.

#include "FontBaker.h"
#include "content/builder/Step.h"
#include "engine/files/Files.h"
#include "foundation/text/Utf.h"
#include "ui/fonts/files/FontData.h"

namespace Content {
namespace {

using engine::Json;
using Pravix::BakedFont;
using Pravix::FontData;

constexpr std::string_view TABLE = "fonts/fonts.json";

/// Each item is a text, or the first and the last character of a range.
std::set<char16_t> CharactersOf(const Json& items) {
    std::set<char16_t> characters;
    for (const Json& item : items.AsArray()) {
        if (item.IsString()) {
            for (const char16_t character : ToUtf16(item.AsString())) characters.insert(character);
            continue;
        }
        // Takes the first UTF-16 unit of each end. `at` throws if an end is missing or its text is
        // empty.
        const auto end = [&](size_t index) { return ToUtf16(item.AsArray().at(index).AsString()).at(0); };
        // Counts in an int, as a char16_t would wrap around after U+FFFF and the loop might not
        // end. ["a", "d"] adds four characters; a range whose last character comes before its
        // first adds none.
        for (int code = end(0), last = end(1); code <= last; ++code) characters.insert(static_cast<char16_t>(code));
    }
    return characters;
}

void PlanFace(Step& step, const std::string& name, const Json& face, const Json& characters) {
    std::vector<std::string> files;
    // The bytes are read while planning, so that they are inputs of the job and the job bakes
    // exactly these bytes.
    for (const Json& path : face["typefaces"].AsArray()) files.emplace_back(AsText(engine::ReadFile(path.AsString())));
    if (files.empty()) throw FormatError("A face needs a typeface");

    // The result also depends on the alias paths and the character list, so they count as inputs
    // beside the typefaces.
    const std::string definition = face.ToString() + characters.ToString();
    // These are views into `files` and `definition`, so neither may change before the call to Add.
    std::vector<std::string_view> inputs(files.begin(), files.end());
    inputs.push_back(definition);
    step.Add(name, inputs, [=](Output& output) {
        std::vector<Ptr<FontData>> typefaces;
        for (const std::string& file : files) typefaces.push_back(New<FontData>(name, ToBytes(file)));
        const std::string path = "fonts/faces/" + name;
        output.AddResource(path, BakedFont::EXTENSION,
                           WriteBakedFont(BakeFont(name, typefaces, CharactersOf(characters))));
        // An alias holds nothing but the path of the face, so several font paths can share one
        // baked sheet.
        for (const Json& alias : face["paths"].AsArray())
            output.AddResource(alias.AsString(), BakedFont::ALIAS_EXTENSION, ToBytes(path));
    });
}

void Plan(Step& step) {
    step.RunSerially();
    const Json table = step.ReadJson(TABLE);
    for (const Json::Member& face : table["faces"].AsObject())
        step.Check(face.first, [&] { PlanFace(step, face.first, face.second, table["characters"]); });
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, Content::Plan);
}
