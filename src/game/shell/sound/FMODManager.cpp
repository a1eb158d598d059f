/*
 * Loads the sound banks from the asset catalog, indexes their events by path and hands out cached
 * `SoundEvent` objects. `Init` loads the master banks and then the main bank, whose success sets
 * the volume and starts the music. `OnDispose` takes it all down in reverse: sounds, events, then
 * banks.
 */
#include "game/shell/sound/FMODManager.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCatalog.h"
#include "framework/app/Log.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"
#include "game/shell/sound/FMODExtensions.h"
#include "game/shell/sound/SoundEvent.h"

namespace Scrimlands {

namespace {

engine::Audio& Audio() {
    return engine::Engine::Current().Audio();
}

/// The player's setting: 1 for sound, 0 for none; 1 when it is not set.
float SoundSetting() {
    const std::optional<int> value = App::SettingsManager().LoadSetting<int>(std::string(FMODManager::SOUNDS_KEY));
    return static_cast<float>(value.value_or(1));
}

}  // namespace

FMODManager::FMODManager() = default;

// Without an open catalog or a master bank it stops early, so the main bank is not tried and no
// music starts.
void FMODManager::Init() {
    Log::Warning("Loading the sound banks");
    engine::AssetCatalog* catalog = App::AddressableManager().Catalog();
    if (!catalog) {
        Log::Error("The sound banks cannot load: the asset catalog is not open");
        return;
    }
    std::vector<Ptr<SoundBankAsset>> masters;
    for (const std::string& address : catalog->Locate(MASTER_BANK_KEY)) {
        // An address that does not load is skipped; the rest still count.
        if (Ptr<SoundBankAsset> asset = catalog->Load<SoundBankAsset>(address)) masters.push_back(asset);
    }
    if (masters.empty()) {
        Log::Error(fmt::format("No sound bank under the key {}", MASTER_BANK_KEY));
        return;
    }
    LoadBanks(masters, FindMainBank());
}

// Relies on `Init` having checked that the catalog is open. If several addresses match, only the
// first is used.
Ptr<SoundBankAsset> FMODManager::FindMainBank() const {
    engine::AssetCatalog* catalog = App::AddressableManager().Catalog();
    const std::vector<std::string> addresses = catalog->Locate(BANK_KEY);
    return addresses.empty() ? nullptr : catalog->Load<SoundBankAsset>(addresses.front());
}

void FMODManager::LoadBanks(const std::vector<Ptr<SoundBankAsset>>& masters, const Ptr<SoundBankAsset>& bank) {
    // The masters go first. Where both hold an event of the same path, the main bank's reference
    // replaces the master's.
    OnMasterBankLoaded(masters);
    if (bank) {
        OnBanksLoaded(bank);
    } else {
        Log::Error(fmt::format("No sound bank under the key {}", BANK_KEY));
    }
}

void FMODManager::OnMasterBankLoaded(const std::vector<Ptr<SoundBankAsset>>& assets) {
    for (const Ptr<SoundBankAsset>& asset : assets) {
        const engine::Audio::LoadedBank bank = Audio().LoadBank(asset->bytes);
        if (bank.result != engine::AudioResult::OK) {
            Log::Error("error in master bank loading");
            // One bad master bank stops neither the other masters nor the main bank.
            continue;
        }
        Log::Info("SoundBankMaster loaded");
        RegisterEvents(bank, "SoundMasterBank");
        // `OnDispose` unloads banks by this path, so only those that did load are listed.
        m_soundBanks.push_back(bank.path);
    }
}

void FMODManager::OnBanksLoaded(const Ptr<SoundBankAsset>& asset) {
    const engine::Audio::LoadedBank bank = Audio().LoadBank(asset->bytes);
    if (bank.result != engine::AudioResult::OK) {
        Log::Error("error on bank loading: " + engine::EnumName(bank.result));
        return;
    }
    Log::Info("SoundBank loaded: " + bank.path);
    RegisterEvents(bank, "SoundBank");
    m_soundBanks.push_back(bank.path);
    m_banksLoaded = true;
    EventSoundBanksLoaded();
}

void FMODManager::RegisterEvents(const engine::Audio::LoadedBank& bank, std::string_view kind) {
    for (const engine::SoundEventReference& event : bank.events) {
        m_eventReferences[event.path] = event;
        Log::Warning(fmt::format("{} event: {}, {}", kind, event.path, event.guid.ToString()));
    }
}

// The volume is set before the music starts, so a player who has turned sound off does not hear
// its beginning.
void FMODManager::EventSoundBanksLoaded() {
    SetMasterVolume(SoundSetting());
    if (SoundEvent* music = GetOrCreateSoundEvent(std::string(MUSIC_PATH))) {
        music->Play(std::string(MUSIC_INSTANCE), false, false);
    }
}

SoundEvent* FMODManager::GetOrCreateSoundEvent(const std::string& path) {
    if (const auto cached = m_activeSoundEvents.find(path); cached != m_activeSoundEvents.end()) {
        return cached->second.Get();
    }
    bool found = false;
    auto event = New<SoundEvent>(*this, path, found);
    // A path that is not found is not cached, so a later call tries it again. The returned pointer
    // is owned by the map and must not be used after `OnDispose`.
    if (!found) return nullptr;
    m_activeSoundEvents[path] = event;
    return event.Get();
}

// Never creates an event, unlike `GetOrCreateSoundEvent`.
SoundEvent* FMODManager::FindSoundEvent(std::string_view path) const {
    const auto cached = m_activeSoundEvents.find(path);
    return cached == m_activeSoundEvents.end() ? nullptr : cached->second.Get();
}

std::optional<engine::SoundEventReference> FMODManager::FindReference(std::string_view fullPath) const {
    const auto found = m_eventReferences.find(fullPath);
    if (found == m_eventReferences.end()) return std::nullopt;
    return found->second;
}

void FMODManager::SetMasterVolume(float volume) {
    // A positive volume only means "on", and the player's setting decides the level: 0.3 becomes 1
    // with sound on and 0 with sound off. Zero is applied as it is, so a caller can mute but not
    // override the setting.
    if (volume > 0) volume = SoundSetting();
    if (engine::SoundBus* master = Audio().FindBus("bus:/")) master->volume = volume;
}

void FMODManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    // Only the type is checked; nothing is read from the response.
    if (!dynamic_cast<const TXLoginResponse*>(&loginResponse)) throw std::invalid_argument("Invalid login data");
}

void FMODManager::EventCallback(engine::SoundInstance& instance) {
    instance.Release();
}

void FMODManager::OnDispose() {
    // Instances stop before their events are dropped and the banks unloaded, since they play from
    // the banks' data.
    for (auto& [path, event] : m_activeSoundEvents) event->StopAllInstances();
    m_activeSoundEvents.clear();
    // A failed unload is only logged, so the remaining banks are still unloaded.
    for (const std::string& bank : m_soundBanks) FMODExtensions::checkResult(Audio().UnloadBank(bank));
    m_soundBanks.clear();
    m_eventReferences.clear();
    m_banksLoaded = false;
}

}  // namespace Scrimlands
