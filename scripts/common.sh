# The steps that run.sh and test.sh share. Progress goes to stderr: stdout belongs to the book.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VANTRY_JOBS:-$(nproc)}

install_packages() {
    local wanted missing sudo=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    if ! command -v dpkg-query >/dev/null; then
        [ -d "$root/build" ] || echo "Not a Debian system: install its equivalents of" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET]
build() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    cmake --build "$root/build/$1" -j "$jobs" --target "${2:-all}" >&2
}

make_book() {
    [ -d "$root/sample" ] || return 0
    (cd "$root" && /usr/bin/python3 -m sample build/book --jobs "$jobs" >&2)
}
