#pragma once

namespace Pravix {

class Frame;

/// Holds the frame that a graphics shows, and counts as one of its references.
class FrameReference {
public:
    FrameReference() = default;
    FrameReference(const FrameReference&) = delete;
    FrameReference& operator=(const FrameReference&) = delete;

    /// Null lets the frame go.
    void Set(Frame* frame);

    Frame* Get() const { return m_frame.Get(); }
    Frame* operator->() const { return m_frame.operator->(); }
    explicit operator bool() const { return static_cast<bool>(m_frame); }

private:
    Ptr<Frame> m_frame;
};

}  // namespace Pravix
