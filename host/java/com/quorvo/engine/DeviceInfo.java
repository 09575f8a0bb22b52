// The facts about the device that the activity, the SDK and the engine ask for.
package com.quorvo.engine;

import java.io.DataInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.UUID;

public final class DeviceInfo {
    private static final String ID_FILE = "device-id";
    private static final long VERSION_4 = 0x4000L;
    private static final long STANDARD_VARIANT = 1L << 63;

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

    /** Like UUID.randomUUID(), whose security providers are slow to load and stay in memory. */
    public static UUID randomUuid() {
        try (DataInputStream bits = new DataInputStream(new FileInputStream("/dev/urandom"))) {
            return new UUID(bits.readLong() & ~0xf000L | VERSION_4, bits.readLong() >>> 2 | STANDARD_VARIANT);
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    static void open(File folder) throws IOException {
        dataFolder = folder;
        File file = new File(folder, ID_FILE);
        if (!file.exists()) createId(file);
        try (FileInputStream in = new FileInputStream(file)) {
            deviceId = new String(in.readAllBytes(), StandardCharsets.UTF_8).strip();
        }
    }

    static void setScreenSize(int width, int height) {
        landscape = width > height;
    }

    // The database is lost with it, so it is on the disk whole before it gets its name. Only its owner may read it.
    private static void createId(File file) throws IOException {
        File draft = new File(file.getPath() + ".new");
        try (FileOutputStream out = new FileOutputStream(draft)) {
            draft.setReadable(false, false);
            draft.setReadable(true, true);
            out.write((randomUuid().toString().replace("-", "") + "\n").getBytes(StandardCharsets.UTF_8));
            out.getFD().sync();
        }
        if (!draft.renameTo(file)) throw new IOException("cannot write " + file);
    }
}
