// The classic flavour: classic stakes, quests and every item, entered through the home screen.
#include "Classes/Platform/VQVersionConfig.h"

const VQVersionConfig VQVersionConfig::s_config = [] {
    VQVersionConfig config;
    config.flavour = VQFlavour::Classic;
    config.useServerProfile = true;
    config.online = true;
    config.spinAgain = true;
    config.shuffleAll = true;
    config.itemDialogVideo = true;
    config.quests = true;
    config.rewardedVideo = true;
    config.rewardedVideoProvider = "fyber";
    return config;
}();
