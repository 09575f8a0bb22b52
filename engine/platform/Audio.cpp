#include "engine/platform/Audio.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "engine/platform/Alarm.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/Worker.h"

namespace engine {
namespace {

// Long enough that the effects of one move keep the device open from one to the next.
constexpr double kQuietBeforeClosing = 2;
constexpr int kNoTrack = -1;

}  // namespace

struct Audio::State {
    State() : quiet([this] { worker.add([this] { closeIfQuiet(); }); }) {}

    // Queues `job` for the mixer, opening the device first when it is closed.
    void withMixer(std::function<void(Mixer&)> job) {
        worker.add([this, job = std::move(job)] {
            open();
            job(*mixer);
            awaitQuiet();
        });
    }

    // Queues `job` for the mixer; with the device closed there is nothing for it to do.
    void withOpenMixer(std::function<void(Mixer&)> job) {
        worker.add([this, job = std::move(job)] {
            if (!mixer) return;
            job(*mixer);
            awaitQuiet();
        });
    }

    // The track comes back where it was, unless another has been asked for meanwhile.
    void open() {
        if (mixer) return;
        mixer.emplace();
        deviceOpen = mixer->isOpen();
        mixer->setVolumes(effectsVolume, musicVolume);
        const std::lock_guard lock(mutex);
        if (musicState != MusicState::Stopped) playAskedTrack();
    }

    // With the lock held.
    void playAskedTrack() {
        if (std::exchange(playedTrack, askedTrack) == askedTrack) return;
        mixer->setMusicPaused(musicState == MusicState::Paused);
        mixer->playMusic(musicFile, musicLoops, std::exchange(musicPosition, 0));
    }

    void awaitQuiet() { quiet.set(quietBeforeClosing); }

    void closeIfQuiet() {
        // A device that would not open is not tried again: each try has the sound library probe for it anew.
        if (!mixer || !mixer->isOpen()) return;
        if (mixer->isPlaying()) return awaitQuiet();
        const std::lock_guard lock(mutex);
        musicPosition = playedTrack == askedTrack ? mixer->musicPosition() : 0;
        close();
    }

    void close() {
        mixer.reset();
        deviceOpen = false;
        playedTrack = kNoTrack;
    }

    // Music that is not heard needs no device.
    void withMixerIfHeard(std::function<void(Mixer&)> job) {
        const bool heard = musicVolume > 0 && musicState == MusicState::Playing;  // with the lock held
        heard ? withMixer(std::move(job)) : withOpenMixer(std::move(job));
    }

    void setVolume(std::atomic<float>& volume, float value) {
        volume = std::clamp(value, 0.0f, 1.0f);
        const std::lock_guard lock(mutex);
        withMixerIfHeard([this](Mixer& open) { open.setVolumes(effectsVolume, musicVolume); });
    }

    void setMusicPaused(bool paused) {
        const std::lock_guard lock(mutex);
        if (musicState == MusicState::Stopped) return;
        musicState = paused ? MusicState::Paused : MusicState::Playing;
        withMixerIfHeard([paused](Mixer& open) { open.setMusicPaused(paused); });
    }

    void announce(const std::string& file) {
        std::unique_lock lock(mutex);
        const auto listener = observer;
        lock.unlock();
        if (listener) listener(file);
    }

    std::atomic<float> effectsVolume{1};
    std::atomic<float> musicVolume{1};
    std::atomic<int> lastEffectId{0};
    std::atomic<double> quietBeforeClosing{kQuietBeforeClosing};
    std::atomic<bool> deviceOpen{false};

    std::mutex mutex;  // guards the next seven
    MusicState musicState = MusicState::Stopped;
    std::string musicFile;
    bool musicLoops = true;
    int askedTrack = 0;        // counts the calls of playMusic()
    double musicPosition = 0;  // where the track was when the device closed
    std::function<void(const std::string&)> observer;

    std::optional<Mixer> mixer;  // the worker's alone, as is the next
    int playedTrack = kNoTrack;  // the asked track that the mixer has
    Worker worker;
    Alarm quiet;  // destroyed before the worker, to which it adds
};

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio() {
    end();
    waitUntilIdle();
}

void Audio::preloadEffect(const std::string& file) {
    m_state->withMixer([file](Mixer& mixer) { mixer.loadEffect(file); });
}

int Audio::playEffect(const std::string& file) {
    m_state->withMixer([file](Mixer& mixer) { mixer.playEffect(file); });
    m_state->announce(file);
    return ++m_state->lastEffectId;
}

void Audio::stopAllEffects() {
    m_state->withOpenMixer(&Mixer::stopEffects);
}

void Audio::setEffectsVolume(float volume) {
    m_state->setVolume(m_state->effectsVolume, volume);
}

float Audio::effectsVolume() const {
    return m_state->effectsVolume;
}

void Audio::playMusic(const std::string& file, bool loop) {
    m_state->announce(file);
    const std::lock_guard lock(m_state->mutex);
    m_state->musicState = MusicState::Playing;
    m_state->musicFile = file;
    m_state->musicLoops = loop;
    m_state->musicPosition = 0;
    ++m_state->askedTrack;
    m_state->withMixerIfHeard([state = m_state.get()](Mixer&) {
        const std::lock_guard lock(state->mutex);
        state->playAskedTrack();
    });
}

void Audio::stopMusic() {
    const std::lock_guard lock(m_state->mutex);
    m_state->musicState = MusicState::Stopped;
    m_state->musicFile.clear();
    m_state->musicPosition = 0;
    m_state->withOpenMixer(&Mixer::stopMusic);
}

void Audio::pauseMusic() {
    m_state->setMusicPaused(true);
}

void Audio::resumeMusic() {
    m_state->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    m_state->setVolume(m_state->musicVolume, volume);
}

float Audio::musicVolume() const {
    return m_state->musicVolume;
}

Audio::MusicState Audio::musicState() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->musicState;
}

std::string Audio::musicFile() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->musicFile;
}

void Audio::end() {
    allowDevice();
    stopMusic();
    m_state->worker.add([state = m_state.get()] { state->close(); });
}

void Audio::closeAfterQuiet(double seconds) {
    m_state->quietBeforeClosing = seconds;
    m_state->withOpenMixer([](Mixer&) {});  // which counts the quiet from now
}

bool Audio::isDeviceOpen() const {
    return m_state->deviceOpen;
}

void Audio::deferDevice() {
    m_state->worker.hold();
}

void Audio::allowDevice() {
    m_state->worker.release();
}

void Audio::observe(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(m_state->mutex);
    m_state->observer = std::move(observer);
}

void Audio::waitUntilIdle() {
    allowDevice();
    m_state->worker.waitUntilIdle();
}

}  // namespace engine
