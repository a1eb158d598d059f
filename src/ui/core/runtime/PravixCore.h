#pragma once

#include "ui/core/assemblies/IActionListener.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/runtime/Integration.h"
#include "ui/core/runtime/UpdateSlot.h"
#include "ui/core/values/PassList.h"

namespace Kandrel {
class RawImage;
}

namespace Pravix {

class AnimationSystem;
class AssemblyManager;
class ConfigManager;
class DebugDisplay;
class FontManager;
class ICounterSource;
class InputSystem;
class LocalizationManager;
class ResourceManager;
class TextStyleManager;
class UISystem;
class Updatable;
struct PravixBuilder;

/// The root of one user interface: it owns the services and moves them through the frame. Made by `PravixBuilder`.
class PravixCore final : public Object, public IDestroyable, public IActionListener {
public:
    static constexpr std::string_view VERSION = "1.0.0.0";
    static constexpr std::string_view APP_IDENTIFIER = "com.pravix";

    explicit PravixCore(const PravixBuilder& builder);

    /// The core that new tasks, animations and log lines belong to; null when there is none.
    static PravixCore* Current() { return s_current.Get(); }
    /// The current core. Throws `InvalidOperationError` when there is none.
    static PravixCore& Require();
    /// Every core ever built, each at its `Index`. A destroyed core leaves an empty entry.
    static std::span<const Weak<PravixCore>> All() { return s_cores; }
    static int Count() { return static_cast<int>(All().size()); }
    static PravixCore* Get(int index) { return s_cores.at(static_cast<size_t>(index)).Get(); }
    /// Forgets the current core.
    static void Reset() { s_current.Reset(); }

    bool IsCurrent() const { return Current() == this; }
    /// Makes this core the current one until the matching `EndUse`.
    void Use();
    void EndUse();

    // The four passes of a frame, in order.
    void Update();
    void UpdateAnimations();
    void UpdateUI();
    void Draw();

    /// Has the next `UpdateUI` lay everything out anew.
    void ForceUpdateUI();

    bool IsDestroyed() const override { return m_destroyed; }
    void Destroy() override;

    const std::string& GUID() const { return m_guid; }
    int Index() const { return m_index; }
    const std::string& Name() const { return m_name; }

    IDevice& Device() const { return *m_device; }
    IEngineIntegration& Integration() const { return *m_integration; }
    ILogging& Logging() const { return *m_logging; }
    ITime& Time() const { return *m_time; }

    ResourceManager& Resources() const { return *m_resourceManager; }
    UISystem& UI() const { return *m_uiSystem; }
    InputSystem& Inputs() const { return *m_inputSystem; }
    ConfigManager& Configs() const { return *m_configManager; }
    LocalizationManager& Localizations() const { return *m_localizationManager; }
    FontManager& Fonts() const { return *m_fontManager; }
    Pravix::AssemblyManager& AssemblyManager() const { return *m_assemblyManager; }
    Pravix::TextStyleManager& TextStyleManager() const { return *m_textStyleManager; }
    Pravix::AnimationSystem& AnimationSystem() const { return *m_animationSystem; }

    /// Shows the log and the live values on the first root.
    void InitDebugDisplay();
    /// Null until `InitDebugDisplay`.
    Pravix::DebugDisplay* DebugDisplay() const { return m_debugDisplay.Get(); }

    Float2 ScreenResolution() const { return m_screenResolution; }
    Pravix::ScreenOrientation ScreenOrientation() const { return m_screenOrientation; }
    Pravix::ColorSpace ColorSpace() const { return m_colorSpace; }

    float DeltaTime() const { return m_time->DeltaTime(); }
    float DeltaTimeUnscaled() const { return m_time->DeltaTimeUnscaled(); }
    double CurrentTime() const { return m_time->CurrentTime(); }
    float FPS() const { return m_fps; }

    /// How many frames have begun.
    int64_t Cycle() const { return m_cycle; }
    /// Flips with every frame.
    bool CycleTurn() const { return m_cycle % 2 == 1; }
    Pravix::CycleState CycleState() const { return m_cycleState; }
    /// The slot that is running, or ran last.
    Pravix::UpdateSlot UpdateSlot() const { return m_updateSlot; }

