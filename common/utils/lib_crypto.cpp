/*
 * Defines libCrypto(), the accessor that ties the listed functions to libcrypto.so.3.
 */
#include "common/utils/lib_crypto.h"

RAVU_LAZY_TABLE_ACCESSOR(LibCrypto, libCrypto, "libcrypto.so.3", LIB_CRYPTO_FUNCTIONS)
