# Fetches the crash reporter's sources, the npm package that scripts/crash-reporter.pin names, into build/deps.
# Sourced by common.sh. Only `npm pack` is used, so that none of the package's own scripts ever runs.

# The folder that the build takes the package from; CMake reads the same pin.
crash_reporter_folder() {
    local name version integrity
    read -r name version integrity < <(grep -v '^#' "$root/scripts/crash-reporter.pin")
    echo "$root/build/deps/$name-$version"
}

fetch_crash_reporter() {
    local name version integrity folder log tarball
    read -r name version integrity < <(grep -v '^#' "$root/scripts/crash-reporter.pin")
    folder=$(crash_reporter_folder)
    [[ -f $folder/package/package.json ]] && return 0

    # Debian's npm would conflict with another packaging of Node.js that brings its own.
    command -v npm >/dev/null || install_packages npm
    echo "Fetching the crash reporter's sources ($name $version)"
    rm -rf "$folder" "$folder.part"
    mkdir -p "$folder.part"
    log=$root/build/deps/$name-fetch.log
    npm pack "$name@$version" --pack-destination "$folder.part" --ignore-scripts --no-audit --no-fund \
        --no-update-notifier >"$log" 2>&1 || fail_fetch "$log" "npm could not fetch $name $version"
    tarball=$folder.part/$name-$version.tgz
    [[ $(sha512sum "$tarball" | cut -d' ' -f1) == $(hex_of_base64 "${integrity#sha512-}") ]] ||
        fail_fetch "$log" "$name $version does not have the digest that scripts/crash-reporter.pin expects"
    tar -xzf "$tarball" -C "$folder.part" >>"$log" 2>&1 || fail_fetch "$log" "could not unpack $tarball"
    rm "$tarball"
    mv "$folder.part" "$folder"
}

# The registry gives digests in base64, sha512sum in hexadecimal.
hex_of_base64() {
    base64 -d <<<"$1" | od -An -v -tx1 | tr -d ' \n'
}

fail_fetch() {
    tail -n 20 "$1" >&2
    die "$2; see ${1#"$root/"}"
}
