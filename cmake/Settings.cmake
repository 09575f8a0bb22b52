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

# The resource archive and the database

# Ads and analytics

# A header rather than compile definitions, which lose '#' and split at '&'.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/SettingDefaults.inc CONTENT "@setting_rows@" @ONLY)
