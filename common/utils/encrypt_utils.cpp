#include "common/utils/encrypt_utils.h"

#include <QByteArray>
#include <memory>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

const QString kPrivateKeyHeader = QStringLiteral("-----BEGIN PRIVATE KEY-----");
const QString kPrivateKeyFooter = QStringLiteral("-----END PRIVATE KEY-----");

struct BioFree
{
    void operator()(BIO* b) const { BIO_free(b); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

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

// Never ask a terminal for a pass phrase.
int noPassphrase(char*, int, int, void*)
{
    return 0;
}

// The last OpenSSL error as text (never key material), and an empty queue afterwards.
QString opensslError(const char* step)
{
    char buffer[256] = {};
    const unsigned long code = ERR_peek_last_error();
    if (code != 0)
        ERR_error_string_n(code, buffer, sizeof buffer);
    ERR_clear_error();
    return QStringLiteral("%1: %2").arg(QLatin1String(step), code ? QString::fromLatin1(buffer) : QStringLiteral("failed"));
}

} // namespace

QString EncryptUtils::mergePrivateKey(const QString& privateKey)
{
    QString key = privateKey;
    if (!key.startsWith(kPrivateKeyHeader))
        key = kPrivateKeyHeader + QLatin1Char('\n') + key;
    if (!key.endsWith(kPrivateKeyFooter))
        key = key + QLatin1Char('\n') + kPrivateKeyFooter;
    return key;
}

QCoro::Task<QString> EncryptUtils::rsaSignPKCS1v15(const QString& privateKey, const QString& message)
{
    const Wiped secret{mergePrivateKey(privateKey).toUtf8()};
    const QByteArray& pem = secret.bytes;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio)
        throw EncryptException(opensslError("reading the private key").toStdString());
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, &noPassphrase, nullptr));
    if (!key)
        throw EncryptException(opensslError("reading the private key").toStdString());
    if (!EVP_PKEY_is_a(key.get(), "RSA"))
        throw EncryptException("the private key is not an RSA key");

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    const QByteArray data = message.toUtf8();
    size_t length = 0;
    // RSA keys sign with PKCS#1 v1.5 padding unless told otherwise.
    if (!ctx || EVP_DigestSignInit_ex(ctx.get(), nullptr, "SHA1", nullptr, nullptr, key.get(), nullptr) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<size_t>(data.size()))
               != 1)
        throw EncryptException(opensslError("signing").toStdString());
    QByteArray signature(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()))
        != 1)
        throw EncryptException(opensslError("signing").toStdString());
    signature.resize(static_cast<qsizetype>(length));
    co_return QString::fromLatin1(signature.toBase64());
}
