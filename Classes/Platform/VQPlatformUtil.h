// The game's calls into its Java activity. A call whose Java method is missing does nothing or gives a fall-back.
#pragma once

#include <functional>
#include <map>
#include <string>

enum VQ_DEVICE_ORIENTATION {
    VQ_DEVICE_ORIENTATION_UNKNOWN = 0,
    VQ_DEVICE_ORIENTATION_PORTRAIT = 1,
    VQ_DEVICE_ORIENTATION_LANDSCAPE = 3,
};

// The numbers are those that the Java side reports.
enum VQ_PURCHASE_RESULT { VQ_PURCHASE_SUCCEEDED = 0, VQ_PURCHASE_CANCELLED = 1, VQ_PURCHASE_FAILED = 2 };

class IPlatformCallback {
public:
    virtual ~IPlatformCallback() = default;
};

class VQPlatformUtil {
public:
    // The MD5 text of the Android identifier, or "" when Java cannot give one.
    static std::string GetOpenUDID();
    // The device's key to the database. Never store or log it.
    static std::string GetDBPassword();

    static std::string GetPackageName();
    static std::string GetPackageVersion();
    static std::string GetPlatform();
    static std::string GetIapPlatform();
    static std::string GetAdMobUnitId();
    static std::string GenerateGUID();
    // A VQ_DEVICE_ORIENTATION.
    static int GetDeviceOriention();
    // Seconds since the device started.
    static int GetSystemBootTime();
    static bool isNetworkConnected();
    static bool SupportSocialLogin();
    static bool isUsingNewFeedBack();

    static void GoUpdate(const std::string& url);
    static void ShowWebview(const std::string& url);
    static void OpenUrl(const std::string& url);
    static void RateApp();
    static void ContactUS(const std::string& to, const std::string& subject, const std::string& body);

    // Each text under the seconds from now at which it is due.
    static void ScheduleLocalNotification(const std::map<int, std::string>& notifications);
    static void FlurryLogEvent(const std::string& name, const std::map<std::string, std::string>& params);

    // Asks the store to sell a product. `done` runs once, on the GL thread, in a later frame.
    static void Purchase(const std::string& productId, std::function<void(VQ_PURCHASE_RESULT)> done);
    // Whether the store only pretends, taking no money.
    static bool IsTestStore();

    // Android moves neither installations nor accounts through the game.
    static void HandleTransferUpdate(const std::string&, const std::string&) {}
    static void HandleAccountSync(const std::string&, const std::string&) {}

    static void SetPlatformCallback(IPlatformCallback* callback);
    static IPlatformCallback* GetPlatformCallback();
};
