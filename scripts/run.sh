#!/usr/bin/env bash
# Builds the program, installs it into its own program folder (~/Quenza by
# default, never the build folder: the accounts live beside the program) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
prefix="${QUENZA_HOME:-$HOME/Quenza}"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENZA_TESTS=OFF
cmake --build build-release -j"$(nproc)"
cmake --install build-release --prefix "$prefix"
exec "$prefix/Quenza"
