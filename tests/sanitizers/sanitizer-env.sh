# Sourced by scripts/test (and handy in a shell before running a test binary by hand): how the
# sanitizers of the test tree report. Any report fails the test that caused it.
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Leaks fail a test too (RAVU_DETECT_LEAKS=0 turns the check off); lsan.supp lists the third-party
# libraries whose process-wide allocations are never freed.
# The Chromium inside Qt WebEngine frees some objects through a base of another size, so that check is
# off; every other memory error still fails the test.
# The runtime's __tls_get_addr interceptor (GCC 12 to 13) takes a dynamic TLS block that happens to start
# at one page offset for one with an old glibc header, and the leak checker's tracer then scans a made-up
# range and dies at exit. Whether a block lands there depends on the process's allocations, so it crashed
# on one machine and not another. Without the interceptor a thread's blocks stay reachable through its own
# pointers to them, so leaks are still found (tests/sanitizers/planted_leak.cpp).
export ASAN_OPTIONS="detect_leaks=${RAVU_DETECT_LEAKS:-1}:new_delete_type_mismatch=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$SANITIZER_DIR/ubsan.supp:print_stacktrace=1:halt_on_error=1"
