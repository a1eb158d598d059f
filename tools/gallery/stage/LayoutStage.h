#pragma once

#include "engine/Engine.h"
#include "ui/core/assemblies/LayoutRegistry.h"

namespace Gallery {

using namespace Pravix;

/// The UI alone, without a window or a game: a screen on which layouts are shown one at a time, in English.
class LayoutStage {
public:
    static constexpr engine::int2 FULL_SCREEN{1920, 1080};

    /// Layouts get a container of that size, and a smaller one gets a margin for what reaches beyond it.
    explicit LayoutStage(engine::int2 containerSize = FULL_SCREEN);
    ~LayoutStage();

    /// Builds a layout with its defaults in place of the last one, and lets it settle.
    Ptr<UIAssembly> Show(const LayoutClass& layoutClass);
    void Clear();

    /// Switches on every element of the layout, so that the hidden ones load what they need too.
    void RevealEverything();

    void SavePicture(const std::filesystem::path& file);

    /// What the content was found to lack since the last call, as in `picture "images/icon"`.
    std::vector<std::string> TakeMissing() { return std::exchange(m_missing, {}); }

private:
    void Step(int frames);

    engine::Engine m_engine;
    Ptr<PravixCore> m_core;
    UIElement m_container;
    Ptr<Object> m_missingSubscription;
    std::vector<std::string> m_missing;
};

}  // namespace Gallery
