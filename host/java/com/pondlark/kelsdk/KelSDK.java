// Reports the course of a rewarded video. On a desktop a video takes no time and always rewards.
package com.pondlark.kelsdk;

public final class KelSDK {
    public static native void OnRewardedVideoBegin();
    public static native void OnRewardedVideoFinished();
    public static native void OnRewardedVideoEnd();

    static void playVideo() {
        SdkThread.post(() -> {
            OnRewardedVideoBegin();
            OnRewardedVideoFinished();
            OnRewardedVideoEnd();
        });
    }
}
