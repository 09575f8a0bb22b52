#include "engine/platform/Audio.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "engine/platform/Mixer.h"
#include "engine/platform/Worker.h"

namespace engine {

struct Audio::State {
    // Queues `job` for the mixer, opening the device first when it is closed.
    void withMixer(std::function<void(Mixer&)> job) {
        worker.add([this, job = std::move(job)] {
            if (!mixer) mixer.emplace();
            mixer->setVolumes(effectsVolume, musicVolume);
            job(*mixer);
        });
    }

    // Queues `job` for the mixer; with the device closed there is nothing for it to do.
    void withOpenMixer(std::function<void(Mixer&)> job) {
        worker.add([this, job = std::move(job)] {
            if (mixer) job(*mixer);
        });
    }

    void setVolume(std::atomic<float>& volume, float value) {
        volume = std::clamp(value, 0.0f, 1.0f);
        withOpenMixer([this](Mixer& open) { open.setVolumes(effectsVolume, musicVolume); });
    }

    void setMusicPaused(bool paused) {
        const std::lock_guard lock(mutex);
        if (musicState == MusicState::Stopped) return;
        musicState = paused ? MusicState::Paused : MusicState::Playing;
        withOpenMixer([paused](Mixer& open) { open.setMusicPaused(paused); });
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

    std::mutex mutex;  // guards the next three
    MusicState musicState = MusicState::Stopped;
    std::string musicFile;
    std::function<void(const std::string&)> observer;

    std::optional<Mixer> mixer;  // the worker's alone
    Worker worker;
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
    m_state->withMixer([file, loop](Mixer& mixer) { mixer.playMusic(file, loop); });
}

void Audio::stopMusic() {
    const std::lock_guard lock(m_state->mutex);
    m_state->musicState = MusicState::Stopped;
    m_state->musicFile.clear();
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
    m_state->worker.add([&mixer = m_state->mixer] { mixer.reset(); });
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
