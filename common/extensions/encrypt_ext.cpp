#include "common/extensions/encrypt_ext.h"

#include <QByteArray>
#include <memory>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

struct BioFree
{
    void operator()(BIO* b) const { BIO_free(b); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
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
            OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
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
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
    if (!bio)
        return nullptr;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, &noPassphrase, nullptr));
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA"))
        return nullptr;
    return key;
}

} // namespace

namespace EncryptExt {

std::optional<QString> rsaEncryptBy(const QString& plainText, const QString& publicKey)
{
    const auto fail = []() -> std::optional<QString> {
        ERR_clear_error();
        return std::nullopt;
    };
    const auto key = readPublicKey(publicKey);
    if (!key)
        return fail();
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    const Wiped secret{plainText.toUtf8()};
    const QByteArray& plain = secret.bytes;
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    size_t length = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1
        || EVP_PKEY_encrypt(ctx.get(), nullptr, &length, in, static_cast<size_t>(plain.size())) != 1)
        return fail();
    QByteArray cipher(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length, in,
                         static_cast<size_t>(plain.size()))
        != 1)
        return fail();
    cipher.resize(static_cast<qsizetype>(length));
    return QString::fromLatin1(cipher.toBase64());
}

} // namespace EncryptExt
