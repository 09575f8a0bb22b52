# What ./play, ./check and ./bench share: installing the packages and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/crash-reporter.sh"

# How much of a failed step's log the terminal shows.
log_tail_lines=25

die() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# quietly NAME WHAT COMMAND...: a step of the set-up, shown as one line, WHAT. All that COMMAND prints is kept in
# build/NAME.log; when it fails, the log's last lines are shown and the script stops.
quietly() {
    local name=$1 what=$2 log=$root/build/$1.log
    shift 2
    mkdir -p "$root/build"
    echo "$what"
    "$@" >"$log" 2>&1 && return
    tail -n "$log_tail_lines" "$log" >&2
    die "that failed; build/$name.log has all that it printed"
}

# install_packages [PACKAGE...]: those named, or else those of scripts/packages.txt.
install_packages() {
    command -v dpkg-query >/dev/null || die "this needs Debian; elsewhere, install what scripts/packages.txt lists"
    local package missing=() as_root=() plan
    for package in ${*:-$(grep -v '^#' "$root/scripts/packages.txt")}; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "sudo is missing; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    quietly package-lists "Updating the package lists" "${as_root[@]}" apt-get update
    plan=$(LC_ALL=C apt-get --print-uris -y install --no-install-recommends "${missing[@]}" 2>&1) ||
        die_uninstallable "$plan" "${missing[@]}"
    quietly install "Installing $(describe_plan <<<"$plan")" \
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Reads what `apt-get --print-uris install` says it would do, and words its cost:
# "379 packages (about 512 MB to download, 1.6 GB on disk)".
describe_plan() {
    awk '
        function about(bytes) {
            if (bytes >= 1e9) return sprintf("%.1f GB", bytes / 1e9)
            return bytes >= 1e6 ? sprintf("%.0f MB", bytes / 1e6) : sprintf("%.0f kB", bytes / 1e3)
        }
        BEGIN { scale["B"] = 1; scale["kB"] = 1e3; scale["MB"] = 1e6; scale["GB"] = 1e9 }
        /^\047/ { download += $3 }
        / upgraded, .* newly installed/ { count = $1 + $3 }
        /^After this operation, .* of additional disk space/ { size = $4; gsub(",", "", size); disk = size * scale[$5] }
        END {
            cost = download ? "about " about(download) " to download, " : "already downloaded, "
            printf "%d package%s (%s%s on disk)\n", count, count == 1 ? "" : "s", cost, about(disk)
        }'
}

# Names the packages that apt-get does not know, since its own complaint may not say which.
die_uninstallable() {
    local plan=$1 package unknown=()
    shift
    for package; do
        apt-cache show "$package" >/dev/null 2>&1 || unknown+=("$package")
    done
    ((${#unknown[@]})) && die "the package lists have no ${unknown[*]}; see scripts/packages.txt"
    echo "$plan" | tail -n "$log_tail_lines" >&2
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
