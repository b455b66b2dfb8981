#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once as built, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target for a bounded time.
# Every build treats warnings as errors. QN_JOBS sets how many compile jobs and how many tests run
# at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="${QN_JOBS:-$(nproc)}"
export QN_JOBS="$jobs"

# Every test runs once: the in-process tests run on the scripted clock and the in-memory link.
# Only these start the whole program against the loopback console and need its answer within the
# program's own 100 ms wait, in real time, which a loaded machine can miss: they alone get a second
# run (a real fault fails both).
real_time_tests='^(Program\.AOneShotQueryPrintsTheAnswerOrEndsWithTwo|HostileProcess\.AReadModifyWriteTakesOnlyAWholeFiniteAnswerFromTheConsole)$'
run_tests() {
    ctest --test-dir "$1" --output-on-failure --parallel "$jobs" -E "$real_time_tests"
    ctest --test-dir "$1" --output-on-failure --parallel "$jobs" -R "$real_time_tests" --repeat until-pass:2
}

bash scripts/build.sh build -DQN_WERROR=ON
run_tests build

bash scripts/build.sh build-sanitize -DQN_SANITIZE=ON -DQN_BUILD_BENCH=OFF -DQN_WERROR=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build-sanitize

# About 20 s per fuzz target; any finding fails the run.
QN_WERROR=ON bash scripts/fuzz.sh "${QN_FUZZ_SECONDS:-20}"