    /// Updatables file themselves when they are made, and leave when they are destroyed.
    void AddUpdatable(Updatable& updatable);
    void RemoveUpdatable(Updatable& updatable);
    int TaskCount() const { return m_taskCount; }
    int UpdateLoopCount() const { return m_updateLoopCount; }
    void IncrementTaskCount() { ++m_taskCount; }
    void DecrementTaskCount() { --m_taskCount; }
    void IncrementUpdateLoopCount() { ++m_updateLoopCount; }
    void DecrementUpdateLoopCount() { --m_updateLoopCount; }

    /// The receiver of the actions that no layout handles.
    void SetActionListener(Weak<IActionListener> listener) { m_actionListener = std::move(listener); }
    bool CallAction(const std::string& actionKey) override;
    bool CallAction(const std::string& actionKey, const std::any& object) override;

    /// What badges count; null until the application supplies it.
    ICounterSource* CounterSource() const { return m_counterSource.Get(); }
    void SetCounterSource(Weak<ICounterSource> source) { m_counterSource = std::move(source); }

    Ptr<ITexture> CreateTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode,
                                bool mipChain);
    /// A texture that shows an image of three or four 8-bit channels.
    Ptr<ITexture> CreateTexture(const Kandrel::RawImage& image);

    Event<> OnResolutionChanged;
    Event<> OnColorSpaceChanged;

    /// Set it to have this frame's `Draw` log how long each state took.
    bool DEBUG_LOG_STATE_TIMES_THIS_CYCLE = false;

private:
    class ScopedUse;
    using UpdateChain = PassList<Ptr<Updatable>>;

    void CreateServices(const PravixBuilder& builder);
    void DestroyServices();
    void ChangeCycleState(Pravix::CycleState state);
    void RunChain(Pravix::CycleState state, Pravix::UpdateSlot slot);
    UpdateChain& ChainOf(Pravix::UpdateSlot slot);
    void MeasureFrameRate();
    void DetectScreenChanges();
    void LogStateTimes() const;

    static inline Weak<PravixCore> s_current;
    static inline std::vector<Weak<PravixCore>> s_cores;

    std::string m_guid;
    int m_index;
    std::string m_name;
    Ptr<IDevice> m_device;
    Ptr<IEngineIntegration> m_integration;
    Ptr<ILogging> m_logging;
    Ptr<ITime> m_time;

    Ptr<ResourceManager> m_resourceManager;
    Ptr<LocalizationManager> m_localizationManager;
    Ptr<ConfigManager> m_configManager;
    Ptr<UISystem> m_uiSystem;
    Ptr<InputSystem> m_inputSystem;
    Ptr<Pravix::AnimationSystem> m_animationSystem;
    Ptr<FontManager> m_fontManager;
    Ptr<Pravix::AssemblyManager> m_assemblyManager;
    Ptr<Pravix::TextStyleManager> m_textStyleManager;
    Ptr<Pravix::DebugDisplay> m_debugDisplay;
    Weak<IActionListener> m_actionListener;
    Weak<ICounterSource> m_counterSource;

    Float2 m_screenResolution;
    Pravix::ScreenOrientation m_screenOrientation;
    Pravix::ColorSpace m_colorSpace;

    int64_t m_cycle = 0;
    Pravix::CycleState m_cycleState = Pravix::CycleState::NON;
    std::array<int64_t, CYCLE_STATE_COUNT> m_stateTicks{};
    Pravix::UpdateSlot m_updateSlot = Pravix::UpdateSlot::REGULAR_2;
    std::array<UpdateChain, UPDATE_SLOT_COUNT> m_chains;
    int m_taskCount = 0;
    int m_updateLoopCount = 0;

    int m_fpsFrames = 0;
    double m_fpsLastUpdate = 0;
    float m_fps = 0;

    bool m_destroyed = false;
    // For each open use, the core that was current before it.
    std::vector<Weak<PravixCore>> m_uses;
};

}  // namespace Pravix
