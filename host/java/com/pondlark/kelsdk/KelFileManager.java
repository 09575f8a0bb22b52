// File operations for the native SDK. Each answers whether it succeeded.
package com.pondlark.kelsdk;

import java.io.File;
import java.io.IOException;
import java.nio.file.CopyOption;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

public final class KelFileManager {
    static boolean fileExistsAtPath(String path) { return new File(path).exists(); }
    static boolean createDirectory(String path) { return new File(path).mkdirs() || new File(path).isDirectory(); }
    static boolean removeFile(String path) { return new File(path).delete(); }
    static boolean moveFile(String from, String to, boolean replace) { return run(Files::move, from, to, replace); }
    static boolean copyFile(String from, String to, boolean replace) { return run(Files::copy, from, to, replace); }

    private interface Transfer {
        Path apply(Path from, Path to, CopyOption... options) throws IOException;
    }

    private static boolean run(Transfer transfer, String from, String to, boolean replace) {
        CopyOption[] options = replace ? new CopyOption[] {StandardCopyOption.REPLACE_EXISTING} : new CopyOption[0];
        try {
            transfer.apply(Path.of(from), Path.of(to), options);
            return true;
        } catch (IOException e) {
            return false;
        }
    }
}
