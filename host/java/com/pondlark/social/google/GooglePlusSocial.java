// Google+. A desktop has no social network, so every request is declined.
package com.pondlark.social.google;

public final class GooglePlusSocial {
    public static native void AuthFinished(boolean success);
    public static native void UnregisterFinished(boolean success);
    public static native void ShareFinished(boolean success);
    public static native void GetUserProfile(boolean success, String json);
    public static native void GetFriends(boolean success, String json);

    static boolean Native_IsGooglePlusLogined() { return false; }
    static boolean Native_GooglePlusLogin() { return false; }
    static boolean Native_GooglePlusCancelLogin() { return false; }
    static boolean Native_GooglePlusLogout() { return false; }
    static boolean Native_GooglePlusUnregister() { return false; }
    static boolean Native_GooglePlusGetUserInfo() { return false; }
    static boolean Native_GooglePlusGetFriendsProfile() { return false; }
    static boolean Native_GooglePlusShare(String title, String text, String[] urls) { return false; }
}
