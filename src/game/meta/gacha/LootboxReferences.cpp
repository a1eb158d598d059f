/*
 * Reads the template's "renderer" entry into the weak pointer that Renderer() returns.
 */
#include "game/meta/gacha/LootboxReferences.h"

#include "engine/scene/Renderers.h"
#include "engine/scene/TemplateFields.h"

namespace Scrimlands {

void LootboxReferences::Load(engine::Archive& archive) {
    archive("renderer", m_renderer);
}

}  // namespace Scrimlands
