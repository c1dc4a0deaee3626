# Sourced by scripts/test (and handy in a shell before running a test binary by hand): how the
# sanitizers of the test tree report. Any report fails the test that caused it.
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$SANITIZER_DIR/ubsan.supp:print_stacktrace=1:halt_on_error=1"
