// The lobby flavour: Vegas themes, entered through the lobby.
#include "Classes/Platform/VQVersionConfig.h"

const VQVersionConfig VQVersionConfig::s_config = [] {
    VQVersionConfig config;
    config.flavour = VQFlavour::Origin;
    config.useServerProfile = true;
    config.online = true;
    config.rewardedVideo = true;
    config.rewardedVideoProvider = "supersonic";
    return config;
}();
