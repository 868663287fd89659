# Shared by ./play and ./run-tests, which source it from the project's root.

# install_packages [test]: installs whichever of tools/packages.txt are missing.
install_packages() {
    local wanted missing=() package
    wanted=$(awk -v extra="${1:-}" '/^[a-z]/ && ($2 == "" || $2 == extra) { print $1 }' tools/packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs these packages or their like:"
        echo $wanted | fold -s
        return
    fi

    for package in $wanted; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" --target "${@:-all}"
}
