#!/usr/bin/env bash
# Installs what is missing, builds, and starts QN_Command with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build >&2
exec ./build/QN_Command "$@"
