#!/usr/bin/env bash
# Builds the tests with a sanitizer, each in a build folder of its own, and
# runs them; any finding fails the run:
#   scripts/sanitize.sh [address|thread|all]     default all
# address: every test with AddressSanitizer and UndefinedBehaviorSanitizer
#          (build-asan); the fuzzing runs are left out, their programs are
#          sanitized already.
# thread:  ThreadSanitizer (build-tsan) for the tests of the computer's
#          search threads and of network play, mobrix-cli's host and join
#          processes included: THREAD_TESTS names their programs.
# Both build at -O1 with debug lines, without the benchmarks and without
# generating the dictionaries: the shipped ones are copied from the normal
# build (BUILD_DIR, default build) when it has them. The thread build leaves
# the window out too. SANITIZE_CMAKE_ARGS adds configure options,
# SANITIZE_JOBS sets the parallel jobs (default: the processors). Expects
# what scripts/setup.sh installs (./test.sh runs it first).
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
jobs=${SANITIZE_JOBS:-$(nproc)}
# The lobby's tests run Qt WebEngine's page process, whose own code aborts
# under AddressSanitizer (a new-delete type mismatch in its
# WebContentsAdapter, and leaks): the library's findings, not ours.
WEB_PAGE_TESTS='^ui\.(LobbyWindow|LobbyLinkTest)\.'
THREAD_TESTS=(ai_computer_seats_test ai_generator_test ai_player_aids_test net_tables_test net_cli_test)

configure() {  # folder, flags, more options
  local dir=$1 flags="$2 -fno-omit-frame-pointer"
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DMOBRIX_BUILD_BENCH=OFF -DMOBRIX_BUILD_DICTIONARIES=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    "$@" ${SANITIZE_CMAKE_ARGS:-} >/dev/null
}

copy_dictionaries() {  # folder
  local shipped=${BUILD_DIR:-build}/share/mobrix/Dictionaries
  if [ -d "$shipped" ]; then
    mkdir -p "$1/share/mobrix"
    cp -ru "$shipped" "$1/share/mobrix/"
  fi
}

# Each step's time on standard output, for keeping CI within its limit.
timed() {  # what, command...
  local start=$SECONDS
  "${@:2}"
  echo "sanitize: $1 took $((SECONDS - start)) s"
}

run_address() {
  local dir=${ASAN_BUILD_DIR:-build-asan}
  configure "$dir" "-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  timed "the AddressSanitizer build" cmake --build "$dir" -j "$jobs"
  copy_dictionaries "$dir"
  # Leaks of the system's libraries (fonts, the window system) are theirs.
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "the AddressSanitizer tests" ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE fuzz --timeout 1500 \
      -E "$WEB_PAGE_TESTS"
}

run_thread() {
  local dir=${TSAN_BUILD_DIR:-build-tsan}
  configure "$dir" "-fsanitize=thread" -DMOBRIX_BUILD_GUI=OFF
  timed "the ThreadSanitizer build" cmake --build "$dir" -j "$jobs" --target mobrix_data mobrix-cli "${THREAD_TESTS[@]}"
  copy_dictionaries "$dir"
  local t start=$SECONDS
  for t in "${THREAD_TESTS[@]}"; do
    echo "== $t (ThreadSanitizer)"
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp" "$dir/bin/$t"
  done
  echo "sanitize: the ThreadSanitizer tests took $((SECONDS - start)) s"
}

case "$which" in
  address) run_address ;;
  thread) run_thread ;;
  all) run_address; run_thread ;;
  *) echo "scripts/sanitize.sh: address, thread or all" >&2; exit 2 ;;
esac
