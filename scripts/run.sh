#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; an optional argument names a worksheet to open.
set -euo pipefail
args=("$@")
# The build runs from the checkout, so a worksheet named relative to the caller's folder is made absolute first.
if [ ${#args[@]} -gt 0 ] && [ -n "${args[0]}" ]; then
    args[0]=$(realpath -m -- "${args[0]}")
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Once configured, the build configures itself again when a CMakeLists or the list of sources changed; the
# configure runs here only for a new build folder, after one that failed, and after this script changed.
stamp=build-run/configured-by-run-script
if [ ! "$stamp" -nt scripts/run.sh ]; then
    cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWS_TESTS=OFF
    touch "$stamp"
fi
cmake --build build-run -j"$(nproc)" --target worksheets
exec build-run/program/worksheets "${args[@]}"
