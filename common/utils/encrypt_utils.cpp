#include "common/utils/encrypt_utils.h"

#include "common/utils/lib_crypto.h"

#include <QByteArray>
#include <memory>

namespace {

const QString kPrivateKeyHeader = QStringLiteral("-----BEGIN PRIVATE KEY-----");
const QString kPrivateKeyFooter = QStringLiteral("-----END PRIVATE KEY-----");

// The last OpenSSL error as text (never key material), and an empty queue afterwards.
QString opensslError(const char* step)
{
    const LibCrypto& c = libCrypto();
    char buffer[256] = {};
    const unsigned long code = c.ERR_peek_last_error();
    if (code != 0)
        c.ERR_error_string_n(code, buffer, sizeof buffer);
    c.ERR_clear_error();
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
    const LibCrypto& c = libCrypto();
    if (!c.error.isEmpty())
        throw EncryptException(c.error.toStdString());
    const Wiped secret{mergePrivateKey(privateKey).toUtf8()};
    const QByteArray& pem = secret.bytes;
    std::unique_ptr<BIO, BioFree> bio(c.BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio)
        throw EncryptException(opensslError("reading the private key").toStdString());
    std::unique_ptr<EVP_PKEY, PkeyFree> key(c.PEM_read_bio_PrivateKey(bio.get(), nullptr, &noPassphrase, nullptr));
    if (!key)
        throw EncryptException(opensslError("reading the private key").toStdString());
    if (!c.EVP_PKEY_is_a(key.get(), "RSA"))
        throw EncryptException("the private key is not an RSA key");

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(c.EVP_MD_CTX_new());
    const QByteArray data = message.toUtf8();
    size_t length = 0;
    // RSA keys sign with PKCS#1 v1.5 padding unless told otherwise.
    if (!ctx || c.EVP_DigestSignInit_ex(ctx.get(), nullptr, "SHA1", nullptr, nullptr, key.get(), nullptr) != 1
        || c.EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<size_t>(data.size()))
               != 1)
        throw EncryptException(opensslError("signing").toStdString());
    QByteArray signature(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (c.EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()))
        != 1)
        throw EncryptException(opensslError("signing").toStdString());
    signature.resize(static_cast<qsizetype>(length));
    co_return QString::fromLatin1(signature.toBase64());
}
