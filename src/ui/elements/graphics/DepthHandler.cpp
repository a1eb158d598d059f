/*
 * Keeps an element's place in a doubly linked list, and with it the debug graphics and pointer
 * receiver that belong to that place. Questions about layer, visibility, viewport and atlas are
 * passed on to the rect. Changes to the links go through Link, which raises the shared revision so
 * that users of the list know to read it again.
 */
#include "ui/elements/graphics/DepthHandler.h"

#include "ui/core/input/PointerListener.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void DepthHandler::Deconstruct() {
    Unlink();
    Revise();
    if (const auto graphics = std::exchange(m_debugGraphics, nullptr)) graphics->Destroy();
    if (const auto receiver = std::exchange(m_receiver, nullptr)) receiver->Destroy();
}

int DepthHandler::Layer() const {
    return m_rect.Layer();
}

bool DepthHandler::DrawEnabled() const {
    return m_rect.IsVisible();
}

Viewport* DepthHandler::Viewport() const {
    return m_rect.Viewport();
}

Viewport* DepthHandler::EffectiveViewport() const {
    return m_rect.AffectiveViewport();
}

sID<TextureAtlas> DepthHandler::TextureAtlasId() const {
    return m_rect.TextureAtlasId();
}

void DepthHandler::Link(DepthHandler* previous, DepthHandler* next) {
    Revise();
    if (previous) previous->m_next = next;
    if (next) next->m_previous = previous;
}

void DepthHandler::Unlink() {
    // Joins the neighbours first, while both pointers are still known; Link does not touch this
    // handler's own.
    Link(m_previous, m_next);
    m_previous = m_next = nullptr;
}

void DepthHandler::InsertBefore(DepthHandler& other) {
    // Already in place: returning early spares the users of the list a needless new revision.
    if (&other == this || other.m_previous == this) return;
    Unlink();
    // The order matters: linking to other first would overwrite other.m_previous, and the handler
    // would then be linked to itself.
    Link(other.m_previous, this);
    Link(this, &other);
}

void DepthHandler::InsertAfter(DepthHandler& other) {
    if (&other == this || other.m_next == this) return;
    Unlink();
    Link(this, other.m_next);
    Link(&other, this);
}

Graphics* DepthHandler::GraphicsFirst() const {
    return m_rect.Graphics().empty() ? nullptr : m_rect.Graphics().front().Get();
}

Graphics* DepthHandler::GraphicsLast() const {
    return m_rect.Graphics().empty() ? nullptr : m_rect.Graphics().back().Get();
}

void DepthHandler::ReleaseMeshData() {
    for (const auto& graphics : m_rect.Graphics()) graphics->ReleaseMeshData();
    // The debug graphics is held apart from the rect's list, so the loop does not reach it.
    if (m_debugGraphics) m_debugGraphics->ReleaseMeshData();
}

void DepthHandler::SetGraphicsDirty() {
    for (const auto& graphics : m_rect.Graphics()) graphics->MarkDirty();
    if (m_debugGraphics) m_debugGraphics->MarkDirty();
}

void DepthHandler::CreateReceiver() {
    if (m_receiver) return;
    m_receiver = New<PointerReceiver>(m_rect.Element());
    Revise();
}

void DepthHandler::DisableReceiver() {
    if (m_receiver) m_receiver->Disable();
}

void DepthHandler::AddPointerListener(Ptr<PointerListener> listener) {
    CreateReceiver();
    m_receiver->AddListener(std::move(listener));
}

void DepthHandler::RemovePointerListener(PointerListener& listener) {
    // The receiver stays even when its last listener goes, so the revision need not change.
    if (m_receiver) m_receiver->RemoveListener(&listener);
}

void DepthHandler::RemovePointerListeners() {
    if (m_receiver) m_receiver->RemoveListeners();
}

}  // namespace Pravix
