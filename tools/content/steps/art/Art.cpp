// Draws the frames of content/art: SVG files, and the definitions of JSON manifests.

#include "content/builder/Svg.h"
#include "content/builder/picture/Picture.h"
#include "engine/assets/Resources.h"

namespace Content {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr std::string_view FOLDER = "art";
// The members under this key are no frame of their own: they fill in whatever the manifest's other
// entries leave out.
constexpr std::string_view DEFAULTS_KEY = "*";

// Holds either a finished SVG document or, in `aliasOf`, the name of the frame whose picture it
// shares. `origin` says where it was defined, for error messages.
struct Frame {
    std::string origin;
    std::string svg;
    std::optional<std::string> aliasOf;
};

std::string FileOfFrame(std::string_view name) {
    return engine::Resources::FileOf(name, ".png");
}

/// An entry of a manifest over its defaults. A plain text is short for the name of an icon.
Json Complete(const Json& entry, const Json& defaults) {
    // The defaults go in first so that the entry's own members replace them: {"icon": "a",
    // "color": "red"} under {"color": "blue"} gives icon "a" in blue.
    Json definition = defaults;
    if (entry.IsString()) {
        definition.Set("icon", entry);
    } else {
        for (const auto& [key, value] : entry.AsObject()) definition.Set(key, value);
    }
    return definition;
}

class ArtPlanner {
public:
    explicit ArtPlanner(Step& step) : m_step(step), m_composer(step) {}

    // Collects the frames of both kinds of source before it adds a job, because an alias may name
    // a frame from a file that is read later.
    void Plan() {
        for (const std::string& source : m_step.List(FOLDER, ".svg")) m_step.Check(source, [&] { AddDrawing(source); });
        for (const std::string& source : m_step.List(FOLDER, ".json"))
            m_step.Check(source, [&] { AddManifest(source); });
        for (const auto& entry : m_frames)
            m_step.Check(entry.second.origin, [&] { AddJob(entry.first, entry.second); });
    }

private:
    void AddDrawing(const fs::path& source) {
        const bool isTemplate = source.filename().string().starts_with('_');
        if (isTemplate) return;
        // The frame is named after its path without the extension: art/ui/button.svg becomes
        // "ui/button" in Define.
        Define(source.parent_path() / source.stem(), {source, m_composer.WithIcons(m_step.Read(source.string()))});
    }

    void AddManifest(const fs::path& source) {
        const Json manifest = m_step.ReadJson(source.string());
        for (const Json::Member& entry : manifest.AsObject()) {
            if (entry.first == DEFAULTS_KEY) continue;
            Frame frame{fmt::format("{}: \"{}\"", source.string(), entry.first)};
            m_step.Check(frame.origin, [&] {
                const Json definition = Complete(entry.second, manifest[DEFAULTS_KEY]);
                // Looked up after the defaults are merged in, so an alias among the defaults
                // counts too. With an alias, the rest of the definition is not composed.
                if (const Json* alias = definition.Find("alias")) {
                    // Resolve looks this name up as it stands, so it counts from the art folder,
                    // whereas the entry's own name counts from the manifest's folder.
                    frame.aliasOf = alias->AsString();
                } else {
                    frame.svg = m_composer.Compose(definition, source.parent_path());
                }
                Define(source.parent_path() / entry.first, frame);
            });
        }
    }

    void Define(const fs::path& path, const Frame& frame) {
        // Normalizing lets a manifest in art/ui define "../hud/bar", which becomes "hud/bar" and
        // collides with other spellings of that name.
        const std::string name = path.lexically_normal().lexically_relative(FOLDER);
        // try_emplace leaves an existing frame in place, so the error can name the origin of the
        // first definition.
        if (const auto [first, added] = m_frames.try_emplace(FileOfFrame(name), frame); !added) {
            throw FormatError(fmt::format("the frame \"{}\" is also defined by {}", name, first->second.origin));
        }
    }

    const Frame& Resolve(const Frame& start) const {
        const Frame* frame = &start;
        for (size_t hops = 0; frame->aliasOf; ++hops) {
            const auto target = m_frames.find(FileOfFrame(*frame->aliasOf));
            if (target == m_frames.end()) throw FormatError(fmt::format("there is no frame \"{}\"", *frame->aliasOf));
            // A chain without a repeat has fewer hops than there are frames. With only a -> b ->
            // a, the hops 0 to 2 pass and hop 3 throws, which ends the loop.
            if (hops > m_frames.size()) throw FormatError("its aliases form a circle");
            frame = &target->second;
        }
        return *frame;
    }

    void AddJob(const std::string& file, const Frame& frame) {
        const std::string& svg = Resolve(frame).svg;
        // The capture copies the SVG and the file name, so the job does not depend on the planner,
        // which is gone after Plan.
        m_step.Add(frame.origin, {svg}, [=](Output& output) { output.Add(file, Picture::FromSvg(svg).ToPng()); });
    }

    Step& m_step;
    SvgComposer m_composer;
    std::map<std::string, Frame> m_frames;  // by built file
};

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, [](Content::Step& step) { Content::ArtPlanner(step).Plan(); });
}
