/*
 * Encrypts a text under an RSA public key through the OpenSSL calls held in the table that
 * libCrypto() returns. rsaEncryptBy first checks that table, has readPublicKey wrap and parse the
 * key, then calls the encryption twice, once for the size and once for the bytes. Failures after
 * the table check empty OpenSSL's error queue before nullopt is returned, so no stale error is
 * left for later calls.
 */
#include "common/extensions/encrypt_ext.h"

#include "common/utils/lib_crypto.h"

#include <QByteArray>
#include <memory>
#include <openssl/rsa.h>

namespace {

// Null also for a key that parses but is not RSA. Errors stay queued for the caller to clear.
std::unique_ptr<EVP_PKEY, PkeyFree> readPublicKey(const QString& publicKey)
{
    // The server sends the bare base64 body of the key.
    const QString pem = QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + publicKey + QStringLiteral("\n-----END PUBLIC KEY-----");
    const QByteArray bytes = pem.toUtf8();
    const LibCrypto& c = libCrypto();
    // The BIO reads bytes in place without copying, so bytes must outlive it.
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
    const LibCrypto& c = libCrypto();
    if (!c.ok())
        return std::nullopt;
    const auto fail = [&c]() -> std::optional<QString> {
        c.ERR_clear_error();
        return std::nullopt;
    };
    const auto key = readPublicKey(publicKey);
    if (!key)
        return fail();
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(c.EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    // plain and in both point into secret, which therefore has to live until the second encrypt
    // call is done.
    const Wiped secret{plainText.toUtf8()};
    const QByteArray& plain = secret.bytes;
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    size_t length = 0;
    // With a null output the encrypt call only stores the largest possible size in length.
    if (!ctx || c.EVP_PKEY_encrypt_init(ctx.get()) != 1
        || c.EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1
        || c.EVP_PKEY_encrypt(ctx.get(), nullptr, &length, in, static_cast<size_t>(plain.size())) != 1)
        return fail();
    QByteArray cipher(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (c.EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length, in,
                         static_cast<size_t>(plain.size()))
        != 1)
        return fail();
    // The second call has set length to the bytes really written.
    cipher.resize(static_cast<qsizetype>(length));
    return QString::fromLatin1(cipher.toBase64());
}

} // namespace EncryptExt
