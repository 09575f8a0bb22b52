#include "engine/platform/MusicStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// The device asks for a few hundredths of a second at a time, each time on a core whose caches others have filled
// since. Decoding that little costs the decoder about twice what it costs a second at a time.
constexpr int kSecondsDecodedAhead = 2;
constexpr int kSampleBytes = 2;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
constexpr int kSigned = 1;
constexpr int kAllSections = -1;
constexpr std::size_t kConvertedPiece = 4096;  // bytes of the file's own format handed to a converter at a time
constexpr char kLibrary[] = "libvorbisfile.so.3";

// Opened with the first track, like the mixer's library, which brings it along.
#define VORBIS_FUNCTIONS(F) F(ov_fopen) F(ov_clear) F(ov_info) F(ov_pcm_total) F(ov_pcm_seek) F(ov_read)

struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        VORBIS_FUNCTIONS(SHARED_LIBRARY_FIND)
        if (!complete()) warn("no music, since its decoder cannot be loaded: " + error());
    }

    VORBIS_FUNCTIONS(SHARED_LIBRARY_MEMBER)
};

// Never destroyed, like the mixer's library.
const Library& vorbis() {
    static const Library& library = *new Library;
    return library;
}

}  // namespace

struct MusicStream::Track {
    ~Track() {
        if (converter) SDL_FreeAudioStream(converter);
        vorbis().ov_clear(&file);  // which a failed open has done already, leaving it harmless to repeat
    }

    OggVorbis_File file{};
    double duration = 0;
    // For a file of another rate or number of channels than the device's; null for one in the device's format.
    SDL_AudioStream* converter = nullptr;
    std::array<Uint8, kConvertedPiece> piece{};
    bool flushed = false;
};

std::unique_ptr<MusicStream> MusicStream::open(const std::string& path, bool loop, double seconds, SoundFormat device) {
    if (!vorbis().complete()) return nullptr;
    auto track = std::make_unique<Track>();
    if (vorbis().ov_fopen(path.c_str(), &track->file) != 0) return nullptr;
    const vorbis_info& info = *vorbis().ov_info(&track->file, kAllSections);
    if (info.rate != device.rate || info.channels != device.channels) {
        track->converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.rate, AUDIO_S16SYS,
                                              static_cast<Uint8>(device.channels), device.rate);
        if (!track->converter) return nullptr;
    }
    const auto frames =
        static_cast<double>(std::max<ogg_int64_t>(0, vorbis().ov_pcm_total(&track->file, kAllSections)));
    track->duration = frames / static_cast<double>(info.rate);
    if (loop && track->duration > 0) seconds = std::fmod(seconds, track->duration);
    seconds = std::clamp(seconds, 0.0, track->duration);
    const auto frame = static_cast<ogg_int64_t>(seconds * info.rate);
    if (frame > 0 && vorbis().ov_pcm_seek(&track->file, frame) != 0) return nullptr;
    return std::unique_ptr<MusicStream>(new MusicStream(std::move(track), loop, seconds, device));
}

MusicStream::MusicStream(std::unique_ptr<Track> track, bool loop, double seconds, SoundFormat device)
    : m_track(std::move(track)),
      m_loop(loop),
      m_frameBytes(kSampleBytes * device.channels),
      m_rate(device.rate),
      m_start(seconds),
      m_duration(m_track->duration),
      m_block(static_cast<std::size_t>(kSecondsDecodedAhead * m_rate * m_frameBytes)) {}

MusicStream::~MusicStream() = default;

void MusicStream::mix(Uint8* stream, int bytes) {
    if (!isPlaying()) return;
    while (bytes > 0) {
        if (m_blockRead == m_blockEnd && !refill()) {
            m_ended = true;
            return;
        }
        const int taken = std::min(bytes, m_blockEnd - m_blockRead);
        copyAtVolume(stream, &m_block[m_blockRead], taken);
        m_blockRead += taken;
        stream += taken;
        bytes -= taken;
        m_framesMixed += taken / m_frameBytes;
    }
}

// The mixer hands its hook silence, so the track at full volume is copied, as the mixer's own player does.
void MusicStream::copyAtVolume(Uint8* stream, const Uint8* samples, int bytes) const {
    const int volume = m_volume;
    if (volume == SDL_MIX_MAXVOLUME) {
        std::memcpy(stream, samples, static_cast<std::size_t>(bytes));
    } else {
        SDL_MixAudioFormat(stream, samples, AUDIO_S16SYS, static_cast<Uint32>(bytes), volume);
    }
}

double MusicStream::position() const {
    const double seconds = m_start + static_cast<double>(m_framesMixed) / m_rate;
    return m_loop && m_duration > 0 ? std::fmod(seconds, m_duration) : std::min(seconds, m_duration);
}

// Decodes the next block; false at the end of the track.
bool MusicStream::refill() {
    m_blockRead = 0;
    m_blockEnd = 0;
    const auto size = static_cast<int>(m_block.size());
    while (m_blockEnd < size) {
        const int read = readConverted(&m_block[m_blockEnd], size - m_blockEnd);
        if (read == 0) break;
        m_blockEnd += read;
    }
    return m_blockEnd > 0;
}

// Up to `bytes` of whole frames in the device's format; 0 at the end of the track.
int MusicStream::readConverted(Uint8* into, int bytes) {
    SDL_AudioStream* const converter = m_track->converter;
    if (!converter) return decode(into, bytes);
    for (;;) {
        const int converted = SDL_AudioStreamGet(converter, into, bytes);
        if (converted != 0 || m_track->flushed) return std::max(converted, 0);
        const int decoded = decode(m_track->piece.data(), static_cast<int>(m_track->piece.size()));
        const int fault = decoded > 0 ? SDL_AudioStreamPut(converter, m_track->piece.data(), decoded)
                                      : SDL_AudioStreamFlush(converter);
        if (fault != 0) return 0;
        m_track->flushed = decoded == 0;
    }
}

// Up to `bytes` in the file's own format, from its start again at its end when it loops; 0 at its end. The decoder
// ends the file on its last sample, so that the loop is seamless.
int MusicStream::decode(Uint8* into, int bytes) {
    bool rewound = false;
    for (;;) {
        int section = 0;
        const long decoded = vorbis().ov_read(&m_track->file, reinterpret_cast<char*>(into), bytes, kBigEndian,
                                              kSampleBytes, kSigned, &section);
        if (decoded > 0) return static_cast<int>(decoded);
        if (decoded == OV_HOLE) continue;  // a gap in the data, which the decoder steps over
        // The end, or a fault that ends the track as well. A file with nothing in it is not rewound forever.
        if (decoded < 0 || !m_loop || rewound || vorbis().ov_pcm_seek(&m_track->file, 0) != 0) return 0;
        rewound = true;
    }
}

}  // namespace engine
