/*
 * Plays sounds and music by name through the engine's audio device. Initialize registers the fixed
 * tracks and the sounds of a table; after that, playing looks a name up in one of two maps and
 * passes its path to the device. All methods share one static state, which also holds the volume
 * settings and a clock. Update must run regularly, because that clock decides when a sound may
 * play again.
 */
#include "Classes/Audio/VQAudioManager.h"

#include <array>
#include <atomic>
#include <iostream>
#include <map>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/Tables/VQTableBase.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr const char* kFolder = "sound/";
constexpr const char* kSoundTable = "tables/sound.json";
// The tracks of VQ_BGM_PLAY and the states after it.
constexpr std::array kFixedTracks{"sound/play.mp3", "sound/background.mp3", "sound/event_play.mp3",
                                  "sound/event_wait.mp3"};

struct SoundRec {
    std::string path;
    // On the manager's own clock, in the unit of Update's `dt`. Zero lets the first play through.
    double nextAllowedTime = 0;
};

// Only the two flags are atomic. The maps, clock and volume have no lock, so calls that use them
// must not overlap across threads.
struct State {
    std::atomic<bool> initialised = false;
    std::atomic<bool> musicOn = true;
    double clock = 0;
    float soundVolume = 1;
    VQBGMState musicState = VQ_BGM_NONE;
    std::map<std::string, SoundRec> sounds;
    std::map<std::string, std::string> music;
};

State state;

engine::Audio& Device() {
    return engine::Audio::instance();
}

void AddSoundsOfTable() {
    VQZIPFileMgrSource archive;
    for (const Json::Value& row : VQTableBase::ReadObjects(archive, kSoundTable, false)) {
        VQAudioManager::AddSound(JsonGet<std::string>(row, "name"), JsonGet<std::string>(row, "file"));
    }
}

void WarnNotPreloaded(const std::string& name) {
    constexpr const char* kWarning = "Sound not preloaded";
    Assert::print_context(__FILE__, __LINE__);
    std::cout << "Assertion failed: szName:" << name << "\nWarning: " << kWarning << '\n';
    KelLog(KEL_LOG_WARNING, "%s", kWarning);
    engine::warn("there is no sound named " + name);
}

}  // namespace

void VQAudioManager::Initialize() {
    VQ_CHECK(!state.initialised, "Audio manager already initialized");
    state.sounds.clear();
    state.musicOn = true;
    state.initialised = true;
    SetSoundVolume(1);
    // These entries already include the folder, so they go into the map directly, each under its
    // own path as the name. AddMusic would put the folder in front a second time.
    for (const char* track : kFixedTracks) state.music[track] = track;
    AddSoundsOfTable();
}

void VQAudioManager::Finalize() {
    VQ_CHECK(state.initialised, "Audio manager not initialized");
    Device().end();
}

void VQAudioManager::Update(float dt) {
    state.clock += dt;
}

void VQAudioManager::AddSound(const std::string& name, const std::string& file) {
    // Adding a name again replaces the whole record, which also resets its wait to zero.
    state.sounds[name] = {kFolder + file};
    Device().preloadEffect(kFolder + file);
}

void VQAudioManager::AddMusic(const std::string& name, const std::string& file) {
    state.music[name] = kFolder + file;
}

std::string VQAudioManager::FindSoundNameByFileName(const std::string& file) {
    // The map is ordered by name, so if several sounds share the file, the first name in that
    // order wins. No match gives an empty string.
    for (const auto& [name, sound] : state.sounds) {
        if (CheckFileNameIgnoreExt(sound.path, file)) return name;
    }
    return {};
}

void VQAudioManager::PlaySoundFile(const std::string& name, float minInterval) {
    // Comes before the lookup, so with the volume at zero an unknown name raises no warning and no
    // wait is started.
    if (state.soundVolume <= 0) return;
    const auto found = state.sounds.find(name);
    if (found == state.sounds.end()) return WarnNotPreloaded(name);
    SoundRec& sound = found->second;
    // With the clock at 10 and an interval of 0.5, calls before 10.5 are dropped silently, and one
    // at exactly 10.5 plays. A dropped call does not extend the wait.
    if (state.clock < sound.nextAllowedTime) return;
    sound.nextAllowedTime = state.clock + minInterval;
    Device().playEffect(sound.path);
}

void VQAudioManager::PlayMusicFile(const std::string& name) {
    const auto found = state.music.find(name);
    if (found == state.music.end()) {
        KelLog(KEL_LOG_ERROR, "Music not found");
        return;
    }
    Device().playMusic(found->second);
}

void VQAudioManager::PlayMusic(VQBGMState musicState) {
    // Asking for the current state again does nothing, so the track does not restart and running
    // effects are not cut off.
    if (musicState == state.musicState) return;
    state.musicState = musicState;
    if (musicState >= VQ_BGM_PLAY && musicState <= VQ_BGM_EVENT_WAIT) {
        // The range test above keeps this index valid, provided the states from VQ_BGM_PLAY to
        // VQ_BGM_EVENT_WAIT stay consecutive and match the track array in number and order.
        PlayMusicFile(kFixedTracks[musicState - VQ_BGM_PLAY]);
    } else {
        Device().stopMusic();
    }
    Device().stopAllEffects();
}

void VQAudioManager::PauseMusic() {
    Device().pauseMusic();
}

void VQAudioManager::ResumeMusic() {
    Device().resumeMusic();
}

void VQAudioManager::SetSoundVolume(float volume) {
    state.soundVolume = volume;
    Device().setEffectsVolume(volume);
}

float VQAudioManager::GetSoundVolume() {
    return Device().effectsVolume();
}

void VQAudioManager::SetMusicVolume(float volume) {
    // Remembers whether music is wanted at all, so that SetMute can tell a silenced game from
    // music that was switched off.
    state.musicOn = volume != 0;
    Device().setMusicVolume(volume);
}

float VQAudioManager::GetMusicVolume() {
    return Device().musicVolume();
}

void VQAudioManager::SetMute(bool mute) {
    // Goes to the device directly, as SetMusicVolume would overwrite `musicOn` with the mute.
    // Unmuting sets 1 if music is on and 0 if it is off; sound effects are not affected. Before
    // Initialize the call does nothing.
    if (state.initialised) Device().setMusicVolume(!mute && state.musicOn ? 1 : 0);
}
