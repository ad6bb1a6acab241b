#!/usr/bin/env bash
# Runs the tests: ./test.sh [release|asan|tsan]... [PATTERN]
#
# With no argument: every test in the release build and under AddressSanitizer + UBSan, and the threaded
# ones under ThreadSanitizer. PATTERN is a regular expression on test names.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

presets=()
pattern=.
for argument in "$@"; do
    case $argument in
        release | asan | tsan) presets+=("$argument") ;;
        *) pattern=$argument ;;
    esac
done
[ ${#presets[@]} -gt 0 ] || presets=(release asan tsan)

install_packages
make_book
cd "$root"
for preset in "${presets[@]}"; do
    echo "== $preset" >&2
    build "$preset"
    summary=$root/build/$preset/tests.log
    ctest --preset "$preset" -j "$jobs" -R "$pattern" | tee "$summary" | grep --line-buffered -vE '^ +Start +[0-9]+:'
    # Only another processor skips a test: there the reference pictures do not hold.
    if [ "$(uname -m)" = x86_64 ] && grep -q ' (Skipped)$' "$summary"; then
        echo "== $preset skipped tests on x86-64, where every test must run" >&2
        exit 1
    fi
done
