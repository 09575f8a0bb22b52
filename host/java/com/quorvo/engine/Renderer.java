// Hands the surface, frames, input and the application's lifecycle to the library. Called on the GL thread.
package com.quorvo.engine;

public final class Renderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private static boolean paused;

    private Renderer() {}

    /** The first surface starts the game; a later one means that the GL context was lost. */
    public static void onSurfaceCreated(int width, int height) {
        DeviceInfo.setScreenSize(width, height);
        nativeInit(width, height);
    }

    /** The picture is fitted into the new size; only a new surface can turn the device. */
    public static void onSurfaceChanged(int width, int height) {
        nativeResize(width, height);
    }

    /** Returns false once the application has asked to be closed. */
    public static boolean onUpdate(float seconds) {
        return nativeUpdate(seconds);
    }

    /** Returns how long the game may wait for its next update, at most, unless touched. */
    public static float onIdleSeconds() {
        return nativeIdleSeconds();
    }

    /** Returns whether there is a new picture to present. */
    public static boolean onDraw(boolean forced) {
        return !paused && nativeDraw(forced);
    }

    /** The position is in pixels from the top left corner. */
    public static void onTouch(int phase, float x, float y) {
        if (!paused) nativeTouch(phase, x, y);
    }

    public static void onBackKey() {
        if (!paused) nativeBackKey();
    }

    public static void onPause() {
        if (paused) return;
        paused = true;
        nativePause();
    }

    public static void onResume() {
        if (!paused) return;
        paused = false;
        nativeResume();
    }

    /** The last call before the process ends. It goes through the background, where the game saves. */
    public static void onDestroy() {
        onPause();
        nativeDestroy();
    }

    private static native void nativeInit(int width, int height);
    private static native void nativeResize(int width, int height);
    private static native boolean nativeUpdate(float seconds);
    private static native float nativeIdleSeconds();
    private static native boolean nativeDraw(boolean forced);
    private static native void nativeTouch(int phase, float x, float y);
    private static native void nativeBackKey();
    private static native void nativePause();
    private static native void nativeResume();
    private static native void nativeDestroy();
}
