// Facebook. A desktop has no social network, so there is never a session.
package com.pondlark.social.facebook;

public final class KelSocialSDKFacebook {
    public static native void sessionCallback(long handle, int type, String text);
    public static native void postStroyCallback(long handle, int type, String text);
    public static native void sendRequestCallback(long handle, int type, String text);
    public static native void postCustomStroyCallback(long handle, boolean success, String text);
    public static native void userInfoCallback(long handle, boolean success, String text);
    public static native void friendsInfoCallback(long handle, boolean success, String text);
    public static native void invitableFriendsCallback(long handle, boolean success, String text);
    public static native void requestCallback(long handle, boolean success, String text);
    public static native void deleteRequestCallback(long handle, boolean success, String first, String second);
    public static native void publishPermissionCallback(long handle, boolean granted);
    public static native void nativeCallbackLogin(long handle, int status, String message);
    public static native void nativeCallbackLogout(long handle, int status, String message);
    public static native void nativeCallbackCustomStory(long handle, int status, String message);
    public static native void nativeCallbackShare(long handle, int status, String message);
    public static native void nativeCallbackSessionStateChange(long handle, int status, String message, int state);
    public static native void nativeCallbackDeleteRequests(long handle, int status, String message, String text);
    public static native void nativeCallbackSendRequest(long handle, int status, String message, String text);
    public static native void nativeCallbackUserDetail(long handle, int status, String message, String text);
    public static native void nativeCallbackFriends(long handle, int status, String message, String text);
    public static native void nativeCallbackInvitableFriends(long handle, int status, String message, String text);
    public static native void nativeCallbackFetchRequests(long handle, int status, String message, String text);

    static void Native_SetPtr(long handle) {}
    static void Native_Login(String[] permissions) {}
    static void Native_Logout() {}
    static boolean Native_IsSessionActive() { return false; }
    static String Native_AccessToken() { return null; }
    static String Native_CurrentPermissions() { return null; }
    static void Native_FetchFriendsInfo(int limit) {}
    static void Native_FetchInvitableFriends(int limit) {}
    static void Native_FetchUserInfo() {}
    static void Native_FetchRequests() {}
    static void Native_PostStory(String name, String caption, String description, String link, String picture) {}
    static void Naitve_PostCustomStory(String action, String objectType, String objectUrl) {}
    static void Native_SendRequest(String title, String message, String action, String objectId, String data,
            String[] recipients) {}
    static void Native_DeleteRequest(String[] requestIds) {}
}
