#!/usr/bin/env bash
# Builds the tests with a sanitizer, each in a build folder of its own, and
# runs them:
#   scripts/sanitize.sh [address|thread|all]     default all
# address: every test with AddressSanitizer and UndefinedBehaviorSanitizer
#          (build-asan); the fuzzing runs are left out, their programs are
#          sanitized already.
# thread:  ThreadSanitizer (build-tsan) for the tests of the computer's
#          search thread: THREAD_TESTS names their programs.
# SANITIZE_CMAKE_ARGS adds configure options (e.g. -DMOBRIX_BUILD_GUI=OFF
# for a quicker run by hand). Expects what scripts/setup.sh installs
# (./test.sh runs it first).
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
jobs=${SANITIZE_JOBS:-$(nproc)}
THREAD_TESTS=(ai_computer_seats_test ai_generator_test)

configure() {  # folder, flags
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOBRIX_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$2 -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="$2" \
    -DCMAKE_SHARED_LINKER_FLAGS="$2" ${SANITIZE_CMAKE_ARGS:-} >/dev/null
}

run_address() {
  local dir=${ASAN_BUILD_DIR:-build-asan}
  configure "$dir" "-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  cmake --build "$dir" -j "$jobs"
  # Leaks of the system's libraries (fonts, the window system) are theirs.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE fuzz --timeout 1500
}

run_thread() {
  local dir=${TSAN_BUILD_DIR:-build-tsan}
  configure "$dir" "-fsanitize=thread"
  cmake --build "$dir" -j "$jobs" --target "${THREAD_TESTS[@]}"
  local t
  for t in "${THREAD_TESTS[@]}"; do
    echo "== $t (ThreadSanitizer)"
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$dir/bin/$t"
  done
}

case "$which" in
  address) run_address ;;
  thread) run_thread ;;
  all) run_address; run_thread ;;
  *) echo "scripts/sanitize.sh: address, thread or all" >&2; exit 2 ;;
esac
