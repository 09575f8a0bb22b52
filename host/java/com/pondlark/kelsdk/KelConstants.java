// Names and numbers that the native SDK owns.
package com.pondlark.kelsdk;

public final class KelConstants {
    public static native int getAdchannelWeightAdmob();
    public static native int getAdchannelWeightChartboost();
    public static native int getAdchannelWeightDefault();
    public static native int getDefaultValueDelayToNextCache();
    public static native int getDefaultValueTryCacheTimes();
    public static native int getInvalidAdFlag();
    public static native String getKeyDelayToNextCache();
    public static native String getKeyTryCacheTimes();
    public static native String getChartboostCrossPromoteLocation();
    public static native String getAdChannelNameInvalid();
    public static native String getAdChannelNameAdmob();
    public static native String getAdChannelNameChartboost();
    public static native String getInvalidAdmobUnitId();
}
