#pragma once

namespace Scrimlands {

class ZVTextFloatingInfoUIA;

/// A one-shot hint that rises and fades on the overlay layer for 3 s, then removes itself.
class FloatingInfoUI : public Object {
public:
    /// Long enough to be noticed and read: in 1.5 s, three quarters of a second of it opaque, the hint that says why a
    /// press was held back had gone before a player who looked up from the button had read it.
    static constexpr float DURATION = 3;
    static constexpr float RISE = 100;
    /// Large enough to be read in the moment that it stands.
    static constexpr float TEXT_SIZE = 40;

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
