/*
 * Runs the UI's cycle over the services that a core owns. A cycle is split into passes, Update,
 * UpdateAnimations, UpdateUI and Draw, which the host calls in that order; each makes this core
 * the current one, stamps every state it enters with a clock time, and runs the updatables of the
 * matching slots. Use and EndUse keep track of which core is current, so that passes can nest,
 * even across cores. Destroying a core ends its use for good.
 */
#include "ui/core/runtime/PravixCore.h"

#include "foundation/image/RawImage.h"
#include "foundation/text/String32.h"
#include "foundation/util/TypeName.h"
#include "ui/core/animation/AnimationSystem.h"
#include "ui/core/assemblies/AssemblyManager.h"
#include "ui/core/config/ConfigManager.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/diagnostics/DebugDisplay.h"
#include "ui/core/diagnostics/Diag.h"
#include "ui/core/diagnostics/RuntimeAnalyzer.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/resources/FontManager.h"
#include "ui/core/resources/LocalizationManager.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {

namespace {

constexpr double FPS_SAMPLE_SECONDS = 1;

}  // namespace

/// Keeps the core current through a pass, however that ends.
class PravixCore::ScopedUse {
public:
    explicit ScopedUse(PravixCore& core) : m_core(core) { m_core.Use(); }
    // A copy would call EndUse a second time for a single Use.
    ScopedUse(const ScopedUse&) = delete;
    ~ScopedUse() { m_core.EndUse(); }

private:
    PravixCore& m_core;
};

// The screen values are read here, so the first Update raises change events only for what has
// changed since construction. The index is the core's position in the list of cores.
PravixCore::PravixCore(const PravixBuilder& builder)
    : m_guid(Utils::NewGuid()),
      m_index(Count()),
      m_name(String32(builder.name).ToString()),
      m_device(builder.device),
      m_integration(builder.integration),
      m_logging(builder.logging),
      m_time(builder.time),
      m_screenResolution(m_device->WindowWidth(), m_device->WindowHeight()),
      m_screenOrientation(m_device->ScreenOrientation()),
      m_colorSpace(m_device->ColorSpace()) {
    // The core is current while its services are built. Afterwards the previous core gets its
    // place back if it is still alive; otherwise the new one stays current.
    const Weak<PravixCore> previous = std::exchange(s_current, this);
    s_cores.emplace_back(this);
    CreateServices(builder);
    // Providers hand their documents to the assembly and text-style managers, so this has to
    // follow CreateServices.
    m_resourceManager->RegisterResources();
    ChangeCycleState(CycleState::NON);
    if (!IsNullOrDestroyed(previous)) s_current = previous;
}

void PravixCore::CreateServices(const PravixBuilder& builder) {
    m_resourceManager = New<ResourceManager>(*this, builder);
    m_localizationManager = New<LocalizationManager>(*this, builder);
    m_configManager = New<ConfigManager>();
    m_uiSystem = New<UISystem>(*this, builder);
    m_inputSystem = New<InputSystem>(*this, builder);
    m_animationSystem = New<Pravix::AnimationSystem>(*this, builder);
    m_fontManager = New<FontManager>(*this);
    m_assemblyManager = New<Pravix::AssemblyManager>();
    m_textStyleManager = New<Pravix::TextStyleManager>(*this);
}

void PravixCore::Destroy() {
    if (m_destroyed) return D::E("Core has already been destroyed!");
    // This must come before the destroyed flag is set, because Use throws for a destroyed core.
    const ScopedUse use(*this);
    RuntimeAnalyzer::Save();
    m_destroyed = true;
    // The slot is emptied, not erased, so the indices of later cores still match their positions.
    s_cores[static_cast<size_t>(m_index)].Reset();
    // With the flag set, AddUpdatable ignores newcomers, so the chains stay empty while the
    // services are torn down.
    for (UpdateChain& chain : m_chains) chain.Clear();
    DestroyServices();
}

void PravixCore::DestroyServices() {
    m_textStyleManager->Destroy();
    m_localizationManager->Destroy();
    m_configManager->Destroy();
    m_assemblyManager->Destroy();
    m_fontManager->Destroy();
    m_uiSystem->Destroy();
    m_inputSystem->Destroy();
    m_animationSystem->Destroy();
    m_debugDisplay.Reset();
}

