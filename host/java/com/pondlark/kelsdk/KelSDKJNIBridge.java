// What the native SDK asks of the platform, answered for a desktop.
package com.pondlark.kelsdk;

import com.pondlark.ad.KelAdManager;
import com.quorvo.engine.DeviceInfo;
import java.util.HashMap;
import java.util.Locale;

public final class KelSDKJNIBridge {
    public static String getAndroidId() { return DeviceInfo.deviceId(); }
    public static String getPackageName() { return "com.quorvo.brushplay"; }
    public static String generateGuid() { return DeviceInfo.randomUuid().toString(); }
    public static KelPackageInfo FetchPackageInfo() { return new KelPackageInfo(); }
    static String getDeviceModel() { return "Desktop"; }
    static String getDeviceCode() { return System.getProperty("os.arch"); }
    static String getOsType() { return System.getProperty("os.name"); }
    static String getOsVersion() { return System.getProperty("os.version"); }
    static String getLanguage() { return DeviceInfo.language(); }
    static String getRegion() { return Locale.getDefault().getCountry(); }
    static String getIp() { return "127.0.0.1"; }
    static String getGaid() { return ""; }

    // The game's own server is on loopback, which is always there.
    public static boolean isNetworkConnected() { return true; }

    // A desktop has no push or tracking service.
    static void SetPnValue(String key, Object value, boolean flag) {}
    static void SetPnUserValueIsPaid(String userId, boolean paid, boolean flag) {}
    static void SetPnUserValueCurrentLevel(String userId, int level, boolean flag) {}
    static void SendPnToUser(String friendId, String type, String data, String alert) {}
    static void TrackEventLogin(String userId) {}
    static void TrackEventLevel(String userId, String level) {}
    static void TrackEvent(String name, HashMap<String, String> params) {}

    static void initAdmob(String[] unitIds, int floorMode, String unitsConfig, String defaultUnitId,
            String defaultUnitConfig, String[] bannerUnitIds, String defaultBannerUnitId) {}
    static void initChartboost(String appId, String appSignature) {}
    static void LoadAD() { KelAdManager.load(); }
    static void ShowAdByChannel(String channel, int flag) { KelAdManager.show(channel, flag); }
    static void ShowAdWhenReady(String channel, int flag) { KelAdManager.show(channel, flag); }
    static void ShowCrossPromoteADByChannel(String channel, int place, int flag) { KelAdManager.show(channel, flag); }
    static void ShowBannerAdByChannel(String channel, boolean inLandscape, boolean inPortrait) {}
    static void HideBannerAdByChannel(String channel) {}
    static int[] queryBannerAdStateByChannel(String channel) { return new int[0]; }

    static boolean IsApplovinRewardedVideoReady() { return true; }
    static void ShowApplovinRewardedVideo() { KelSDK.playVideo(); }
    static void RequestFyberRewardedVideo() {}
    static boolean IsFyberRewardedVideoReady() { return true; }
    static void ShowFyberRewardedVideo() { KelSDK.playVideo(); }
}
