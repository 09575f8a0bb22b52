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
// Each buffer wakes the device's thread: a longer one costs less while music plays, but lets an effect start later.
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 24;
constexpr int kAnyChannel = -1;
constexpr int kNoTimeLimit = -1;
constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

// The mixer's library, and the many that it brings, are loaded for the first sound rather than with the game, whose
// start they would slow by several milliseconds.
// clang-format off
#define MIXER_FUNCTIONS(F) \
    F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_Quit) F(Mix_AllocateChannels) F(Mix_LoadWAV_RW) F(Mix_FreeChunk) \
    F(Mix_PlayChannelTimed) F(Mix_HaltChannel) F(Mix_Volume) F(Mix_Playing) F(Mix_QuerySpec) F(Mix_HookMusic)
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

void SDLCALL mixMusic(void* music, Uint8* stream, int bytes) {
    static_cast<MusicStream*>(music)->mix(stream, bytes);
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
        Uint16 format = 0;  // as asked: only the rate and the channels may differ
        mix().Mix_QuerySpec(&m_format.rate, &format, &m_format.channels);
    } else {
        reportNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (m_open) {
        stopMusic();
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

// The mixer's own music player decodes a few hundredths of a second each time the device asks, which costs about
// twice as much as decoding ahead; so the track is mixed in through its hook.
void Mixer::playMusic(const std::string& file, bool loop, double position) {
    if (!m_open) return;
    stopMusic();
    m_music = MusicStream::open(Files::fullPath(file), loop, position, m_format);
    if (!m_music) return warn("cannot load the music " + file);
    m_music->setVolume(m_musicVolume);
    pauseMusicUnlessHeard();
    mix().Mix_HookMusic(mixMusic, m_music.get());
}

// The hook is taken away under the device's lock, so the device's thread is done with the track before it goes.
void Mixer::stopMusic() {
    if (m_music) mix().Mix_HookMusic(nullptr, nullptr);
    m_music.reset();
}

void Mixer::setMusicPaused(bool paused) {
    m_musicPaused = paused;
    pauseMusicUnlessHeard();
}

double Mixer::musicPosition() const {
    return m_music ? m_music->position() : 0;
}

void Mixer::setVolumes(float effects, float music) {
    m_musicSilent = music <= 0;
    if (!m_open) return;
    mix().Mix_Volume(kAnyChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
    m_musicVolume = static_cast<int>(music * MIX_MAX_VOLUME);
    if (m_music) m_music->setVolume(m_musicVolume);
    pauseMusicUnlessHeard();
}

bool Mixer::isPlaying() const {
    if (!m_open) return false;
    return mix().Mix_Playing(kAnyChannel) > 0 || (m_music && m_music->isPlaying());
}

void Mixer::pauseMusicUnlessHeard() {
    if (m_music) m_music->setPaused(m_musicPaused || m_musicSilent);
}

}  // namespace engine
