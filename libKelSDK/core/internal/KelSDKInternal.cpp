#include "libKelSDK/core/internal/KelSDKInternal.h"

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelSDKUtil.h"

KelSDKInternal* KelSDKInternal::getInstance() {
    return &KelImmortal<KelSDKInternal>();
}

void KelSDKInternal::Notify_OnAdFinished(const char* channel, int flag, KEL_AD_SHOW_RESULTS result) {
    if (auto* listener = KelSDKUtil::getInstance()->GetAdListener()) listener->OnAdFinished(channel, flag, result);
}

bool KelSDKInternal::CanShowAdImmediately() {
    KelAdListener* const listener = KelSDKUtil::getInstance()->GetAdListener();
    return !listener || listener->CanShowAdImmediately();
}

KelAdController* KelSDKInternal::GetAdController() {
    return KelSDKUtil::getInstance()->GetAdController();
}

KelSDKUtilListener* KelSDKInternal::GetListener() {
    return KelSDKUtil::getInstance()->GetListener();
}
