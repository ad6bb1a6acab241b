#!/usr/bin/env bash
# Opens the book, after installing, building and generating whatever is missing. See ./run.sh --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release vantry
make_book
exec "$root/build/release/vantry" "$@"