PravixCore& PravixCore::Require() {
    if (!s_current) throw InvalidOperationError("No PravixCore is current.");
    return *s_current;
}

void PravixCore::Use() {
    if (m_destroyed) throw InvalidOperationError("PravixCore is destroyed.");
    // The displaced core, or null, goes on a stack, one entry for each Use that is still open.
    m_uses.push_back(std::exchange(s_current, this));
}

void PravixCore::EndUse() {
    Weak<PravixCore> previous;
    if (!m_uses.empty()) {
        previous = std::move(m_uses.back());
        m_uses.pop_back();
    }
    // If another core has become current in the meantime, it is left in place.
    if (!IsCurrent()) return;
    // The previous core returns only while it has a pass of its own open. If a core is used twice
    // in a row from null, its stack holds null and itself: the first EndUse pops itself and finds
    // one entry left, so it stays current; the second pops null and leaves none current.
    const bool stillInUse = !IsNullOrDestroyed(previous) && !previous->m_uses.empty();
    s_current = stillInUse ? previous : nullptr;
}

void PravixCore::Update() {
    const ScopedUse use(*this);
    ChangeCycleState(CycleState::NEW);
    ++m_cycle;
    MeasureFrameRate();
    // Lost atlas pages are dealt with before any updatable or input handler of this cycle runs.
    m_uiSystem->RecoverTextureAtlases();
    DetectScreenChanges();
    RunChain(CycleState::BIN, UpdateSlot::BEFORE_INPUTS_1);
    ChangeCycleState(CycleState::INP);
    m_inputSystem->Update(m_uiSystem->Roots());
    ChangeCycleState(CycleState::LOC);
    m_localizationManager->Update();
    RunChain(CycleState::REG, UpdateSlot::REGULAR_2);
}

void PravixCore::UpdateAnimations() {
    const ScopedUse use(*this);
    RunChain(CycleState::BAN, UpdateSlot::BEFORE_UI_ANIMATIONS_3);
    ChangeCycleState(CycleState::ANI);
    m_animationSystem->Update();
    RunChain(CycleState::AAN, UpdateSlot::AFTER_UI_ANIMATIONS_4);
}

void PravixCore::UpdateUI() {
    const ScopedUse use(*this);
    RunChain(CycleState::BDR, UpdateSlot::BEFORE_UI_DRAW_5);
    ChangeCycleState(CycleState::UUI);
    m_uiSystem->Update();
}

void PravixCore::Draw() {
    const ScopedUse use(*this);
    ChangeCycleState(CycleState::DRW);
    m_uiSystem->Draw();
    RunChain(CycleState::ADR, UpdateSlot::AFTER_UI_DRAW_6);
    ChangeCycleState(CycleState::NON);
    // The flag is cleared as it is read, so one request logs one cycle.
    if (std::exchange(DEBUG_LOG_STATE_TIMES_THIS_CYCLE, false)) LogStateTimes();
}

void PravixCore::ForceUpdateUI() {
    const ScopedUse use(*this);
    // Nothing is rebuilt here; the work is left to a later UI update.
    m_uiSystem->MarkDirty();
}

void PravixCore::ChangeCycleState(Pravix::CycleState state) {
    m_cycleState = state;
    m_stateTicks[static_cast<size_t>(state)] = ClockTicks();
}

void PravixCore::MeasureFrameRate() {
    ++m_fpsFrames;
    const double now = CurrentTime();
    if (now - m_fpsLastUpdate < FPS_SAMPLE_SECONDS) return;
    // Frames are averaged over the time that really passed, not over a fixed second: 30 frames in
    // 1.2 seconds give 25.
    m_fps = static_cast<float>(m_fpsFrames / (now - m_fpsLastUpdate));
    m_fpsLastUpdate = now;
    m_fpsFrames = 0;
}

void PravixCore::DetectScreenChanges() {
    const Float2 resolution(m_device->WindowWidth(), m_device->WindowHeight());
    // Size and orientation share one test, so turning the screen raises a single event even if
    // both change. The new values are stored first, so handlers already see them.
    if (resolution != m_screenResolution || m_device->ScreenOrientation() != m_screenOrientation) {
        m_screenResolution = resolution;
        m_screenOrientation = m_device->ScreenOrientation();
        m_uiSystem->MarkDirty();
        OnResolutionChanged.Raise();
    }
    if (m_device->ColorSpace() != m_colorSpace) {
        m_colorSpace = m_device->ColorSpace();
        OnColorSpaceChanged.Raise();
    }
}

