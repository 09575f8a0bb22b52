// Sina Weibo. A desktop has no social network, so every request is declined.
package com.pondlark.social.weibo.sina;

public final class SinaWeiboSocial {
    public static native void LoginFinished(boolean success, String text);
    public static native void LogoutFinished(boolean success, String text);
    public static native void UnregisterFinished(boolean success, String text);
    public static native void SendMessageFinished(boolean success, String text);
    public static native void SendInviteLinkMessageFinished(boolean success, String text);
    public static native void PostStoryFinished(boolean success, String text);
    public static native void GetUserProfile(boolean success, String text);
    public static native void GetFriendsFinished(boolean success, String text);

    static boolean Native_IsSinaWeiboLogined() { return false; }
    static boolean Native_SinaWeiboLogin() { return false; }
    static boolean Native_SinaWeiboCancelLogin() { return false; }
    static boolean Native_SinaWeiboLogout() { return false; }
    static boolean Native_SinaWeiboGetUserInfo() { return false; }
    static boolean Native_SinaWeiboGetFriendsProfile() { return false; }
    static boolean Native_SinaWeiboSendInviteMessage(String receiver, String nickName, String levelScore) { return false; }
    static boolean Native_SinaWeiboPostStory(String text, String imagePath) { return false; }
}
