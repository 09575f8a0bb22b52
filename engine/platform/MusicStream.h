// A track of music that the sound device's thread mixes in, decoded two seconds ahead at a time.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <SDL_audio.h>

namespace engine {

// Signed 16-bit samples in the machine's order, as the device plays them.
struct SoundFormat {
    int rate = 0;
    int channels = 0;
};

// Opened and destroyed while no device's thread mixes it. mix() is for that thread; the rest is safe on any.
class MusicStream {
public:
    // From `seconds` in. Null when `path` is no Vorbis file that can be read, or the decoder's library is missing.
    static std::unique_ptr<MusicStream> open(const std::string& path, bool loop, double seconds, SoundFormat device);
    ~MusicStream();

    // Puts the next `bytes` of the track, at the volume set, into `stream`, which holds silence; nothing while it is
    // paused.
    void mix(Uint8* stream, int bytes);

    // From 0 to SDL's full volume, 128.
    void setVolume(int volume) { m_volume = volume; }
    void setPaused(bool paused) { m_paused = paused; }
    // Whether mix() would add anything: it is neither paused nor at the end of a track that does not loop.
    bool isPlaying() const { return !m_paused && !m_ended; }
    // In seconds from the track's start, as far as it has been mixed.
    double position() const;

private:
    struct Track;

    MusicStream(std::unique_ptr<Track> track, bool loop, double seconds, SoundFormat device);

    void copyAtVolume(Uint8* stream, const Uint8* samples, int bytes) const;
    bool refill();
    int readConverted(Uint8* into, int bytes);
    int decode(Uint8* into, int bytes);

    std::unique_ptr<Track> m_track;
    const bool m_loop;
    const int m_frameBytes;
    const int m_rate;
    const double m_start;
    const double m_duration;
    std::vector<Uint8> m_block;  // what is decoded ahead, in the device's format
    int m_blockEnd = 0;
    int m_blockRead = 0;
    std::atomic<long long> m_framesMixed{0};
    std::atomic<int> m_volume{SDL_MIX_MAXVOLUME};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_ended{false};
};

}  // namespace engine
