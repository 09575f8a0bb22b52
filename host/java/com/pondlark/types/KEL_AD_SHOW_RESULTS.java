// The numbers by which the outcome of an interstitial is reported.
package com.pondlark.types;

public final class KEL_AD_SHOW_RESULTS {
    public static native int getValueOfAdShowSucceed();
    public static native int getValueOfAdNotReady();
    public static native int getValueOfAdShowFailed();
}
