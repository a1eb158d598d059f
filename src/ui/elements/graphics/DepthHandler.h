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

    /// Leaves the list, and destroys the graphics, the debug graphics and the pointer receiver.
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

    /// The element's graphics, in draw order.
    std::span<const Ptr<Pravix::Graphics>> Graphics() const { return m_graphics; }
    Pravix::Graphics* GraphicsFirst() const { return m_graphics.empty() ? nullptr : m_graphics.front().Get(); }
    Pravix::Graphics* GraphicsLast() const { return m_graphics.empty() ? nullptr : m_graphics.back().Get(); }
    void AttachGraphics(Ptr<Pravix::Graphics> graphics);
    void DetachGraphics(const Pravix::Graphics& graphics);

    /// -1 for a graphics that is not among them.
    int GraphicsIndex(const Pravix::Graphics& graphics) const;
    void MoveGraphics(const Pravix::Graphics& graphics, int index);

    /// Drawn while the element has no other graphics.
    Pravix::Graphics* DebugGraphics() const { return m_debugGraphics.Get(); }
    void SetDebugGraphics(Ptr<Pravix::Graphics> graphics) { m_debugGraphics = std::move(graphics); }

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
    std::vector<Ptr<Pravix::Graphics>> m_graphics;
    Ptr<Pravix::Graphics> m_debugGraphics;
    Ptr<PointerReceiver> m_receiver;
};

}  // namespace Pravix
