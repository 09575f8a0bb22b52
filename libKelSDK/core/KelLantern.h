// The client of the cross-promotion library on the Java side.
#pragma once

#include <string>
#include <vector>

class KelLanternDelegate {
public:
    // On a Java thread.
    virtual void OnPromotionButtonImagePath(const std::string& path) = 0;

protected:
    ~KelLanternDelegate() = default;
};

class KelLantern {
public:
    // The Java side sets itself up.
    static void Initialize() {}
    static bool IsLantEventEnabled() { return true; }
    static void SetDelegate(KelLanternDelegate* delegate);

    // From any thread; these two reach Java through the SDK's message queue.
    static void OnLogin(const char* user, int level);
    static void SendLog(const std::vector<std::string>& lines);

    static void OnLantEvent();
    static void ShowWebpage(const char* url);
    static void InitToast();
    static void OnToastPromotion();
};
