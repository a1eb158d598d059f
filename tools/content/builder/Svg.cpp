/*
 * Composes SVG text from short JSON definitions and embeds the glyphs that it refers to. Compose
 * picks one of three forms, fills in the {{name}} slots and passes the text to WithIcons, which
 * adds a symbol for each "#mdi-" reference. Outlines are cut out of two glyph files by plain text
 * search; each file is read on first need and kept in the composer, because the outlines are
 * handed out as views into that text.
 */
#include "content/builder/Svg.h"

#include "engine/files/Files.h"

namespace Content {

using engine::int2;
using engine::Json;

namespace {

constexpr auto ICON_FONT = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";
/// Glyphs that the icon font lacks, as paths named by their ids, drawn on the font's 512 square with y downward.
constexpr auto OWN_GLYPHS = "art/templates/_glyphs.svg";
constexpr std::string_view ICON_REFERENCE = "#mdi-";
constexpr int DEFAULT_SIZE = 128;
constexpr size_t NOT_FOUND = std::string::npos;

// Strings go in without their quotes; other values are written as JSON.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

/// Replaces each {{name}}, or {{name|default}}, by the value of that name.
std::string Substitute(std::string_view text, const Json& values) {
    std::string result;
    // The text is consumed from the front, so a value that itself contains "{{" is not expanded
    // again.
    for (size_t open; (open = text.find("{{")) != NOT_FOUND;) {
        const size_t close = text.find("}}", open);
        if (close == NOT_FOUND) throw FormatError("a \"{{\" is not closed");
        const std::string_view slot = text.substr(open + 2, close - open - 2);
        const size_t bar = slot.find('|');
        // For "color|#fff" the name is "color" and the default "#fff". Without a bar the whole
        // slot is the name, and a missing value is then an error.
        const Json* value = values.Find(slot.substr(0, bar));
        if (!value && bar == NOT_FOUND) throw FormatError(fmt::format("no value is given for \"{}\"", slot));
        result += text.substr(0, open);
        result += value ? TextOf(*value) : slot.substr(bar + 1);
        text.remove_prefix(close + 2);
    }
    return result.append(text);
}

// No size gives 128 x 128, the number 64 gives 64 x 64, and [64, 32] gives 64 wide and 32 high.
int2 SizeOf(const Json& definition) {
    const Json& size = definition["size"];
    if (size.IsNull()) return int2(DEFAULT_SIZE);
    if (size.IsNumber()) return int2(int(size.AsInteger()));
    if (size.AsArray().size() != 2) throw FormatError("a size is one number or two");
    return {size.AsArray()[0].AsInteger(), size.AsArray()[1].AsInteger()};
}

// The colour is set on the root element, so shapes without a fill of their own inherit it.
std::string Document(const Json& definition, std::string_view elements) {
    const int2 size = SizeOf(definition);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="{}">{}</svg>)", size.x,
                       size.y, Substitute("{{color|#fff}}", definition), elements);
}

// With size 128 and padding 16 the glyph is placed at 16, 16 and is 96 wide and high. The
// reference has no target until WithIcons adds the symbol.
std::string IconElement(const Json& definition) {
    const double padding = definition["padding"].IsNull() ? 0 : definition["padding"].AsNumber();
    const int2 size = SizeOf(definition);
    return fmt::format(R"(<use href="{0}{1}" x="{2}" y="{2}" width="{3}" height="{4}"/>)", ICON_REFERENCE,
                       definition["icon"].AsString(), padding, size.x - 2 * padding, size.y - 2 * padding);
}

}  // namespace

