#pragma once
// libcrypto, opened the first time a password is encrypted or a request signed, not at every
// start; with the small owners both uses need.
#include "platform/core/lazy_library.h"

#include <QByteArray>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#define LIB_CRYPTO_FUNCTIONS(X) \
    X(BIO_new_mem_buf) \
    X(BIO_free) \
    X(PEM_read_bio_PUBKEY) \
    X(PEM_read_bio_PrivateKey) \
    X(EVP_PKEY_is_a) \
    X(EVP_PKEY_free) \
    X(EVP_PKEY_CTX_new_from_pkey) \
    X(EVP_PKEY_CTX_free) \
    X(EVP_PKEY_encrypt_init) \
    X(EVP_PKEY_CTX_set_rsa_padding) \
    X(EVP_PKEY_encrypt) \
    X(EVP_MD_CTX_new) \
    X(EVP_MD_CTX_free) \
    X(EVP_DigestSignInit_ex) \
    X(EVP_DigestSign) \
    X(ERR_peek_last_error) \
    X(ERR_error_string_n) \
    X(ERR_clear_error) \
    X(OPENSSL_cleanse)
RAVU_LAZY_TABLE_TYPE(LibCrypto, LIB_CRYPTO_FUNCTIONS)

const LibCrypto& libCrypto();

struct BioFree
{
    void operator()(BIO* b) const { libCrypto().BIO_free(b); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* k) const { libCrypto().EVP_PKEY_free(k); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* c) const { libCrypto().EVP_PKEY_CTX_free(c); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* c) const { libCrypto().EVP_MD_CTX_free(c); }
};

/// A copy of a secret, cleared when it goes out of scope.
struct Wiped
{
    QByteArray bytes;
    ~Wiped()
    {
        if (!bytes.isEmpty())
            libCrypto().OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
};

/// A pass-phrase callback that never asks a terminal.
inline int noPassphrase(char*, int, int, void*)
{
    return 0;
}
