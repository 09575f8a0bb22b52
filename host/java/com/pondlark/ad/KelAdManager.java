// The ad channels. A desktop has no ad network, so no interstitial is ever ready.
package com.pondlark.ad;

import com.pondlark.kelsdk.KelConstants;
import com.pondlark.types.KEL_AD_SHOW_RESULTS;
import com.quorvo.ad.KelInterstitialAdListener;

public final class KelAdManager {
    public static native void OnRegisterAdChannel(String channel, int weight, boolean crossPromote);
    public static native boolean CanShowAdImmediately();

    public static void registerChannels() {
        OnRegisterAdChannel(KelConstants.getAdChannelNameAdmob(), KelConstants.getAdchannelWeightAdmob(), false);
        OnRegisterAdChannel(
                KelConstants.getAdChannelNameChartboost(), KelConstants.getAdchannelWeightChartboost(), true);
    }

    public static void load() {
        String channel = KelConstants.getAdChannelNameAdmob();
        String unitId = KelConstants.getInvalidAdmobUnitId();
        KelInterstitialAdListener.nativeTryLoadAd(channel, unitId);
        KelInterstitialAdListener.nativeLoadAdFailed(channel, unitId, "no ad network");
    }

    public static void show(String channel, int flag) {
        KelSDKAdChannel.onAdFinished(channel, flag, KEL_AD_SHOW_RESULTS.getValueOfAdNotReady());
        KelInterstitialAdListener.nativeShowAdFailed(channel, flag);
    }
}
