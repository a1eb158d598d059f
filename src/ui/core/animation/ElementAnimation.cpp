/*
 * Creates the animation with the component, and destroys it before the element's rect forgets the
 * component.
 */
#include "ui/core/animation/ElementAnimation.h"

#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void ElementAnimation::OnInitialize() {
    m_animation = New<Pravix::Animation>();
}

void ElementAnimation::OnDestroy() {
    m_animation->Destroy();
    m_uiRect->RemoveAnimation(*this);
}

}  // namespace Pravix
