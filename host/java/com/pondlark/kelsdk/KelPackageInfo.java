// The application's version; native code reads the fields by name.
package com.pondlark.kelsdk;

public final class KelPackageInfo {
    public final String VersionCode = "65";
    public final String VersionName = "1.0.0";
}
