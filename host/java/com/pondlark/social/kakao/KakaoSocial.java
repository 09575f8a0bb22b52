// Kakao. A desktop has no social network, so nobody is ever logged in.
package com.pondlark.social.kakao;

public final class KakaoSocial {
    public static native void KakaoLoginFinished(boolean success, String json);
    public static native void KakaoLogoutFinished(boolean success, String json);
    public static native void KakaoUnregisterFinished(boolean success, String json);
    public static native void KakaoGetLocalUserFinished(boolean success, String json);
    public static native void KakaoGetFriendsFinished(boolean success, String json);
    public static native void KakaoSendLinkMessageFinished(boolean success, String json);
    public static native void KakaoSendMessageFinished(boolean success, String json);
    public static native void KakaoSendInviteLinkMessageFinished(boolean success, String json);
    public static native void KakaoPostStoryFinished(boolean success, String json);

    static int Native_KakaoIsLogin() { return 0; }
    static void Native_KakaoLogin() {}
    static void Native_KakaoLogout() {}
    static void Native_KakaoUnregister() {}
    static void Native_KakaoLocalUser() {}
    static void Native_KakaoGetFriends() {}
    static void Native_KakaoSendLinkMessage(String receiver, String message, String imagePath, String templateId,
            String levelId, String levelScore, String executeUrl) {}
    static void Native_KakaoSendInviteLinkMessage(String receiver, String templateId, String executeUrl) {}
    static void Native_KakaoPostStory(String text, String imagePath) {}
}
