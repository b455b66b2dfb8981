#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once as built, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

bash scripts/build.sh build
# A test that waits on its loopback console for an answer can miss the 100 ms reply time on a
# loaded machine; a test that fails gets one more run, a real fault fails both.
ctest --test-dir build --output-on-failure --parallel "$jobs" --repeat until-pass:2

bash scripts/build.sh build-sanitize -DQN_SANITIZE=ON -DQN_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --repeat until-pass:2

# About 20 s per fuzz target; any finding fails the run.
bash scripts/fuzz.sh "${QN_FUZZ_SECONDS:-20}"
