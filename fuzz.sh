#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the RTF reader with libFuzzer for SECONDS seconds (default 600):
#   ./fuzz.sh [SECONDS]
#   ./fuzz.sh --build-only     (CI: the fuzz target must keep building)
# Builds fuzz/ with clang (installing clang and its fuzzer runtime with apt-get when missing),
# seeds the corpus from tests/data/rtf/, help/ and the real-world corpus ($VANTOR_RTF_CORPUS,
# else ../shared/testdata/rtf-corpus beside the project's folder, read in place when present) and
# keeps the grown corpus and any findings under fuzz-build/. Each input may be up to 1 MiB. An
# input counts as a hang only past 10 s of its own run: the reader must be done within 2 s, but
# on a machine loaded by other builds a 0.5 s document was seen to pass 2 s (libFuzzer times
# each input alone, so a stricter limit only measures the load). A finding (crash, hang,
# sanitizer report) stops the run with a non-zero status;
# fix it and keep the input in tests/data/rtf/fuzz-findings/ as a regression case.
set -euo pipefail
build_only=0
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi
seconds=${1:-600}
top=$(cd "$(dirname "$0")" && pwd)
build="$top/fuzz-build"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  packages="clang libclang-rt-dev"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update && apt-get install -y $packages
  else
    sudo apt-get update && sudo apt-get install -y $packages
  fi
fi

cmake -S "$top/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
[ "$build_only" -eq 1 ] && exit 0

mkdir -p "$build/corpus" "$build/findings"
cp -n "$top"/tests/data/rtf/*.rtf "$top"/help/*.rtf "$build/corpus/" 2>/dev/null || true
seeds=()
real_world=${VANTOR_RTF_CORPUS:-$top/../shared/testdata/rtf-corpus}
[ -d "$real_world" ] && seeds+=("$real_world")
if [ -d "$top/tests/data/rtf/fuzz-findings" ]; then
  cp -n "$top"/tests/data/rtf/fuzz-findings/* "$build/corpus/" 2>/dev/null || true
fi

cd "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
# Leaks are checked after each input that grew the coverage; the extra check at exit is off, as its
# stop-the-world tracer can itself crash after a long run here.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/fuzz/lsan.supp:print_suppressions=0:leak_check_at_exit=0}
exec ./rtf_reader_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=1048576 -len_control=0 -dict="$top/fuzz/rtf.dict" -artifact_prefix="$build/findings/" \
  -print_final_stats=1 "$build/corpus" "${seeds[@]}"
