#!/usr/bin/env bash
# Installs what is missing, builds QN_Command alone (not the window program, the tests or the
# benchmarks), and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
QN_BUILD_TARGET=QN_Command bash scripts/build.sh build >&2
exec ./build/QN_Command "$@"
