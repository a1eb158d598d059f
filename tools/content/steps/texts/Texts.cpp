// Merges the texts of each folder content/texts/LOCALE into one translation file.

#include "content/builder/Step.h"
#include "foundation/compression/Deflate.h"

namespace Content {
namespace {

using engine::Json;

constexpr std::string_view FOLDER = "texts";

struct Text {
    Json wording;
    std::string source;
};

using Translation = std::map<std::string, Text>;

// Accepts a text, or an object of plural forms that has at least "other". {"one": "a", "other":
// "b"} passes; {"one": "a"} and a form named "few" do not.
bool IsWording(const Json& value) {
    const auto isPluralForm = [](const Json::Member& form) {
        return (form.first == "zero" || form.first == "one" || form.first == "other") && form.second.IsString();
    };
    return value.IsString() || (value.Find("other") && std::ranges::all_of(value.AsObject(), isPluralForm));
}

std::string LocaleOf(const std::string& source) {
    const size_t start = FOLDER.size() + 1;
    // For "texts/en-US/shop.json" the locale runs from 6 to the slash at 11. A file directly in
    // the texts folder has no second slash and is refused.
    const size_t end = source.find('/', start);
    if (end == std::string::npos) throw FormatError("texts belong in the folder of a locale");
    return source.substr(start, end - start);
}

void AddText(Translation& translation, const std::string& id, const Text& text) {
    if (!IsWording(text.wording)) {
        throw FormatError(R"(is neither a text nor the plural forms "zero", "one" and "other")");
    }
    // Yields the new entry or the one already there. A new entry equals itself and passes, and so
    // does a repeat with the same wording; only a different wording is an error, which names the
    // earlier source.
    const Text& first = translation.try_emplace(id, text).first->second;
    if (first.wording != text.wording) {
        throw FormatError(fmt::format("is worded {} in {}", first.wording.ToString(), first.source));
    }
}

void Plan(Step& step) {
    std::map<std::string, Translation> translations;
    for (const std::string& source : step.List(FOLDER, ".json")) {
        step.Check(source, [&] {
            // Creates the locale on first use, so files of the same folder add to one translation,
            // and a locale without a single text still gets its file.
            Translation& translation = translations[LocaleOf(source)];
            const Json texts = step.ReadJson(source);
            for (const Json::Member& text : texts.AsObject()) {
                // The label names the file and the id, and the messages of AddText read on from
                // it.
                step.Check(fmt::format("{}: \"{}\"", source, text.first), [&] {
                    AddText(translation, text.first, {text.second, source});
                });
            }
        });
    }
    for (const auto& [locale, translation] : translations) {
        Json::Members merged;
        // The texts come sorted by id, so moving one to another file of its locale leaves the
        // merged result as it was.
        for (const auto& [id, text] : translation) merged.emplace_back(id, text.wording);
        const std::string json = Json(std::move(merged)).ToString();
        const std::string file = fmt::format("downloads/{}.i18n", locale);
        // Compression is left to the job; its input is the merged text before compression.
        step.Add(locale, {json}, [=](Output& output) { output.Add(file, Gzip(AsBytes(json))); });
    }
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, Content::Plan);
}
