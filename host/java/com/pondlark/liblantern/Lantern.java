// The cross-promotion library. A desktop has nothing to promote.
package com.pondlark.liblantern;

import com.pondlark.kelsdk.Links;

public final class Lantern {
    public static native void GetPromotionButtonImagePathFinished(String path);

    static void OnInitGCM(String user) {}
    static void OnLantLog(String[] lines) {}
    static void OnLantShowABanner(String user) {}
    static void OnLantEvent() {}
    static void OnLantWebpage(String url) { Links.open(url); }
    static void InitToast() {}
    static void OnToastPromotion() {}
}
