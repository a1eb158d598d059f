# What ./play, ./test and CI share. Source it; it moves to the project's root.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages game|all: installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local stop='^$^' wanted missing=()
    [ "$1" = all ] || stop='^# Tests'
    wanted=$(sed -e "/$stop/,\$d" -e '/^#/d' -e '/^$/d' packages.txt)

    if ! command -v apt-get >/dev/null; then
        [ -z "${SCRIMLANDS_HAVE_PACKAGES:-}" ] || return 0
        echo "There is no apt here. Install the equivalents of these Debian packages," >&2
        echo "then run again with SCRIMLANDS_HAVE_PACKAGES=1:" >&2
        echo "$wanted" >&2
        exit 1
    fi

    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures when needed, then builds.
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ] || [ packages.txt -nt "build/$preset/build.ninja" ] ||
        { [ $# = 0 ] && ! grep -q '^SCRIMLANDS_HAS_TESTS:INTERNAL=ON' "build/$preset/CMakeCache.txt"; }; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    ln -sf "build/$preset/compile_commands.json" compile_commands.json
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
