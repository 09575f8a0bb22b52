// The game's one way to make a sound: effects and music by name.
#pragma once

#include <string>

enum VQBGMState : int {
    VQ_BGM_NONE = 0,
    VQ_BGM_PLAY = 1,
    VQ_BGM_BACKGROUND = 2,
    VQ_BGM_EVENT_PLAY = 3,
    VQ_BGM_EVENT_WAIT = 4,
};

// GL thread only, except SetMute.
class VQAudioManager {
public:
    // The least seconds between two plays of an interface sound.
    static constexpr float kInterfaceInterval = 0.02F;

    // Once. Registers the effects of "tables/sound.json".
    static void Initialize();
    static void Finalize();
    static void Update(float dt);

    // `file` lies in the folder "sound/". An effect is loaded at once.
    static void AddSound(const std::string& name, const std::string& file);
    static void AddMusic(const std::string& name, const std::string& file);
    // The effect registered with this path, whatever the extension; empty when there is none.
    static std::string FindSoundNameByFileName(const std::string& file);

    // Plays the effect, which then keeps quiet for `minInterval` seconds.
    static void PlaySoundFile(const std::string& name, float minInterval = 0);

    // Music loops.
    static void PlayMusicFile(const std::string& name);
    static void PlayMusic(VQBGMState state);
    static void PauseMusic();
    static void ResumeMusic();

    static void SetSoundVolume(float volume);
    static float GetSoundVolume();
    static void SetMusicVolume(float volume);
    static float GetMusicVolume();
    // Silences the music without forgetting whether the player wants it.
    static void SetMute(bool mute);
};
