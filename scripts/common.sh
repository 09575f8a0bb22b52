# What ./play, ./check and ./bench share: installing the packages and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || die "this needs Debian; elsewhere, install what scripts/packages.txt lists"
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "sudo is missing; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || die "could not update the package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        die_uninstallable "${missing[@]}"
}

# Names the packages that apt-get does not know, since its own complaint may scroll away.
die_uninstallable() {
    local package unknown=()
    for package; do
        apt-cache show "$package" >/dev/null 2>&1 || unknown+=("$package")
    done
    ((${#unknown[@]})) && die "the package lists have no ${unknown[*]}; see scripts/packages.txt"
    die "could not install ${*}; apt-get says why above"
}

# build PRESET [TARGET]
build() {
    local preset=$1 target=${2:-all} folder=$root/build
    [[ $preset == release ]] || folder+=/$preset
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null || die "could not configure the $preset build"
    fi
    cmake --build "$folder" --target "$target" || die "the $preset build failed"
}
