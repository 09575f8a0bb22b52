#include "engine/platform/Mixer.h"

#include <algorithm>
#include <mutex>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/platform/SoundLibraryMessages.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 1;  // as in every sound; the effects are held decoded, in the device's format
// Each buffer wakes the device's thread, which then decodes the music while its caches are cold: a longer one costs
// less while music plays, but lets an effect start later.
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;
constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

// The mixer's library, and the many that it brings, are loaded for the first sound rather than with the game, whose
// start they would slow by several milliseconds.
// clang-format off
#define MIXER_FUNCTIONS(F) \
    F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_Quit) F(Mix_AllocateChannels) F(Mix_LoadWAV_RW) F(Mix_FreeChunk) \
    F(Mix_PlayChannelTimed) F(Mix_HaltChannel) F(Mix_Volume) F(Mix_LoadMUS) F(Mix_FreeMusic) F(Mix_PlayMusic) \
    F(Mix_PauseMusic) F(Mix_ResumeMusic) F(Mix_VolumeMusic) F(Mix_Playing) F(Mix_PlayingMusic) F(Mix_PausedMusic) \
    F(Mix_GetMusicPosition) F(Mix_SetMusicPosition)
// clang-format on

struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        MIXER_FUNCTIONS(SHARED_LIBRARY_FIND)
        if (!complete()) warn("no sound, since the mixer cannot be loaded: " + error());
    }

    MIXER_FUNCTIONS(SHARED_LIBRARY_MEMBER)
};

// Never destroyed, since a mixer may close as the process ends.
const Library& mix() {
    static const Library& library = *new Library;
    return library;
}

// The player is told once; the log keeps each reason.
void reportNoDevice() {
    note(std::string("the sound device cannot be opened: ") + SDL_GetError());
    static std::once_flag told;
    std::call_once(told, [] { warn("no sound device can be opened, so the game plays without sound"); });
}

}  // namespace

void Mixer::freeEffect(Mix_Chunk* effect) {
    mix().Mix_FreeChunk(effect);
}

void Mixer::freeMusic(Mix_Music* music) {
    mix().Mix_FreeMusic(music);
}

Mixer::Mixer() {
    if (!mix().complete()) return;
    takeSoundLibraryMessages();
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportNoDevice();
        return;
    }
    m_open = mix().Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) == 0;
    if (m_open) {
        mix().Mix_AllocateChannels(kEffectsAtOnce);
    } else {
        reportNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (m_open) {
        m_music.reset();
        m_effects.clear();
        mix().Mix_CloseAudio();
        mix().Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL does this only for threads that it started
}

Mix_Chunk* Mixer::loadEffect(const std::string& file) {
    if (!m_open) return nullptr;
    const auto [entry, isNew] = m_effects.try_emplace(file, nullptr, freeEffect);
    if (isNew) {
        entry->second.reset(mix().Mix_LoadWAV_RW(SDL_RWFromFile(Files::fullPath(file).c_str(), "rb"), 1));
        if (!entry->second) warn("cannot load the sound " + file);
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& file) {
    if (Mix_Chunk* effect = loadEffect(file)) mix().Mix_PlayChannelTimed(kAnyChannel, effect, 0, kNoTimeLimit);
}

void Mixer::stopEffects() {
    if (m_open) mix().Mix_HaltChannel(kAnyChannel);
}

void Mixer::playMusic(const std::string& file, bool loop, double position) {
    if (!m_open) return;
    m_music.reset(mix().Mix_LoadMUS(Files::fullPath(file).c_str()));
    if (!m_music) return warn("cannot load the music " + file);
    mix().Mix_PlayMusic(m_music.get(), loop ? kForever : 1);
    if (position > 0) mix().Mix_SetMusicPosition(position);
    pauseMusicUnlessHeard();
}

void Mixer::setMusicPaused(bool paused) {
    m_musicPaused = paused;
    pauseMusicUnlessHeard();
}

double Mixer::musicPosition() const {
    return m_music ? std::max(0.0, mix().Mix_GetMusicPosition(m_music.get())) : 0;
}

void Mixer::setVolumes(float effects, float music) {
    m_musicSilent = music <= 0;
    if (!m_open) return;
    mix().Mix_Volume(kAnyChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
    mix().Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    pauseMusicUnlessHeard();
}

bool Mixer::isPlaying() const {
    if (!m_open) return false;
    return mix().Mix_Playing(kAnyChannel) > 0 || (mix().Mix_PlayingMusic() && !mix().Mix_PausedMusic());
}

void Mixer::pauseMusicUnlessHeard() {
    if (m_open) m_musicPaused || m_musicSilent ? mix().Mix_PauseMusic() : mix().Mix_ResumeMusic();
}

}  // namespace engine
