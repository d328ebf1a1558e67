# Shared by ./play and ./check: installs the Debian packages that are missing, then configures and builds a preset.
# Sourced, not run.

JULIENNE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

julienne_missing_packages() {
    local missing=()
    local package
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done < "$JULIENNE_ROOT/packaging/debian-packages.txt"
    echo "${missing[@]}"
}

julienne_install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install the equivalents of these Debian 12 packages, then try again:" >&2
        grep -v '^#' "$JULIENNE_ROOT/packaging/debian-packages.txt" | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    local missing
    missing="$(julienne_missing_packages)"
    [[ -z "$missing" ]] && return 0
    echo "Installing: $missing" >&2
    local sudo=()
    [[ "$(id -u)" != 0 ]] && sudo=(sudo)
    # shellcheck disable=SC2086
    "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing
}

julienne_build() {
    local preset="$1"
    shift
    local jobs="${JULIENNE_JOBS:-$(nproc)}"
    cmake --preset "$preset" -S "$JULIENNE_ROOT" >/dev/null || return 1
    cmake --build "$JULIENNE_ROOT/build/$preset" -j "$jobs" "$@"
}
