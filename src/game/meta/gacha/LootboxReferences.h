#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace Scrimlands {

/// On the loot-box model: the renderer whose material shows the box's texture. Its template sets the field.
class LootboxReferences : public engine::Behaviour {
public:
    /// The name by which templates ask for it.
    static constexpr std::string_view TYPE = "LootboxReferences";

    void Load(engine::Archive& archive) override;

    engine::Renderer* Renderer() const { return m_renderer.Get(); }

private:
    Weak<engine::Renderer> m_renderer;
};

}  // namespace Scrimlands
