# Sourced by scripts/test (and handy in a shell before running a test binary by hand): how the
# sanitizers of the test tree report. Any report fails the test that caused it.
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Leak checking is off for now: several tests end with requests or timers still awaited, and their
# coroutine frames count as leaks at exit until those tests drain them (RAVU_DETECT_LEAKS=1 turns it on).
# The Chromium inside Qt WebEngine frees some objects through a base of another size, so that check is
# off too; every other memory error still fails the test.
export ASAN_OPTIONS="detect_leaks=${RAVU_DETECT_LEAKS:-0}:new_delete_type_mismatch=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$SANITIZER_DIR/ubsan.supp:print_stacktrace=1:halt_on_error=1"
