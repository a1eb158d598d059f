#pragma once

#include "content/builder/Step.h"

namespace Content {

/// Turns the short ways of describing a picture into whole SVG documents. All raise `FormatError`.
class SvgComposer {
public:
    explicit SvgComposer(const Step& step) : m_step(step) {}

    /// The document of a definition with an "icon", a "template" or an "svg", written in a source in `folder`.
    std::string Compose(const engine::Json& definition, const std::filesystem::path& folder);

    /// Adds the symbol of every glyph that a document uses as "#mdi-NAME": one of the game's own glyphs
    /// (`art/templates/_glyphs.svg`) or else one of the icon font.
    std::string WithIcons(std::string svg);

private:
    std::string_view IconOutline(const std::string& name);
    /// The outline of one of the game's own glyphs, when there is one of that name.
    std::optional<std::string_view> OwnOutline(const std::string& name);

    const Step& m_step;
    std::string m_iconFont;
    std::optional<std::string> m_ownGlyphs;
};

}  // namespace Content
