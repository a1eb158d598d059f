#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/audio/Audio.h"
#include "framework/app/Manager.h"

namespace Scrimlands {

class SoundEvent;

/// The raw bytes of a sound bank, as the asset catalog holds them.
using SoundBankAsset = engine::RawAsset;

/// All the game's sound: it loads the banks from the asset catalog once that is ready, finds events by path, keeps a
/// `SoundEvent` for each path that is asked for, starts the music and applies the player's sound setting.
class FMODManager : public MetaManager {
public:
    /// The catalog's keys of the banks: first the master banks, then the bank of the game.
    static constexpr std::string_view MASTER_BANK_KEY = "SoundBankMaster";
    static constexpr std::string_view BANK_KEY = "SoundBank";
    static constexpr std::string_view MUSIC_PATH = "/Music/Playlist";
    static constexpr std::string_view MUSIC_INSTANCE = "music";
    static constexpr std::string_view SOUNDS_KEY = "SOUNDS_KEY";

    FMODManager();

    /// Loads the banks from the asset catalog, and then starts the music.
    void Init();
    /// Loads master banks and then the game's bank, as `Init` does with those of the catalog.
    void LoadBanks(const std::vector<Ptr<SoundBankAsset>>& masters, const Ptr<SoundBankAsset>& bank);
    bool AreBanksLoaded() const { return m_banksLoaded; }

    /// The event of a path without the "event:" prefix; null, with a log line, when no loaded bank has it.
    SoundEvent* GetOrCreateSoundEvent(const std::string& path);
    bool GetOrCreateSoundEvent(const std::string& path, SoundEvent*& event) {
        event = GetOrCreateSoundEvent(path);
        return event != nullptr;
    }

    /// The event of a path if it has been asked for before; never looks it up.
    SoundEvent* FindSoundEvent(std::string_view path) const;

    /// A volume above 0 becomes the player's setting (on or off); 0 or below mutes whatever the setting.
    static void SetMasterVolume(float volume);

    /// The reference of a full path ("event:/..."), if a loaded bank has it.
    std::optional<engine::SoundEventReference> FindReference(std::string_view fullPath) const;

    /// Takes nothing from the login, but refuses any other than the game's.
    void ApplyLoginData(const ILoginResponse& loginResponse) override;

protected:
    void OnDispose() override;

private:
    void OnMasterBankLoaded(const std::vector<Ptr<SoundBankAsset>>& assets);
    void OnBanksLoaded(const Ptr<SoundBankAsset>& asset);
    Ptr<SoundBankAsset> FindMainBank() const;
    void RegisterEvents(const engine::Audio::LoadedBank& bank, std::string_view kind);
    void EventSoundBanksLoaded();
    static void EventCallback(engine::SoundInstance& instance);

    std::vector<std::string> m_soundBanks;
    std::map<std::string, engine::SoundEventReference, std::less<>> m_eventReferences;
    std::map<std::string, Ptr<SoundEvent>, std::less<>> m_activeSoundEvents;
    bool m_banksLoaded = false;
};

}  // namespace Scrimlands
