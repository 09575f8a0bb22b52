# Fetches the crash reporter's sources, the npm package that scripts/crash-reporter.pin names, into build/deps.
# Sourced by common.sh. Only `npm pack` is used, so that none of the package's own scripts ever runs.

# Into the folder that cmake/CrashReporter.cmake takes it from, unless it is there already.
fetch_crash_reporter() {
    local name version integrity folder tarball
    read -r name version integrity < <(grep -v '^#' "$root/scripts/crash-reporter.pin")
    folder=$root/build/deps/$name-$version
    [[ -f $folder/package/package.json ]] && return 0

    # Debian's npm would conflict with another packaging of Node.js that brings its own.
    command -v npm >/dev/null || install_packages npm
    rm -rf "$folder" "$folder.part"
    mkdir -p "$folder.part"
    quietly crash-reporter "Fetching the crash reporter's sources ($name $version)" \
        npm pack "$name@$version" --pack-destination "$folder.part" --ignore-scripts --no-audit --no-fund \
        --no-update-notifier
    tarball=$folder.part/$name-$version.tgz
    if [[ $(sha512sum "$tarball" | cut -d' ' -f1) != $(hex_of_base64 "${integrity#sha512-}") ]]; then
        rm -rf "$folder.part"
        die "the fetched $name $version is not the one whose digest scripts/crash-reporter.pin gives"
    fi
    tar -xzf "$tarball" -C "$folder.part" && rm "$tarball" || die "could not unpack $tarball"
    mv "$folder.part" "$folder"
}

# The registry gives digests in base64, sha512sum in hexadecimal.
hex_of_base64() {
    base64 -d <<<"$1" | od -An -v -tx1 | tr -d ' \n'
}
