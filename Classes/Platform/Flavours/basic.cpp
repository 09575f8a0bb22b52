// The basic flavour: plain solitaire, offline and without currency.
#include "Classes/Platform/VQVersionConfig.h"

const VQVersionConfig VQVersionConfig::s_config = [] {
    VQVersionConfig config;
    config.flavour = VQFlavour::Basic;
    config.translateLabels = true;
    return config;
}();
