#!/usr/bin/env bash
# Builds fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), each in a folder of its own, and runs them.
#   fuzz/run.sh [SECONDS] [TARGET...]     default 30 seconds, every target
# TARGET (or FUZZ_TARGET) names one: dictionary, saved_game, protocol_host,
# protocol_client (the network decoder of that side), rule_set, language,
# settings, register, history, board_file, challenge, account. SECONDS is per target.
# FUZZ_BUILD_DIR (default build-fuzz) holds the programs and their corpora,
# which start from the shipped files and a few written here.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
out=${FUZZ_BUILD_DIR:-build-fuzz}
cxx=${FUZZ_CXX:-clang++}
ALL=(dictionary saved_game protocol_host protocol_client rule_set language settings register history board_file
     challenge account)
if (($#)); then targets=("$@"); elif [ -n "${FUZZ_TARGET:-}" ]; then targets=("$FUZZ_TARGET"); else targets=("${ALL[@]}"); fi

qt_flags() { pkg-config --cflags --libs Qt6Core; echo -fPIC; }

# Sets sources, headers, includes, defines, options and seeds of a target.
describe() {
  defines=()
  options=(-max_len=4096)
  seeds=()
  case "$1" in
    dictionary)
      sources=(fuzz/dictionary_fuzz.cpp src/dictionary/dictionary.cpp src/dictionary/graph_builder.cpp
               src/dictionary/graph_check.cpp src/dictionary/word_list.cpp)
      headers=(src/dictionary/mobrix/dictionary/*.h)
      includes=(-Isrc/dictionary) ;;
    saved_game)
      sources=(fuzz/saved_game_fuzz.cpp src/storage/saved_game_codec.cpp src/engine/board.cpp)
      headers=(src/storage/mobrix/storage/saved_game.h src/engine/mobrix/engine/board.h
               src/engine/mobrix/engine/tiles.h src/engine/mobrix/engine/rules.h)
      includes=(-Isrc/storage -Isrc/engine) ;;
    protocol_host | protocol_client)
      local side=${1#protocol_}
      sources=(fuzz/protocol_fuzz.cpp src/net/*.cpp src/engine/board.cpp)
      headers=(src/net/*.h src/net/mobrix/net/*.h src/engine/mobrix/engine/*.h)
      includes=(-Isrc/net -Isrc/engine -Isrc/dictionary)
      defines=(-DPROTOCOL_SIDE="${side^}")
      options=(-max_len=8192 -dict=fuzz/protocol.dict) ;;
    rule_set)
      sources=(fuzz/rule_set_fuzz.cpp src/engine/rules.cpp src/engine/board.cpp)
      headers=(src/engine/mobrix/engine/*.h fuzz/fuzz_support.h)
      includes=(-Isrc/engine)
      seeds=(data/configs/*.cfg) ;;
    language)
      sources=(fuzz/language_fuzz.cpp src/engine/texts.cpp)
      headers=(src/engine/mobrix/engine/texts.h fuzz/fuzz_support.h)
      includes=(-Isrc/engine)
      options=(-max_len=8192)
      seeds=(data/languages/*.lnf) ;;
    settings)
      sources=(fuzz/settings_fuzz.cpp src/storage/settings_store.cpp)
      headers=(src/storage/mobrix/storage/settings_store.h src/engine/mobrix/engine/settings.h fuzz/fuzz_support.h)
      includes=(-Isrc/storage -Isrc/engine $(qt_flags)) ;;
    register)
      sources=(fuzz/register_fuzz.cpp src/storage/game_register.cpp)
      headers=(src/storage/mobrix/storage/game_register.h fuzz/fuzz_support.h)
      includes=(-Isrc/storage $(qt_flags)) ;;
    history)
      sources=(fuzz/history_fuzz.cpp src/storage/history_file.cpp src/engine/board.cpp)
      headers=(src/storage/mobrix/storage/*.h src/engine/mobrix/engine/*.h fuzz/fuzz_support.h)
      includes=(-Isrc/storage -Isrc/engine $(qt_flags)) ;;
    board_file)
      sources=(fuzz/board_file_fuzz.cpp tools/cli/board_file.cpp src/engine/*.cpp src/dictionary/*.cpp)
      headers=(tools/cli/board_file.h tools/cli/options.h src/engine/mobrix/engine/*.h fuzz/fuzz_support.h)
      includes=(-Itools/cli -Isrc/engine -Isrc/dictionary) ;;
    challenge)
      # Everything a saved game is read with; the GCG import, which replays
      # moves with the computer's library, is not on that path.
      sources=(fuzz/challenge_fuzz.cpp src/engine/*.cpp src/dictionary/*.cpp
               $(ls src/storage/*.cpp | grep -v gcg_import))
      headers=(src/storage/mobrix/storage/*.h src/engine/mobrix/engine/*.h fuzz/fuzz_support.h)
      includes=(-Isrc/storage -Isrc/engine -Isrc/dictionary $(qt_flags))
      defines=(-DMOBRIX_SOURCE_DIR="\"$PWD\"")
      options=(-max_len=8192) ;;
    account)
      sources=(fuzz/account_fuzz.cpp src/online/account_file.cpp)
      headers=(src/online/mobrix/online/account_file.h fuzz/fuzz_support.h)
      includes=(-Isrc/online)
      options=(-max_len=128) ;;
    *) echo "fuzz/run.sh: unknown target $1" >&2; exit 2 ;;
  esac
}

# A few inputs of the formats that have no shipped file.
write_seeds() {
  local target=$1 corpus=$2
  case "$target" in
    protocol_*)
      printf '\x00\x40\x07bob\\pw\r\n\\S3-12\r\n\\p\r\n\\C1\r\n\x05\0\0\0\x01\0\0\0' > "$corpus/seed1"
      printf '\x01\x40\x00\\1\r\n\x10\x27\0\0\\I16\r\n\x01\0\0\0\0\0\0\0\x1a\0\0\0\xff\xff\xff\xff\\R2\r\n' > "$corpus/seed2" ;;
    settings)
      printf '[General]\nConfig=/x/configs/english.cfg\nDictionary=TWL\nPlayer="Ann, B"\nlanguage=1\nZoom=150\nDemoPauseMs=900\nAnimatedCPU=2\nMarkLastMove=0\n\n[Sounds]\nBonus=0\nturn=1\n' > "$corpus/seed1" ;;
    register)
      printf '\0\0\0\0\x40\x1c\xe6\x40\x9a\x99\x99\x99\x40\x1c\xe6\x40\0\0\0\0\x80\x1c\xe6\x40\x01\x02' > "$corpus/seed1" ;;
    history)
      printf '\x01\x0e\0\0\0\xf6\xff\xff\xff\0\0\0\0\0\0\0\0mobrix history 1\nplay\t1\tCABXYZ*\t8\t8\t0\tcab\tcab\t\t14\t14\npass\t2\tQQ\t0\t0\t0\t\t\t\t0\t0\nexchange\t2\tQQ\t0\t0\t0\t\t\tQQ\t0\t0\nrack\t2\tQ\t0\t0\t0\t\t\t\t-10\t-10\n' > "$corpus/seed1" ;;
    board_file)
      { for i in 1 2 3 4 5 6; do echo '...............'; done
        echo '.......CAT.....'; echo '........x#.....'
        for i in 1 2 3 4 5 6 7; do printf '...............\r\n'; done; } > "$corpus/seed1" ;;
    account)
      # Ann / secret; a name with trailing spaces and a password of 29; a length byte too big.
      printf '\x03Ann%026d\x06secret%023d' 0 0 | tr 0 '\0' > "$corpus/seed1"
      printf '\x05Bo   %024d\x1d%029d' 0 7 | tr 0 '\0' > "$corpus/seed2"
      printf '\x1e%059d' 0 | tr 0 '\0' > "$corpus/seed3" ;;
    challenge)
      printf '\x01' > "$corpus/seed1"; printf '\x03' > "$corpus/seed2"; printf '\x05' > "$corpus/seed3" ;;
  esac
}

run_target() {
  local target=$1
  describe "$target"
  local corpus="$out/${target}_corpus" program="$out/${target}_fuzz"
  mkdir -p "$corpus"
  local stale=0 f
  [ -x "$program" ] || stale=1
  for f in "${sources[@]}" "${headers[@]}"; do
    [[ $f == -* ]] || { [ "$f" -nt "$program" ] && stale=1; }
  done
  if [ "$stale" = 1 ]; then
    echo "Building $program"
    "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
      -fno-sanitize-recover=undefined "${defines[@]}" "${sources[@]}" "${includes[@]}" -o "$program"
  fi
  if [ -z "$(ls -A "$corpus")" ]; then
    write_seeds "$target" "$corpus"
    ((${#seeds[@]})) && cp "${seeds[@]}" "$corpus/"
  fi
  # Two-core machines: one job. A fixed memory cap keeps a bad input from
  # taking the machine down before the sanitizer reports it.
  echo "== $target: $seconds s"
  "$program" -max_total_time="$seconds" -rss_limit_mb=2048 "${options[@]}" -print_final_stats=1 \
    -artifact_prefix="$out/${target}_" "$corpus"
}

mkdir -p "$out"
for t in "${targets[@]}"; do run_target "$t"; done
