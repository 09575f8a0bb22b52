// The Supersonic provider. On a desktop a video is always ready, takes no time and rewards.
package com.pondlark.rewardedvideo;

import com.pondlark.kelsdk.SdkThread;

public final class SupersonicRewardedVideo {
    public static native void OnRewardedVideoBegin();
    public static native void OnRewardedVideoFinished();
    public static native void OnRewardedVideoEnd();

    static boolean Native_IsRewardedVideoReady() { return true; }

    static void Native_showRewardedVideo() {
        SdkThread.post(() -> {
            OnRewardedVideoBegin();
            OnRewardedVideoFinished();
            OnRewardedVideoEnd();
        });
    }
}
