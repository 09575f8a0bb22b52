/*
 * Answers which flavour is running by comparing the one constant configuration, and reads the ad
 * accounts from the settings by key. Nothing is cached here, so each ad account call looks its
 * setting up again.
 */
#include "Classes/Platform/VQVersionConfig.h"

#include "engine/base/Settings.h"

bool isGameVersionFairOrigin() {
    return VQVersionConfig::s_config.flavour == VQFlavour::Origin;
}

bool isGameVersionFairClassic() {
    return VQVersionConfig::s_config.flavour == VQFlavour::Classic;
}

bool isGameVersionBasic() {
    return VQVersionConfig::s_config.flavour == VQFlavour::Basic;
}

bool isGameVersionBasicLandscape() {
    return VQVersionConfig::s_config.flavour == VQFlavour::BasicLandscape;
}

// Use this where orientation doesn't matter; isGameVersionBasic is false for the landscape
// flavour.
bool isBasic() {
    return isGameVersionBasic() || isGameVersionBasicLandscape();
}

std::string getDefaultAdmobInterstitialUnitId() {
    return engine::setting("ADMOB_INTERSTITIAL_UNIT_ID");
}

std::string getDefaultAdmobBannerUnitId() {
    return engine::setting("ADMOB_BANNER_UNIT_ID");
}

std::string getChartboostAppId() {
    return engine::setting("CHARTBOOST_APP_ID");
}

std::string getChartboostAppSignature() {
    return engine::setting("CHARTBOOST_APP_SIGNATURE");
}
