#include "common/utils/encrypt_utils.h"

#include "platform/core/lazy_library.h"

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

// libcrypto is opened the first time a request is signed, not at every start.
struct Crypto
{
    RAVU_LAZY_FN(BIO_new_mem_buf);
    RAVU_LAZY_FN(BIO_free);
    RAVU_LAZY_FN(PEM_read_bio_PrivateKey);
    RAVU_LAZY_FN(EVP_PKEY_is_a);
    RAVU_LAZY_FN(EVP_PKEY_free);
    RAVU_LAZY_FN(EVP_MD_CTX_new);
    RAVU_LAZY_FN(EVP_MD_CTX_free);
    RAVU_LAZY_FN(EVP_DigestSignInit_ex);
    RAVU_LAZY_FN(EVP_DigestSign);
    RAVU_LAZY_FN(ERR_peek_last_error);
    RAVU_LAZY_FN(ERR_error_string_n);
    RAVU_LAZY_FN(ERR_clear_error);
    RAVU_LAZY_FN(OPENSSL_cleanse);
    QString error;
};

const Crypto& crypto()
{
    static const Crypto table = [] {
        Crypto t;
        LazyLibrary lib("libcrypto.so.3");
        RAVU_LAZY_BIND(lib, t, BIO_new_mem_buf);
        RAVU_LAZY_BIND(lib, t, BIO_free);
        RAVU_LAZY_BIND(lib, t, PEM_read_bio_PrivateKey);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_is_a);
        RAVU_LAZY_BIND(lib, t, EVP_PKEY_free);
        RAVU_LAZY_BIND(lib, t, EVP_MD_CTX_new);
        RAVU_LAZY_BIND(lib, t, EVP_MD_CTX_free);
        RAVU_LAZY_BIND(lib, t, EVP_DigestSignInit_ex);
        RAVU_LAZY_BIND(lib, t, EVP_DigestSign);
        RAVU_LAZY_BIND(lib, t, ERR_peek_last_error);
        RAVU_LAZY_BIND(lib, t, ERR_error_string_n);
        RAVU_LAZY_BIND(lib, t, ERR_clear_error);
        RAVU_LAZY_BIND(lib, t, OPENSSL_cleanse);
        t.error = lib.error();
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
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* c) const { crypto().EVP_MD_CTX_free(c); }
};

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

// Never ask a terminal for a pass phrase.
int noPassphrase(char*, int, int, void*)
{
    return 0;
}

// The last OpenSSL error as text (never key material), and an empty queue afterwards.
QString opensslError(const char* step)
{
    const Crypto& c = crypto();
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
    const Crypto& c = crypto();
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
