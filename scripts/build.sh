#!/usr/bin/env bash
# Configures and builds into the folder given first (default: build); further arguments go to cmake.
# QN_JOBS sets how many compile jobs run at once (default: one per core).
# QN_BUILD_TARGET names the one target to build (and what it needs); unset, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "${QN_JOBS:-$(nproc)}" ${QN_BUILD_TARGET:+--target "$QN_BUILD_TARGET"}
