// What the functions exported to Java may reach of the facade.
#pragma once

#include "libKelSDK/core/KelSDKListeners.h"

class KelAdController;

class KelSDKInternal {
public:
    static KelSDKInternal* getInstance();

    void Notify_OnAdFinished(const char* channel, int flag, KEL_AD_SHOW_RESULTS result);
    // True while there is no ad listener to ask.
    bool CanShowAdImmediately();
    KelAdController* GetAdController();
    KelSDKUtilListener* GetListener();
};

class KelSDKJNIInternalBridge {
public:
    static void Notify_OnAdFinished(const char* channel, int flag, KEL_AD_SHOW_RESULTS result) {
        KelSDKInternal::getInstance()->Notify_OnAdFinished(channel, flag, result);
    }
    static bool CanShowAdImmediately() { return KelSDKInternal::getInstance()->CanShowAdImmediately(); }
    static KelAdController* GetAdController() { return KelSDKInternal::getInstance()->GetAdController(); }
};
