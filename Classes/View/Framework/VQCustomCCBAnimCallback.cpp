/*
 * Looks up the sound name that belongs to a file and plays it by that name; a file without one
 * goes straight to the engine.
 */
#include "Classes/View/Framework/VQCustomCCBAnimCallback.h"

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/platform/Audio.h"

void VQCustomCCBAnimCallback::PlaySoundFile(const std::string& file) {
    const std::string name = VQAudioManager::FindSoundNameByFileName(file);
    if (name.empty()) {
        engine::Audio::instance().playEffect(file);
    } else {
        PlayInterfaceSound(name);
    }
}
