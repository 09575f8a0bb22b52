// The game's activity, as much of it as a desktop needs.
package com.quorvo.brushplay;

import com.pondlark.ad.KelAdManager;
import com.pondlark.kelsdk.KelSDKJNIBridge;
import com.pondlark.kelsdk.Links;
import com.quorvo.engine.DeviceInfo;
import java.util.HashMap;

public final class GlenFair {
    public static native void setUpBreakpad(String folder);
    public static native void SetAudioMute(boolean mute);
    public static native boolean IsRewardedVideoSupported();
    public static native boolean IsRewardedVideoMediationFyberUsed();
    public static native boolean IsExistingUser();
    public static native String GetAdMobUnitId();
    public static native String GetServerURL();
    public static native String GetRewardedVideoType();
    public static native void OnPurchaseFinished(int request, int result);
    public static native void DidVersionInfoGet();
    public static native void DidSyncUserAccount();
    public static native void InitializeDeepLink();
    public static native void AddPushNotificationInstances();

    static final int PURCHASE_SUCCEEDED = 0;
    static final int PURCHASE_CANCELLED = 1;
    static final int PURCHASE_FAILED = 2;

    /** Called once, after the library is loaded and before the first frame. */
    public static void onCreate() {
        KelAdManager.registerChannels();
    }

    static String androidId() { return KelSDKJNIBridge.getAndroidId(); }
    static String getAppPackageName() { return KelSDKJNIBridge.getPackageName(); }
    static String getPackageVersion() { return KelSDKJNIBridge.FetchPackageInfo().VersionName; }
    static String generateGUID() { return KelSDKJNIBridge.generateGuid(); }
    static boolean isNetworkConnected() { return KelSDKJNIBridge.isNetworkConnected(); }
    static String getDeviceOrientation() { return DeviceInfo.isLandscape() ? "Landscape" : "Portrait"; }
    static long getSysUpTime() { return (long) DeviceInfo.uptime(); }
    static int getAndroidVersion() { return 0; }

    static void goUpdate(String url) { Links.open(url); }
    static void showWebview(String url) { Links.open(url); }
    static void openUrl(String url) { Links.open(url); }
    static void contactUS(String to, String subject, String body) { Links.mail(to, subject, body); }
    static void rateApp() { System.out.println("There is no store in which to rate the game"); }

    static void scheduleLocalNotification(HashMap<String, String> notifications) {
        notifications.forEach((seconds, text) -> System.out.println("Notification in " + seconds + " s: " + text));
    }

    static String getIAPPlatform() { return "desktop"; }
    static boolean isTestStore() { return true; }
    static void purchase(int request, String productId) { TestStore.sell(request, productId); }
}
