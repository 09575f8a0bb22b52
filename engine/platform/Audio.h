// Sound effects and one track of background music; silent but working when there is no sound device.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// No call waits for the device or the decoder, which run on a thread of their own. Files are named as Files finds
// them; a missing one plays nothing. Volumes run from 0 to 1. Safe on any thread.
class Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    static Audio& instance();

    void preloadEffect(const std::string& file);
    // Plays the effect once, and returns a positive number that no earlier call returned.
    int playEffect(const std::string& file);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const;

    // Replaces the current track.
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const;
    MusicState musicState() const;
    // The track that is playing or paused; empty when there is none.
    std::string musicFile() const;

    // Closes the device and forgets what was loaded. The next sound opens it again.
    void end();

    // Nothing wakes the device while nothing plays: it closes once nothing has been heard for `seconds` (2 unless
    // set), and opens again for the next effect or for a track that is to be heard, which goes on where it was.
    void closeAfterQuiet(double seconds);
    // Whether the device is open as far as the jobs done so far have left it.
    bool isDeviceOpen() const;

    // Until allowDevice(), sounds wait, and neither the device nor the mixer's library is opened: so that a start
    // need not wait for them. end() and waitUntilIdle() allow it too.
    void deferDevice();
    void allowDevice();

    // `observer` is told the file of every effect and track as it is asked for, on the caller's thread.
    void observe(std::function<void(const std::string& file)> observer);
    // Returns when everything asked for so far has reached the device.
    void waitUntilIdle();

private:
    Audio();
    ~Audio();

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
