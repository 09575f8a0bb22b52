// The names and numbers about ads on which the SDK and its Java side agree.
#pragma once

enum KEL_AD_SHOW_RESULTS : int { KEL_AD_SHOW_SUCCEED, KEL_AD_SHOW_NOT_READY, KEL_AD_SHOW_FAILED };

// Where in the application a cross-promotion appears. The numbers are the application's; Java gets them unchanged.
enum KEL_AD_SHOW_LOCATION : int { KEL_AD_SHOW_LOCATION_DEFAULT };

enum KEL_AD_CHANNEL : int { KEL_AD_CHANNEL_ADMOB, KEL_AD_CHANNEL_CHARTBOOST, KEL_AD_CHANNEL_INVALID };

enum ADMOB_CACHE_STRATEGY : int {
    ADMOB_CACHE_STRATEGY_SYNC,
    ADMOB_CACHE_STRATEGY_ASYNC,
    ADMOB_CACHE_STRATEGY_SYNC_UNTIL_ALL_DONE,
    ADMOB_CACHE_STRATEGY_ASYNC_ONCE_AS_WHOLE,
    ADMOB_CACHE_STRATEGY_ASYNC_WITH_CONFIG,
};

struct KelConstants {
    static constexpr int kAdChannelWeightAdmob = 100;
    static constexpr int kAdChannelWeightChartboost = 0;
    static constexpr int kAdChannelWeightDefault = 0;
    static constexpr const char* kKeyDelayToNextCache = "delayToNextCache";
    static constexpr const char* kKeyTryCacheTimes = "tryCacheTimes";
    static constexpr int kDefaultDelayToNextCache = 5;
    static constexpr int kDefaultTryCacheTimes = 2;
    static constexpr const char* kChartboostCrossPromoteLocation = "Paying-User-Cross-Promotion";
    static constexpr int kInvalidAdFlag = -1;
    static constexpr const char* kAdChannelNameInvalid = "channel_invalid";
    static constexpr const char* kAdChannelNameAdmob = "channel_admob";
    static constexpr const char* kAdChannelNameChartboost = "channel_chartboost";
    static constexpr const char* kInvalidAdmobUnitId = "invalidAdmobUnitId";
};
