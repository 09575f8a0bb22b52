#include "engine/platform/Mixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 1;  // as in every sound; the effects are held decoded, in the device's format
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;
constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

// The mixer's library, and the many that it brings, are loaded for the first sound rather than with the game, whose
// start they would slow by several milliseconds.
struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        find(OpenAudio, "Mix_OpenAudio");
        find(CloseAudio, "Mix_CloseAudio");
        find(Quit, "Mix_Quit");
        find(AllocateChannels, "Mix_AllocateChannels");
        find(LoadWAV_RW, "Mix_LoadWAV_RW");
        find(FreeChunk, "Mix_FreeChunk");
        find(PlayChannelTimed, "Mix_PlayChannelTimed");
        find(HaltChannel, "Mix_HaltChannel");
        find(Volume, "Mix_Volume");
        find(LoadMUS, "Mix_LoadMUS");
        find(FreeMusic, "Mix_FreeMusic");
        find(PlayMusic, "Mix_PlayMusic");
        find(PauseMusic, "Mix_PauseMusic");
        find(ResumeMusic, "Mix_ResumeMusic");
        find(VolumeMusic, "Mix_VolumeMusic");
        if (!complete()) warn("no sound, since the mixer cannot be loaded: " + error());
    }

    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
};

// Never destroyed, since a mixer may close as the process ends.
const Library& mix() {
    static const Library& library = *new Library;
    return library;
}

}  // namespace

void Mixer::freeEffect(Mix_Chunk* effect) {
    mix().FreeChunk(effect);
}

void Mixer::freeMusic(Mix_Music* music) {
    mix().FreeMusic(music);
}

Mixer::Mixer() {
    if (!mix().complete()) return;
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    m_open = mix().OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) == 0;
    if (m_open) {
        mix().AllocateChannels(kEffectsAtOnce);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (m_open) {
        m_music.reset();
        m_effects.clear();
        mix().CloseAudio();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL does this only for threads that it started
}

Mix_Chunk* Mixer::loadEffect(const std::string& file) {
    if (!m_open) return nullptr;
    const auto [entry, isNew] = m_effects.try_emplace(file, nullptr, freeEffect);
    if (isNew) {
        entry->second.reset(mix().LoadWAV_RW(SDL_RWFromFile(Files::fullPath(file).c_str(), "rb"), 1));
        if (!entry->second) warn("cannot load the sound " + file);
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& file) {
    if (Mix_Chunk* effect = loadEffect(file)) mix().PlayChannelTimed(kAnyChannel, effect, 0, kNoTimeLimit);
}

void Mixer::stopEffects() {
    if (m_open) mix().HaltChannel(kAnyChannel);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    if (!m_open) return;
    m_music.reset(mix().LoadMUS(Files::fullPath(file).c_str()));
    if (!m_music) return warn("cannot load the music " + file);
    mix().PlayMusic(m_music.get(), loop ? kForever : 1);
}

void Mixer::setMusicPaused(bool paused) {
    if (m_open) paused ? mix().PauseMusic() : mix().ResumeMusic();
}

void Mixer::setVolumes(float effects, float music) {
    if (!m_open) return;
    mix().Volume(kAnyChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
    mix().VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
}

}  // namespace engine
