// The open sound device and the sounds loaded for it; the part of Audio that may be slow.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/platform/MusicStream.h"

namespace engine {

// For one thread. Without a sound device, or without the mixer library, it does nothing.
class Mixer {
public:
    Mixer();
    ~Mixer();

    // Null when the file cannot be played, which is reported once.
    Mix_Chunk* loadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void stopEffects();

    // From `position` seconds in, which a looping track counts from its start again.
    void playMusic(const std::string& file, bool loop, double position = 0);
    void stopMusic();
    // A track at no volume is paused too, so that it costs nothing while it is not heard.
    void setMusicPaused(bool paused);
    // In seconds, as far as the device has been given the track; 0 when there is none.
    double musicPosition() const;

    void setVolumes(float effects, float music);

    // Whether the device has anything to play: an effect, or a track that is heard.
    bool isPlaying() const;
    // False when there is no device, or no mixer library.
    bool isOpen() const { return m_open; }

private:
    static void freeEffect(Mix_Chunk* effect);

    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void pauseMusicUnlessHeard();

    bool m_open = false;
    SoundFormat m_format;
    bool m_musicPaused = false;
    bool m_musicSilent = false;
    int m_musicVolume = MIX_MAX_VOLUME;
    std::map<std::string, Effect> m_effects;
    std::unique_ptr<MusicStream> m_music;  // mixed in on the device's thread while it is set
};

}  // namespace engine
