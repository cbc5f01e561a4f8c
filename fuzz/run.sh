#!/usr/bin/env bash
# Builds the dictionary fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a folder of its own and runs it.
#   fuzz/run.sh [SECONDS]       default 30
# FUZZ_BUILD_DIR (default build-fuzz) holds the program and its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=${FUZZ_BUILD_DIR:-build-fuzz}
cxx=${FUZZ_CXX:-clang++}
sources=(fuzz/dictionary_fuzz.cpp src/dictionary/dictionary.cpp src/dictionary/graph_builder.cpp
         src/dictionary/graph_check.cpp src/dictionary/word_list.cpp)
headers=(src/dictionary/mobrix/dictionary/*.h)

mkdir -p "$out/corpus"
program="$out/dictionary_fuzz"
stale=0
[ -x "$program" ] || stale=1
for f in "${sources[@]}" "${headers[@]}"; do
  [ "$f" -nt "$program" ] && stale=1
done
if [ "$stale" = 1 ]; then
  echo "Building $program"
  "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -Isrc/dictionary "${sources[@]}" -o "$program"
fi
# Two-core machines: one job. A fixed memory cap keeps a bad input from
# taking the machine down before the sanitizer reports it.
"$program" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus"
