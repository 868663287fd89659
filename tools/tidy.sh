#!/usr/bin/env bash
# Runs the static checks of .clang-tidy over every file that the build compiles, and fails on any finding.
# Arguments go to run-clang-tidy-19: a pattern picks files, as in `tools/tidy.sh src/board`.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh

# Configuring writes the list of compile commands; nothing need be built first.
[[ -f build/build.ninja ]] || cmake --preset default --log-level=WARNING
# Only the findings are shown, not the progress through the files.
run-clang-tidy-19 -p build -j "$(nproc)" -quiet "$@" 2>&1 |
    sed -e '/^\[ *[0-9]*\/[0-9]*\]\[/d' -e '/^[0-9]* warnings\{0,1\} generated\.$/d' -e '/^$/d'
