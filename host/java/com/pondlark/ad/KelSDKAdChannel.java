// Reports the end of an interstitial.
package com.pondlark.ad;

public final class KelSDKAdChannel {
    public static native void onAdFinished(String channel, int flag, int result);
}
