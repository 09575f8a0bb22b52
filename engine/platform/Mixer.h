// The open sound device and the sounds loaded for it; the part of Audio that may be slow.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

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

    void playMusic(const std::string& file, bool loop);
    void stopMusic() { m_music.reset(); }
    void setMusicPaused(bool paused);

    void setVolumes(float effects, float music);

private:
    static void freeEffect(Mix_Chunk* effect);
    static void freeMusic(Mix_Music* music);

    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    bool m_open = false;
    std::map<std::string, Effect> m_effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> m_music{nullptr, freeMusic};
};

}  // namespace engine
