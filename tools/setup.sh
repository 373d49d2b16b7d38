# Sourced by ./play and ./test: installs what packages.txt lists and this machine lacks.

install_packages() {
    local packages missing=() package
    mapfile -t packages < packages.txt

    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed for you. Tillhold needs your system's counterparts of:" >&2
        echo "${packages[*]}" | fold -sw 100 | sed 's/^/    /' >&2
        return
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+, through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build/$1
    [[ $preset == release ]] && folder=build
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${2:+--target "${@:2}"}
}
