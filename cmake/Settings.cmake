# Addresses, keys, passwords and ad ids. Each has a build-time default, changed with -DSOLITAIRE_NAME=value, which the
# environment variable SOLITAIRE_NAME overrides at run time. docs/settings.md describes them.

set(setting_rows "")
function(setting name default)
    if(NOT DEFINED SOLITAIRE_${name})
        set(SOLITAIRE_${name} "${default}")
        set(SOLITAIRE_${name} "${default}" PARENT_SCOPE)
    endif()
    set(setting_rows "${setting_rows}{\"${name}\", R\"setting(${SOLITAIRE_${name}})setting\"},\n" PARENT_SCOPE)
endfunction()

# The game server

setting(SERVER_URL "")
setting(SERVER_KEY "q7Lm2Vx9Tb4Kc8Rw")
setting(SUPPORT_ADDRESS "support@example.com")
setting(PRODUCT_NAME "Solitaire")
setting(MORE_GAMES_URL "https://example.com/games")

# The resource archive and the database

setting(ARCHIVE_PASSWORD "t#Qw27pL!m&9")

# Ads and analytics

setting(ADMOB_INTERSTITIAL_UNIT_ID "test-interstitial")
setting(ADMOB_BANNER_UNIT_ID "test-banner")
setting(CHARTBOOST_APP_ID "000000000000000000000000")
setting(CHARTBOOST_APP_SIGNATURE "0000000000000000000000000000000000000000")
setting(REWARDED_VIDEO_APP_KEY "3e9b71c4")
setting(ANALYTICS_ADDRESS "127.0.0.1:8080")
setting(ANALYTICS_BETA_ADDRESS "127.0.0.1:8000")

# A header rather than compile definitions, which lose '#' and split at '&'.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/SettingDefaults.inc CONTENT "@setting_rows@" @ONLY)
