// The basic flavour, held in landscape.
#include "Classes/Platform/VQVersionConfig.h"

const VQVersionConfig VQVersionConfig::s_config = [] {
    VQVersionConfig config;
    config.flavour = VQFlavour::BasicLandscape;
    config.orientationMode = VQ_ORIENTATION_LANDSCAPE;
    config.translateLabels = true;
    return config;
}();
