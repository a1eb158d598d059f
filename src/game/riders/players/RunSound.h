#pragma once

namespace Scrimlands {

struct PlayerSystemState;
enum class RunStateSound;

/// The continuous sound of wheels or feet. Until it is started, and where the event is missing, it is silent.
class RunSound {
public:
    /// The speed that is sent where the rider's own does not matter.
    static constexpr float STEADY_SPEED = 5;

    void Start(const std::string& path, std::string instance);
    void Stop();

    void ChangeSpeed(float speed) const;
    void ChangeCutout(float cutout) const;
    /// Counts a step, and sends the state at most in every fifth.
    void UpdateState(PlayerSystemState& state, RunStateSound next) const;
    /// Sends the fail state at once.
    void Fail(PlayerSystemState& state) const;

private:
    void SetParameter(const std::string& name, float value) const;

    /// Empty while it is silent.
    std::string m_path;
    std::string m_instance;
};

}  // namespace Scrimlands
