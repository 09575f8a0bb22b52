// Reports how loading and showing interstitials goes.
package com.quorvo.ad;

public final class KelInterstitialAdListener {
    public static native void nativeShowAdSucceeded(String channel, int flag, String unitId, int[] unitIdsLoaded);
    public static native void nativeShowAdFailed(String channel, int flag);
    public static native void nativeTryLoadAd(String channel, String unitId);
    public static native void nativeLoadAdSucceeded(String channel, String unitId, int loadTime);
    public static native void nativeLoadAdFailed(String channel, String unitId, String reason);
}
