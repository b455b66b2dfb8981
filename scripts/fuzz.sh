#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each one for a bounded time against its seed corpus. Any crash, sanitizer report, failed
# check, time-out or leak fails the run; the input that caused it is kept under build-fuzz/findings.
# Usage: scripts/fuzz.sh [seconds per target, default 20] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
# QN_WERROR=ON (as scripts/test.sh runs it) makes a warning fail the build.
bash scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQN_BUILD_FUZZ=ON -DQN_WERROR="${QN_WERROR:-OFF}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(osc_text received_datagram english_sentence tidbit_file settings_file command_files command_line vardel_address)
fi
findings="$PWD/build-fuzz/findings"
mkdir -p "$findings"
# The sentence, tidbit, settings, command-file and command-line targets work in scratch folders of their own, made here.
export TMPDIR="$PWD/build-fuzz/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
failed=()
for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the committed seeds are read only.
  scratch="$(mktemp -d)"
  echo "fuzz_$t: ${seconds} s"
  if ! "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$findings/$t-" "$scratch" "$PWD/fuzz/corpus/$t" \
      >"$findings/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "$findings/$t.log"
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$findings/$t.log" || true
  fi
  rm -rf "$scratch"
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $findings)"
  exit 1
fi