// If several keys are present, "template" wins over "svg" and "svg" over "icon". A template is a
// whole document, so "size" has no effect on it unless a slot names it.
std::string SvgComposer::Compose(const Json& definition, const std::filesystem::path& folder) {
    if (const Json* file = definition.Find("template")) {
        // The template is named relative to the folder of the definition: "../b/x.svg" in "art/a"
        // becomes "art/b/x.svg".
        const std::string text = m_step.Read((folder / file->AsString()).lexically_normal().string());
        return WithIcons(Substitute(text, definition));
    }
    if (const Json* elements = definition.Find("svg")) {
        return WithIcons(Document(definition, Substitute(elements->AsString(), definition)));
    }
    if (definition.Find("icon")) return WithIcons(Document(definition, IconElement(definition)));
    throw FormatError(R"(a picture needs a "template", an "svg" or an "icon")");
}

std::string SvgComposer::WithIcons(std::string svg) {
    // A set, so that a glyph used several times gets a single symbol.
    std::set<std::string> names;
    for (size_t at = 0; (at = svg.find(ICON_REFERENCE, at)) != NOT_FOUND;) {
        at += ICON_REFERENCE.size();
        names.insert(svg.substr(at, svg.find_first_of("\"'", at) - at));
    }
    // Symbols go in before the last closing tag. Each insertion pushes that tag back, so `end`
    // stays a valid place for the next one.
    const size_t end = svg.rfind("</svg>");
    if (end == NOT_FOUND) return svg;
    // An own glyph takes precedence over a font glyph of the same name. For font glyphs the matrix
    // maps y to 448 - y, so 448 lands at 0, the baseline at 448 and -64 at 512.
    for (const std::string& name : names) {
        if (const std::optional<std::string_view> own = OwnOutline(name)) {
            svg.insert(end, fmt::format(R"x(<symbol id="mdi-{}" viewBox="0 0 512 512" overflow="visible">)x"
                                        R"x(<path d="{}"/></symbol>)x",
                                        name, *own));
            continue;
        }
        // A glyph is 512 units square, with y upward from a baseline 448 below its top.
        svg.insert(end, fmt::format(R"x(<symbol id="mdi-{}" viewBox="0 0 512 512" overflow="visible">)x"
                                    R"x(<path transform="matrix(1 0 0 -1 0 448)" d="{}"/></symbol>)x",
                                    name, IconOutline(name)));
    }
    return svg;
}

std::optional<std::string_view> SvgComposer::OwnOutline(const std::string& name) {
    constexpr std::string_view OUTLINE = "\" d=\"";
    if (!m_ownGlyphs) {
        // A source folder without glyphs of its own draws every glyph from the font.
        const std::optional<Bytes> file = engine::ReadFileIfPresent(m_step.SourceFolder() / OWN_GLYPHS);
        m_ownGlyphs = file ? std::string(file->begin(), file->end()) : std::string();
    }
    const std::string_view glyphs = *m_ownGlyphs;
    // The "d" attribute must directly follow the id. The closing quote is part of the search, so
    // "sword" does not match "sword-two".
    const size_t outline = glyphs.find(fmt::format("id=\"{}{}", name, OUTLINE));
    if (outline == NOT_FOUND) return std::nullopt;
    // The 4 is the length of `id="`. For "sword" the outline starts 4 + 5 + 5 = 14 characters
    // after the match.
    const size_t start = outline + 4 + name.size() + OUTLINE.size();
    return glyphs.substr(start, glyphs.find('"', start) - start);
}

std::string_view SvgComposer::IconOutline(const std::string& name) {
    constexpr std::string_view OUTLINE = " d=\"";
    if (m_iconFont.empty()) m_iconFont = engine::ReadTextFile(ICON_FONT);
    const std::string_view font = m_iconFont;
    // If the name is missing, the inner search yields npos, from which the outer one finds nothing
    // either, so one test covers both. The space before "d" keeps attributes such as "id" from
    // matching.
    const size_t outline = font.find(OUTLINE, font.find(fmt::format("glyph-name=\"{}\"", name)));
    if (outline == NOT_FOUND) throw FormatError(fmt::format("there is no icon \"{}\" in {}", name, ICON_FONT));
    const size_t start = outline + OUTLINE.size();
    return font.substr(start, font.find('"', start) - start);
}

}  // namespace Content
