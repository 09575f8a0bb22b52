// Loads the native library and tells it where its files are.
package com.quorvo.engine;

import com.quorvo.brushplay.GlenFair;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;

public final class Launcher {
    private Launcher() {}

    /** What needs no library, on a thread of its own while the window is being made. The path is absolute. */
    public static void prepare(String dataFolder) throws IOException {
        DeviceInfo.open(new File(dataFolder));
        // Made before the library loads, whose threads then load libraries of their own: until they are done, Java
        // waits to find the native code of a method that it calls for the first time.
        crashFolder(dataFolder).mkdirs();
    }

    /** After prepare(). The library must be loaded from a class of ours, or Java would not find its exports. */
    public static void start(String library, String assetFolder, String dataFolder) {
        System.load(library);
        // First, as a phone's activity does, so that a crash anywhere later leaves a minidump.
        GlenFair.setUpBreakpad(crashFolder(dataFolder).getPath());
        nativeSetFolders(assetFolder.getBytes(StandardCharsets.UTF_8), dataFolder.getBytes(StandardCharsets.UTF_8));
        GlenFair.onCreate();
    }

    private static File crashFolder(String dataFolder) {
        return new File(dataFolder, "crashes");
    }

    private static native void nativeSetFolders(byte[] assetFolder, byte[] dataFolder);
}