void PravixCore::LogStateTimes() const {
    const auto between = [&](size_t from, size_t to) {
        return FormatMilliseconds(m_stateTicks[to] - m_stateTicks[from]) + "ms";
    };
    constexpr auto FIRST = static_cast<size_t>(CycleState::NEW);
    constexpr auto LAST = static_cast<size_t>(CycleState::ADR);
    std::string text = "STATE TIMES\n";
    for (size_t state = FIRST; state <= LAST; ++state) {
        // A state lasts until the next one is stamped, which includes whatever the host does
        // between two passes. The remainder wraps the index past the last state back to the first.
        text += fmt::format("{}{:>12}\n", NameOf(static_cast<Pravix::CycleState>(state)),
                            between(state, (state + 1) % CYCLE_STATE_COUNT));
    }
    D::L(text + fmt::format("Total{:>10}", between(FIRST, LAST)));
}

PravixCore::UpdateChain& PravixCore::ChainOf(Pravix::UpdateSlot slot) {
    const auto index = static_cast<size_t>(slot);
    // A slot outside the known range falls back to the regular chain.
    return m_chains[index < m_chains.size() ? index : static_cast<size_t>(UpdateSlot::REGULAR_2)];
}

void PravixCore::AddUpdatable(Updatable& updatable) {
    if (m_destroyed) return;
    UpdateChain& chain = ChainOf(updatable.UpdateSlot());
    const auto entries = chain.Items();
    // The chain stays sorted by order, and equals keep the order in which they were added: a new 5
    // among 0, 5, 5, 9 goes in at index 3, after both fives.
    const auto place = std::ranges::upper_bound(entries, updatable.Order(), {}, &Updatable::Order);
    chain.Insert(static_cast<size_t>(place - entries.begin()), &updatable);
}

void PravixCore::RemoveUpdatable(Updatable& updatable) {
    // The chain is looked up by the updatable's present slot, so the slot must not change while it
    // is registered.
    ChainOf(updatable.UpdateSlot()).Remove(&updatable);
}

void PravixCore::RunChain(Pravix::CycleState state, Pravix::UpdateSlot slot) {
    ChangeCycleState(state);
    m_updateSlot = slot;
    // The guard surrounds each updatable's call separately, not the chain as a whole.
    ChainOf(slot).ForEach(
        [](const Ptr<Updatable>& updatable) { RunGuarded("UI update", [&] { updatable->Update(); }); });
}

bool PravixCore::CallAction(const std::string& actionKey) {
    if (m_actionListener) return m_actionListener->CallAction(actionKey);
    D::W("Missing ActionListener! Trying to call action: " + actionKey);
    // False may therefore also mean that no listener is set, not just that the listener declined.
    return false;
}

bool PravixCore::CallAction(const std::string& actionKey, const std::any& object) {
    if (m_actionListener) return m_actionListener->CallAction(actionKey, object);
    D::W("Missing ActionListener! Trying to call action: " + actionKey +
         " With object: " + ShortTypeName(object.type()));
    return false;
}

Ptr<ITexture> PravixCore::CreateTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode,
                                        bool mipChain) {
    return m_integration->CreateTexture(width, height, format, filterMode, mipChain);
}

Ptr<ITexture> PravixCore::CreateTexture(const Kandrel::RawImage& image) {
    // Only two pixel formats are chosen from below, both with one byte per channel, so grey or
    // 16-bit images are refused before a texture is made.
    if ((image.ChannelCount() != 3 && image.ChannelCount() != 4) || image.BytesPerChannel() != 1) {
        throw NotSupportedError("A texture needs an image of three or four 8-bit channels.");
    }
    const TextureFormat format = image.ChannelCount() == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    auto texture = CreateTexture(image.Width(), image.Height(), format, TextureFilterMode::BILINEAR, false);
    texture->Write(image.Pixels());
    return texture;
}

void PravixCore::InitDebugDisplay() {
    // A repeated call keeps the existing display. It belongs to the root that was first when it
    // was made.
    if (m_debugDisplay) return;
    if (m_uiSystem->Roots().empty()) throw InvalidOperationError("The debug display needs a root.");
    m_debugDisplay = New<Pravix::DebugDisplay>(*m_uiSystem->Roots().front());
}

}  // namespace Pravix
