// The facts about the device that the activity, the SDK and the engine ask for.
package com.quorvo.engine;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Locale;
import java.util.UUID;

public final class DeviceInfo {
    private static final String ID_FILE = "device-id";

    private static volatile File dataFolder;
    private static volatile String deviceId = "";
    private static volatile boolean landscape;

    private DeviceInfo() {}

    /** The folder that the application may write in. */
    public static File dataFolder() {
        return dataFolder;
    }

    /** A random text that is made once for each data folder. The database's key depends on it. */
    public static String deviceId() {
        return deviceId;
    }

    public static boolean isLandscape() {
        return landscape;
    }

    /** The two-letter code of the user's language. */
    public static String language() {
        return Locale.getDefault().getLanguage();
    }

    /** Seconds since the device started, by the engine's clock. */
    public static native double uptime();

    static void open(File folder) throws IOException {
        dataFolder = folder;
        Path file = folder.toPath().resolve(ID_FILE);
        if (!Files.exists(file)) createId(file);
        deviceId = Files.readString(file).strip();
    }

    static void setScreenSize(int width, int height) {
        landscape = width > height;
    }

    // The database is lost with it, so it is on the disk whole before it gets its name. Like any temporary file it is
    // for its owner's eyes only.
    private static void createId(Path file) throws IOException {
        Path draft = Files.createTempFile(file.getParent(), ID_FILE, ".new");
        Files.writeString(draft, UUID.randomUUID().toString().replace("-", "") + "\n", StandardOpenOption.SYNC);
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
    }
}
