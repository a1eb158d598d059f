#pragma once

namespace Scrimlands {

class ZVTextFloatingInfoUIA;

/// A one-shot hint that rises and fades on the overlay layer for 1.5 s, then removes itself. Several may stand at once:
/// a new one takes the place where hints appear and pushes those still standing up by its own height.
class FloatingInfoUI : public Object {
public:
    static constexpr float DURATION = 1.5f;
    static constexpr float RISE = 100;
    /// Large enough to be read in the moment that it stands.
    static constexpr float TEXT_SIZE = 40;
    /// Between a hint and the one pushed up above it.
    static constexpr float STACK_GAP = 10;
    static constexpr char HOLDER_NAME[] = "Floating Info";

    /// Shows the text at once.
    explicit FloatingInfoUI(const std::string& locaId);
    ~FloatingInfoUI() override;

    /// Null once it has removed itself.
    ZVTextFloatingInfoUIA* Layout() const { return m_floatingInfoUIA.Get(); }
    /// White, with this alpha at a progress of 0 to 1: opaque for the first half, then fading out.
    static float AlphaAt(float progress);

private:
    void OnProgress(float progress);
    void OnCompleted();

    UIElement m_holder;
    Ptr<ZVTextFloatingInfoUIA> m_floatingInfoUIA;
};

}  // namespace Scrimlands
