#pragma once

#include "ui/core/animation/Animation.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/tree/ElementComponent.h"

namespace Pravix {

/// An animation that belongs to an element: it can be found there by its id, and is destroyed with it.
class ElementAnimation final : public ElementComponent {
public:
    sID<ElementAnimation> Id() const { return m_id; }
    std::string_view GetIdName() const { return m_id.Name(); }
    void SetId(sID<ElementAnimation> id) { m_id = id; }
    void SetId(std::string_view name) { m_id = sID<ElementAnimation>(name); }

    Pravix::Animation& Animation() const { return *m_animation; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    sID<ElementAnimation> m_id;
    Ptr<Pravix::Animation> m_animation;
};

}  // namespace Pravix
