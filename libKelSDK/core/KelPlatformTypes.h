// The records that the SDK exchanges with the platform.
#pragma once

#include <cstdint>
#include <string>

struct KELPACKAGE_INFO {
    std::string versionCode;
    std::string versionName;
};

enum PN_VALUE_TYPE { PN_VALUE_INTEGER, PN_VALUE_BOOLEAN, PN_VALUE_DATE };
enum PN_USER_FIELD { PN_USER_FIELD_IS_PAID, PN_USER_FIELD_CURRENT_LEVEL };

// A value for the push-notification service. The PN_VALUE_TYPE or PN_USER_FIELD beside it says which member is set.
union PnValue {
    bool boolean;
    int32_t integer;
    int32_t seconds;
};
