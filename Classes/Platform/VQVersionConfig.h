// The switches that make a flavour of the game. Each file in Flavours/ sets them for one library.
#pragma once

#include <string>

enum class VQFlavour { Origin, Classic, Basic, BasicLandscape };

// Any mode but the first keeps the screens in one orientation.
enum VQ_ORIENTATION_MODE { VQ_ORIENTATION_FOLLOW_DEVICE, VQ_ORIENTATION_PORTRAIT, VQ_ORIENTATION_LANDSCAPE };

struct VQVersionConfig {
    static const VQVersionConfig s_config;

    VQFlavour flavour = VQFlavour::Origin;
    bool useServerProfile = false;  // the login reply's "user" replaces the local profile
    VQ_ORIENTATION_MODE orientationMode = VQ_ORIENTATION_FOLLOW_DEVICE;
    bool online = false;  // logs in to the game server, and waits for that before the first screen
    bool spinAgain = false;
    bool shuffleAll = false;
    bool itemDialogVideo = false;
    bool quests = false;
    bool translateLabels = false;
    bool rewardedVideo = false;
    const char* rewardedVideoProvider = "";  // "fyber", "supersonic" or "applovin"
};

// The lobby flavour.
bool isGameVersionFairOrigin();
bool isGameVersionFairClassic();
bool isGameVersionBasic();
bool isGameVersionBasicLandscape();
// Either of the two basic flavours.
bool isBasic();

// The build's accounts with the ad networks; see docs/settings.md.
std::string getDefaultAdmobInterstitialUnitId();
std::string getDefaultAdmobBannerUnitId();
std::string getChartboostAppId();
std::string getChartboostAppSignature();
