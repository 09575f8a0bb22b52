// Sends the sound keyframes of timelines through the audio manager, so that they respect its repeat intervals.
#pragma once

#include <string>

class VQCustomCCBAnimCallback {
public:
    static void PlaySoundFile(const std::string& file);
};
