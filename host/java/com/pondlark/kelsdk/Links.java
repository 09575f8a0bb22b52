// Opens web and mail addresses in the user's own programs.
package com.pondlark.kelsdk;

import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.regex.Pattern;

public final class Links {
    // Addresses can come from a server: no other scheme, and nothing that could pass for an option or a file.
    private static final Pattern ALLOWED = Pattern.compile("(?i)(https?://|mailto:)[^\\s\\p{Cntrl}]+");

    /** Hands the address to xdg-open as one argument, with no shell between. False when it is refused. */
    public static boolean open(String address) {
        if (!ALLOWED.matcher(address).matches()) {
            System.err.println("Refused to open an address that is not http, https or mailto");
            return false;
        }
        try {
            new ProcessBuilder("xdg-open", address).inheritIO().start();
            return true;
        } catch (IOException e) {
            System.err.println("Could not run xdg-open: " + e.getMessage());
            return false;
        }
    }

    public static void mail(String to, String subject, String body) {
        open("mailto:" + escape(to).replace("%40", "@") + "?subject=" + escape(subject) + "&body=" + escape(body));
    }

    private static String escape(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
