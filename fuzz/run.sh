#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a folder of its own and runs it.
#   fuzz/run.sh [SECONDS]       default 30
# FUZZ_TARGET picks the target: dictionary (the default), saved_game, or
# protocol_host / protocol_client (the network decoder of that side).
# FUZZ_BUILD_DIR (default build-fuzz) holds the programs and their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=${FUZZ_BUILD_DIR:-build-fuzz}
cxx=${FUZZ_CXX:-clang++}
target=${FUZZ_TARGET:-dictionary}
defines=()
options=(-max_len=4096)
case "$target" in
  dictionary)
    sources=(fuzz/dictionary_fuzz.cpp src/dictionary/dictionary.cpp src/dictionary/graph_builder.cpp
             src/dictionary/graph_check.cpp src/dictionary/word_list.cpp)
    headers=(src/dictionary/mobrix/dictionary/*.h)
    includes=(-Isrc/dictionary)
    corpus="$out/corpus" ;;
  saved_game)
    sources=(fuzz/saved_game_fuzz.cpp src/storage/saved_game_codec.cpp src/engine/board.cpp)
    headers=(src/storage/mobrix/storage/saved_game.h src/engine/mobrix/engine/board.h
             src/engine/mobrix/engine/tiles.h src/engine/mobrix/engine/rules.h)
    includes=(-Isrc/storage -Isrc/engine)
    corpus="$out/corpus_saved_game" ;;
  protocol_host | protocol_client)
    side=${target#protocol_}
    sources=(fuzz/protocol_fuzz.cpp src/net/*.cpp src/engine/board.cpp)
    headers=(src/net/*.h src/net/mobrix/net/*.h src/engine/mobrix/engine/*.h)
    includes=(-Isrc/net -Isrc/engine -Isrc/dictionary)
    defines=(-DPROTOCOL_SIDE="${side^}")
    options=(-max_len=8192 -dict=fuzz/protocol.dict)
    corpus="$out/protocol_${side}_corpus" ;;
  *) echo "fuzz/run.sh: unknown FUZZ_TARGET $target" >&2; exit 2 ;;
esac

mkdir -p "$corpus"
program="$out/${target}_fuzz"
stale=0
[ -x "$program" ] || stale=1
for f in "${sources[@]}" "${headers[@]}"; do
  [ "$f" -nt "$program" ] && stale=1
done
if [ "$stale" = 1 ]; then
  echo "Building $program"
  "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined "${defines[@]}" "${includes[@]}" "${sources[@]}" -o "$program"
fi
# The protocol's runs start from a few whole messages, past the lines.
if [[ $target == protocol_* && -z "$(ls -A "$corpus")" ]]; then
  printf '\x00\x40\x07bob\\pw\r\n\\S3-12\r\n\\p\r\n\\C1\r\n\x05\0\0\0\x01\0\0\0' > "$corpus/seed1"
  printf '\x01\x40\x00\\1\r\n\x10\x27\0\0\\I16\r\n\x01\0\0\0\0\0\0\0\x1a\0\0\0\xff\xff\xff\xff\\R2\r\n' > "$corpus/seed2"
fi
# Two-core machines: one job. A fixed memory cap keeps a bad input from
# taking the machine down before the sanitizer reports it.
"$program" -max_total_time="$seconds" -rss_limit_mb=2048 "${options[@]}" -print_final_stats=1 \
  -artifact_prefix="$out/${target}_" "$corpus"
