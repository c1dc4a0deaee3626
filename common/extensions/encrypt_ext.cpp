#include "common/extensions/encrypt_ext.h"

#include "platform/core/lazy_library.h"

#include <QByteArray>
#include <memory>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

// libcrypto is opened the first time a password is encrypted, not at every start.
struct Crypto
{
    RAVU_LAZY_FN(BIO_new_mem_buf);
    RAVU_LAZY_FN(BIO_free);
    RAVU_LAZY_FN(PEM_read_bio_PUBKEY);
    RAVU_LAZY_FN(EVP_PKEY_is_a);
    RAVU_LAZY_FN(EVP_PKEY_free);
    RAVU_LAZY_FN(EVP_PKEY_CTX_new_from_pkey);
    RAVU_LAZY_FN(EVP_PKEY_CTX_free);
    RAVU_LAZY_FN(EVP_PKEY_encrypt_init);
    RAVU_LAZY_FN(EVP_PKEY_CTX_set_rsa_padding);
    RAVU_LAZY_FN(EVP_PKEY_encrypt);
    RAVU_LAZY_FN(ERR_clear_error);
    RAVU_LAZY_FN(OPENSSL_cleanse);
    bool ok = false;
};

const Crypto& crypto()
{
    static const Crypto table = [] {
        Crypto t;
        LazyLibrary lib("libcrypto.so.3");
        RAVU_LAZY_BIND(lib, t, BIO_new_mem_buf);
        RAVU_LAZY_BIND(lib, t, BIO_free);
        RAVU_LAZY_BIND(lib, t, PEM_read_bio_PUBKEY);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_is_a);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_free);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_CTX_new_from_pkey);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_CTX_free);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_encrypt_init);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_CTX_set_rsa_padding);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_encrypt);
        RAVU_LAZY_BIND(lib, t, ERR_clear_error);
        RAVU_LAZY_BIND(lib, t, OPENSSL_cleanse);
        t.ok = lib.ok();
        return t;
    }();
    return table;
}

struct BioFree
{
    void operator()(BIO* b) const { crypto().BIO_free(b); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* k) const { crypto().EVP_PKEY_free(k); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* c) const { crypto().EVP_PKEY_CTX_free(c); }
};

int noPassphrase(char*, int, int, void*)
{
    return 0;
}

// Clears a copy of a secret when it goes out of scope.
struct Wiped
{
    QByteArray bytes;
    ~Wiped()
    {
        if (!bytes.isEmpty())
            crypto().OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
};

std::unique_ptr<EVP_PKEY, PkeyFree> readPublicKey(const QString& publicKey)
{
    // The server sends the bare base64 body; a full PEM text is taken as it is.
    const QString pem = publicKey.contains(QLatin1String("-----BEGIN"))
                            ? publicKey
                            : QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + publicKey
                                  + QStringLiteral("\n-----END PUBLIC KEY-----");
    const QByteArray bytes = pem.toUtf8();
    const Crypto& c = crypto();
    std::unique_ptr<BIO, BioFree> bio(c.BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
    if (!bio)
        return nullptr;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(c.PEM_read_bio_PUBKEY(bio.get(), nullptr, &noPassphrase, nullptr));
    if (!key || !c.EVP_PKEY_is_a(key.get(), "RSA"))
        return nullptr;
    return key;
}

} // namespace

namespace EncryptExt {

std::optional<QString> rsaEncryptBy(const QString& plainText, const QString& publicKey)
{
    const Crypto& c = crypto();
    if (!c.ok)
        return std::nullopt;
    const auto fail = [&c]() -> std::optional<QString> {
        c.ERR_clear_error();
        return std::nullopt;
    };
    const auto key = readPublicKey(publicKey);
    if (!key)
        return fail();
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(c.EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    const Wiped secret{plainText.toUtf8()};
    const QByteArray& plain = secret.bytes;
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    size_t length = 0;
    if (!ctx || c.EVP_PKEY_encrypt_init(ctx.get()) != 1
        || c.EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1
        || c.EVP_PKEY_encrypt(ctx.get(), nullptr, &length, in, static_cast<size_t>(plain.size())) != 1)
        return fail();
    QByteArray cipher(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (c.EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length, in,
                         static_cast<size_t>(plain.size()))
        != 1)
        return fail();
    cipher.resize(static_cast<qsizetype>(length));
    return QString::fromLatin1(cipher.toBase64());
}

} // namespace EncryptExt
