#pragma once

#include "game/layouts/common/Design.h"

// Browsing tracks: a card for each level, the home track's own card, and the gallery page that holds them.

namespace Scrimlands {

/// What the two level cards share: a picture with a logo over a name, the whole card a button. Their parameters are
/// kept in the layout.
class LevelCardBaseUIA : public LayoutAssembly {
public:
    const std::string& ParameterName() const { return m_name; }
    const std::string& ParameterActionKey() const { return m_actionKey; }
    void SetParameterName(const std::string& value) { Set(m_name, value); }
    /// The key that the next tap sends.
    void SetParameterActionKey(const std::string& value) { Set(m_actionKey, value); }

protected:
    LevelCardBaseUIA(std::string name, std::string actionKey)
        : m_name(std::move(name)), m_actionKey(std::move(actionKey)) {}

    /// Builds the card. The level card writes its name and lets its logo be animated; the home track's card always
    /// reads "Home Track".
    void BuildCard(UIElement parent, bool homeTrack, Exposed<Button>* button);

private:
    std::string m_name;
    std::string m_actionKey;
};

/// The card of one level. A name too long for it is cut off at its sides.
class LevelCardUIA : public LevelCardBaseUIA {
public:
    explicit LevelCardUIA(UIElement parent = {}, std::string name = "Level Name", std::string actionKey = "");

    Exposed<Button> BaseElementController;
};

/// The card that opens the home track's editor. Its name is only kept.
class HomeTrackCardUIA : public LevelCardBaseUIA {
public:
    explicit HomeTrackCardUIA(UIElement parent = {}, std::string name = "Level Name",
                              std::string actionKey = "edit_home_track");
};

/// A page that scrolls down through the home track, the built-in tracks, the saved tracks and the saved blocks, with
/// a button for a new track and one for a new block.
class LevelGalleryUIA : public LayoutAssembly {
public:
    explicit LevelGalleryUIA(UIElement parent = {});

private:
    Exposed<UIElement> m_builtInTracks;
    Exposed<UIElement> m_savedTracks;
    Exposed<UIElement> m_savedBlocks;
};

}  // namespace Scrimlands
