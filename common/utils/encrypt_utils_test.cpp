#include "common/utils/encrypt_utils.h"

#include "common/extensions/encrypt_ext.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int exitCode = -1;
    QByteArray out;
};

// Checks our RSA against the openssl command line, with throwaway keys made in a temporary folder.
class EncryptTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (s_openssl.isEmpty())
            return;
        s_dir = new QTemporaryDir;
        const bool made = run({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", path("rsa.pem")}).exitCode == 0
                          && run({"pkey", "-in", path("rsa.pem"), "-pubout", "-out", path("rsa_pub.pem")}).exitCode == 0
                          && run({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", path("ec.pem")}).exitCode == 0
                          && run({"pkey", "-in", path("ec.pem"), "-pubout", "-out", path("ec_pub.pem")}).exitCode == 0;
        if (!made)
            s_openssl.clear();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        if (s_openssl.isEmpty())
            GTEST_SKIP() << "the openssl command line is not installed";
    }

    static QString path(const QString& name) { return s_dir->filePath(name); }
    static CliResult run(const QStringList& args)
    {
        QProcess p;
        p.start(s_openssl, args);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
    }
    static QByteArray read(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    /// The base64 body of a PEM file on one line, as the server hands keys out.
    static QString body(const QString& name)
    {
        QString text = QString::fromLatin1(read(name));
        text.remove(QRegularExpression(QStringLiteral("-----[A-Z ]+-----")));
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }
    QByteArray decrypt(const QString& base64)
    {
        write("cipher.bin", QByteArray::fromBase64(base64.toLatin1()));
        const CliResult r = run({"pkeyutl", "-decrypt", "-inkey", path("rsa.pem"), "-pkeyopt", "rsa_padding_mode:pkcs1",
                           "-in", path("cipher.bin")});
        EXPECT_EQ(r.exitCode, 0);
        return r.out;
    }

    static inline QString s_openssl;
    static inline QTemporaryDir* s_dir = nullptr;
};

} // namespace

TEST_F(EncryptTest, PasswordEncryptionDecryptsWithThePrivateKey)
{
    const QString password = QString::fromUtf8("Pa$$w0rd-密码");
    const std::optional<QString> first = EncryptExt::rsaEncryptBy(password, body("rsa_pub.pem"));
    ASSERT_TRUE(first);
    EXPECT_EQ(QByteArray::fromBase64(first->toLatin1()).size(), 256);
    EXPECT_EQ(QByteArray::fromBase64Encoding(first->toLatin1(), QByteArray::AbortOnBase64DecodingErrors).decodingStatus,
              QByteArray::Base64DecodingStatus::Ok);
    EXPECT_EQ(decrypt(*first), password.toUtf8());

    // Random padding: another text every time, the same password inside.
    const std::optional<QString> second = EncryptExt::rsaEncryptBy(password, body("rsa_pub.pem"));
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(decrypt(*second), password.toUtf8());

    // The longest text the key takes.
    const QString longest(245, QLatin1Char('x'));
    const std::optional<QString> third = EncryptExt::rsaEncryptBy(longest, body("rsa_pub.pem"));
    ASSERT_TRUE(third);
    EXPECT_EQ(decrypt(*third), longest.toUtf8());
}

TEST_F(EncryptTest, PasswordEncryptionFailsAsNothing)
{
    const QString key = body("rsa_pub.pem");
    EXPECT_FALSE(EncryptExt::rsaEncryptBy(QString(246, QLatin1Char('x')), key));
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", ""));
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", "not a key"));
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", key.left(key.size() / 2)));
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", body("ec_pub.pem")));
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", body("rsa.pem")));
    // The key comes as the bare body: a whole PEM text wrapped again is no key.
    EXPECT_FALSE(EncryptExt::rsaEncryptBy("secret", QString::fromLatin1(read("rsa_pub.pem"))));
    // Failures leave nothing behind that breaks the next call.
    EXPECT_TRUE(EncryptExt::rsaEncryptBy("secret", key));
}

TEST(EncryptUtilsTest, MergePrivateKey)
{
    const QString key = QStringLiteral("MIIEvQIBADANBgkqhkiG9w0BAQEFAASC");
    const QString merged = EncryptUtils::mergePrivateKey(key);
    EXPECT_EQ(merged, "-----BEGIN PRIVATE KEY-----\n" + key + "\n-----END PRIVATE KEY-----");
    EXPECT_EQ(EncryptUtils::mergePrivateKey(merged), merged);
    EXPECT_EQ(EncryptUtils::mergePrivateKey("-----BEGIN PRIVATE KEY-----\nabc"),
              "-----BEGIN PRIVATE KEY-----\nabc\n-----END PRIVATE KEY-----");
    EXPECT_EQ(EncryptUtils::mergePrivateKey("abc\n-----END PRIVATE KEY-----"),
              "-----BEGIN PRIVATE KEY-----\nabc\n-----END PRIVATE KEY-----");
}

TEST_F(EncryptTest, SignatureVerifiesWithOpenssl)
{
    const QString message = QStringLiteral("timestamp=1767225600000&qrKey=k-42");
    const QString signature = QCoro::waitFor(EncryptUtils::rsaSignPKCS1v15(body("rsa.pem"), message));
    write("message.txt", message.toUtf8());
    write("signature.bin", QByteArray::fromBase64(signature.toLatin1()));
    const CliResult verified = run({"dgst", "-sha1", "-verify", path("rsa_pub.pem"), "-signature", path("signature.bin"),
                              path("message.txt")});
    EXPECT_EQ(verified.exitCode, 0) << verified.out.toStdString();

    // PKCS#1 v1.5 signatures are deterministic: openssl's own must be byte for byte the same.
    const CliResult reference = run({"dgst", "-sha1", "-sign", path("rsa.pem"), path("message.txt")});
    ASSERT_EQ(reference.exitCode, 0);
    EXPECT_EQ(signature.toLatin1(), reference.out.toBase64());

    // The whole PEM text signs the same.
    EXPECT_EQ(QCoro::waitFor(EncryptUtils::rsaSignPKCS1v15(QString::fromLatin1(read("rsa.pem")).trimmed(), message)),
              signature);

    // A tampered message does not verify.
    write("message.txt", message.toUtf8() + "0");
    EXPECT_NE(run({"dgst", "-sha1", "-verify", path("rsa_pub.pem"), "-signature", path("signature.bin"),
                   path("message.txt")})
                  .exitCode,
              0);
}

TEST_F(EncryptTest, SigningFailuresReachTheCaller)
{
    // What a caller that co_awaits the signature sees: the text, or the error it catches.
    const auto sign = [](const QString& key) {
        auto outcome = [](QString key) -> QCoro::Task<std::optional<QString>> {
            try {
                co_return co_await EncryptUtils::rsaSignPKCS1v15(key, QStringLiteral("m"));
            } catch (const EncryptException&) {
                co_return std::nullopt;
            }
        };
        return QCoro::waitFor(outcome(key));
    };
    EXPECT_FALSE(sign(""));
    EXPECT_FALSE(sign("not a key"));
    EXPECT_FALSE(sign(body("rsa_pub.pem")));
    EXPECT_FALSE(sign(body("ec.pem")));
    EXPECT_TRUE(sign(body("rsa.pem")));
}
