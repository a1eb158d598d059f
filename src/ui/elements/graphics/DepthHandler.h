#pragma once

#include "ui/core/values/Ids.h"

namespace Pravix {

class Graphics;
class PointerListener;
class PointerReceiver;
class TextureAtlas;
class UIRect;
class Viewport;

/// The link by which an element takes part in drawing and hit testing. The handlers of a tree form a list in tree
/// pre-order, which the batcher walks forwards and the input system backwards. The element owns its handler.
class DepthHandler {
public:
    explicit DepthHandler(UIRect& rect) : m_rect(rect) {}
    DepthHandler(const DepthHandler&) = delete;
    DepthHandler& operator=(const DepthHandler&) = delete;
    ~DepthHandler() { Unlink(); }

    /// Leaves the list, and destroys the debug graphics and the pointer receiver.
    void Deconstruct();

    UIRect& Rect() const { return m_rect; }
    int Layer() const;
    bool DrawEnabled() const;
    Pravix::Viewport* Viewport() const;
    Pravix::Viewport* EffectiveViewport() const;
    sID<TextureAtlas> TextureAtlasId() const;

    DepthHandler* Previous() const { return m_previous; }
    DepthHandler* Next() const { return m_next; }
    void InsertBefore(DepthHandler& other);
    void InsertAfter(DepthHandler& other);
    void Unlink();

    /// Makes the two neighbours. Either may be null, which ends the list there.
    static void Link(DepthHandler* previous, DepthHandler* next);

    /// Goes up whenever any list changes, a handler gains or loses its receiver or its debug graphics, an element gains
    /// graphics, or an element's layer changes: what the input system and the batcher keep of the lists is good while
    /// it stays.
    static uint64_t Revision() { return s_revision; }
    static void Revise() { ++s_revision; }

    /// The element's graphics in drawing order; null when it has none.
    Graphics* GraphicsFirst() const;
    Graphics* GraphicsLast() const;

    /// Drawn while the element has no other graphics.
    Graphics* DebugGraphics() const { return m_debugGraphics.Get(); }
    void SetDebugGraphics(Ptr<Graphics> graphics) {
        m_debugGraphics = std::move(graphics);
        Revise();
    }

    void ReleaseMeshData();
    void SetGraphicsDirty();

    /// Null until one is needed.
    PointerReceiver* Receiver() const { return m_receiver.Get(); }
    void CreateReceiver();
    void DisableReceiver();
    void AddPointerListener(Ptr<PointerListener> listener);
    void RemovePointerListener(PointerListener& listener);
    void RemovePointerListeners();

private:
    UIRect& m_rect;
    DepthHandler* m_previous = nullptr;
    DepthHandler* m_next = nullptr;
    Ptr<Graphics> m_debugGraphics;
    Ptr<PointerReceiver> m_receiver;

    static inline uint64_t s_revision = 1;
};

}  // namespace Pravix
