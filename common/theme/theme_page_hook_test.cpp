// Page tests of this executable render in the real theme.
#include "common/theme/theme_page_hook_test.h"
