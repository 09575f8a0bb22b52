#include "libKelSDK/core/social/KelSocialGooglePlus.h"

#include "libKelSDK/core/KelLog.h"

void KelGooglePlus_UserInfo::Parse(const Json::Value& json) {
    KelJsonRecord::Parse(json);
    KelLog("User photo url: %s", imageUrl.c_str());
}

std::vector<KelJsonRecord::Field> KelGooglePlus_UserInfo::Fields() {
    return {{"user_id", &userId},          {"user_displayname", &displayName}, {"user_image", &imageUrl},
            {"user_gender", &gender},      {"user_language", &language},       {"user_email", &email},
            {"user_installed", &installed}};
}
