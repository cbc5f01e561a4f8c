#!/usr/bin/env bash
# Builds the protocol decoder's fuzz target of one side with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs it.
#   fuzz/run_protocol.sh host|client [SECONDS]     default 30
# FUZZ_BUILD_DIR (default build-fuzz) holds the program and its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  host) side=Host ;;
  client) side=Client ;;
  *) echo "usage: $0 host|client [SECONDS]" >&2; exit 2 ;;
esac
seconds=${2:-30}
out=${FUZZ_BUILD_DIR:-build-fuzz}
cxx=${FUZZ_CXX:-clang++}
sources=(fuzz/protocol_fuzz.cpp src/net/*.cpp src/engine/board.cpp)
headers=(src/net/*.h src/net/mobrix/net/*.h src/engine/mobrix/engine/*.h)

corpus="$out/protocol_$1_corpus"
mkdir -p "$corpus"
program="$out/protocol_$1_fuzz"
stale=0
[ -x "$program" ] || stale=1
for f in "${sources[@]}" "${headers[@]}"; do
  [ "$f" -nt "$program" ] && stale=1
done
if [ "$stale" = 1 ]; then
  echo "Building $program"
  "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -DPROTOCOL_SIDE="$side" -Isrc/net -Isrc/engine -Isrc/dictionary \
    "${sources[@]}" -o "$program"
fi
# Seeds: a few whole messages, so that runs start past the lines.
if [ -z "$(ls -A "$corpus")" ]; then
  printf '\x00\x40\x07bob\\pw\r\n\\S3-12\r\n\\p\r\n\\C1\r\n\x05\0\0\0\x01\0\0\0' > "$corpus/seed1"
  printf '\x01\x40\x00\\1\r\n\x10\x27\0\0\\I16\r\n\x01\0\0\0\0\0\0\0\x1a\0\0\0\xff\xff\xff\xff\\R2\r\n' > "$corpus/seed2"
fi
# Two-core machines: one job. A fixed memory cap keeps a bad input from
# taking the machine down before the sanitizer reports it.
"$program" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
  -dict=fuzz/protocol.dict -artifact_prefix="$out/protocol_$1_" "$corpus"
