#include "engine/platform/Mixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 1;  // as in every sound; the effects are held decoded, in the device's format
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

}  // namespace

Mixer::Mixer() {
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    m_open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) == 0;
    if (m_open) {
        Mix_AllocateChannels(kEffectsAtOnce);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (m_open) {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL does this only for threads that it started
}

Mix_Chunk* Mixer::loadEffect(const std::string& file) {
    if (!m_open) return nullptr;
    const auto [entry, isNew] = m_effects.try_emplace(file, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(Files::fullPath(file).c_str()));
        if (!entry->second) warn("cannot load the sound " + file);
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& file) {
    if (Mix_Chunk* effect = loadEffect(file)) Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Mixer::stopEffects() {
    if (m_open) Mix_HaltChannel(kAnyChannel);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    if (!m_open) return;
    m_music.reset(Mix_LoadMUS(Files::fullPath(file).c_str()));
    if (!m_music) return warn("cannot load the music " + file);
    Mix_PlayMusic(m_music.get(), loop ? kForever : 1);
}

void Mixer::setMusicPaused(bool paused) {
    if (m_open) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setVolumes(float effects, float music) {
    if (!m_open) return;
    Mix_Volume(kAnyChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
}

}  // namespace engine
