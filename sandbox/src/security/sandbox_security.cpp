#include "sandbox/src/security/sandbox_security.h"

#include "sandbox/src/sandbox_server.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace sandbox_security;

namespace {

const char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

struct QrSession
{
    bool used = false;
    // The public half of the key handed out for the step in progress, per step.
    QHash<int, QByteArray> publicPem;
};

struct SecurityState
{
    SandboxServer* server = nullptr;
    SecurityAccounts accounts;
    QHash<qint64, QString> googleSecrets;   // handed out, not yet bound
    QHash<qint64, QString> boundSecrets;
    QHash<qint64, bool> gaEnabled;
    QHash<qint64, bool> mobileEnabled;
    QHash<QString, QrSession> qr;
    QHash<QString, qint64> rebind; // result id of an unbind, good for binding the new authenticator once
    int serial = 0;

    void log(const QString& line) const
    {
        if (server)
            server->note(QStringLiteral("[security] ") + line);
    }
};

QString newSecret()
{
    QString s;
    for (int i = 0; i < 16; ++i)
        s.append(QLatin1Char(kBase32[QRandomGenerator::global()->bounded(32)]));
    return s;
}

constexpr int kUpdatePasswdBiz = 11;
constexpr int kCloseUserBiz = 131;

bool totpOk(const QString& secret, const QString& code)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // One step either side, for clocks a little apart.
    for (int step = -1; step <= 1; ++step) {
        if (!secret.isEmpty() && totp(secret, now + step * 30) == code)
            return true;
    }
    return false;
}

struct Rsa
{
    QByteArray privateBody; // PKCS#8 base64 body, no PEM marker lines
    QByteArray publicPem;
};

std::optional<Rsa> makeKey()
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    if (!key)
        return std::nullopt;
    Rsa out;
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, static_cast<int>(len));
    BIO_free(bio);
    pem.replace("-----BEGIN PRIVATE KEY-----", "");
    pem.replace("-----END PRIVATE KEY-----", "");
    pem.replace("\n", "");
    out.privateBody = pem.trimmed();
    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    len = BIO_get_mem_data(bio, &data);
    out.publicPem = QByteArray(data, static_cast<int>(len));
    BIO_free(bio);
    EVP_PKEY_free(key);
    return out;
}

bool verifySha1(const QByteArray& publicPem, const QByteArray& message, const QByteArray& signature)
{
    BIO* bio = BIO_new_mem_buf(publicPem.constData(), static_cast<int>(publicPem.size()));
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key)
        return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, key) == 1
                    && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                                        static_cast<size_t>(signature.size()),
                                        reinterpret_cast<const unsigned char*>(message.constData()),
                                        static_cast<size_t>(message.size()))
                           == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

QJsonArray faSettings(SecurityState& s, qint64 user)
{
    const QJsonObject items = s.accounts.items(user);
    const bool email = !items.value(QLatin1String("email")).toString().isEmpty();
    const bool mobile = !items.value(QLatin1String("mobile")).toString().isEmpty();
    const bool ga = items.value(QLatin1String("authenticator")).toBool();
    const bool passkey = items.value(QLatin1String("passkey")).toBool();
    return {QJsonObject{{"type", "EMAIL"}, {"bind", email ? 1 : 0}, {"enable", email ? 1 : 0}},
            QJsonObject{{"type", "MOBILE"}, {"bind", mobile ? 1 : 0}, {"enable", mobile && s.mobileEnabled.value(user, true) ? 1 : 0}},
            QJsonObject{{"type", "GA"}, {"bind", ga ? 1 : 0}, {"enable", ga && s.gaEnabled.value(user, true) ? 1 : 0}},
            QJsonObject{{"type", "PASSKEY"}, {"bind", passkey ? 1 : 0}, {"enable", passkey ? 1 : 0}}};
}

} // namespace

QByteArray sandbox_security::base32Decode(const QString& text)
{
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar c : text.toUpper()) {
        if (c == QLatin1Char('=') || c.isSpace())
            continue;
        const char* pos = std::strchr(kBase32, c.toLatin1());
        if (!pos || c.toLatin1() == 0)
            return {};
        buffer = (buffer << 5) | static_cast<quint32>(pos - kBase32);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

QString sandbox_security::totp(const QString& base32Secret, qint64 unixSeconds)
{
    const QByteArray key = base32Decode(base32Secret);
    quint64 counter = static_cast<quint64>(unixSeconds / 30);
    QByteArray msg(8, '\0');
    for (int i = 7; i >= 0; --i) {
        msg[i] = static_cast<char>(counter & 0xff);
        counter >>= 8;
    }
    const QByteArray mac = QMessageAuthenticationCode::hash(msg, key, QCryptographicHash::Sha1);
    const int offset = mac.at(mac.size() - 1) & 0x0f;
    const quint32 binary = (static_cast<quint32>(mac.at(offset) & 0x7f) << 24)
                           | (static_cast<quint32>(static_cast<quint8>(mac.at(offset + 1))) << 16)
                           | (static_cast<quint32>(static_cast<quint8>(mac.at(offset + 2))) << 8)
                           | static_cast<quint32>(static_cast<quint8>(mac.at(offset + 3)));
    return QStringLiteral("%1").arg(binary % 1000000, 6, 10, QLatin1Char('0'));
}

AuthenticatorCodeCheck installSecurityRoutes(SandboxServer& server, SecurityAccounts accounts)
{
    auto s = std::make_shared<SecurityState>();
    s->server = &server;
    s->accounts = std::move(accounts);

    server.addRoute("GET", QStringLiteral("/v1/user/fa"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        return SandboxReply::ok(faSettings(*s, *user));
    });

    server.addRoute("GET", QStringLiteral("/v1/user/fa/item/getSecurityLevel"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const QJsonObject items = s->accounts.items(*user);
        const bool ga = items.value(QLatin1String("authenticator")).toBool();
        const QString email = items.value(QLatin1String("email")).toString();
        const QString mobile = items.value(QLatin1String("mobile")).toString();
        const int level = int(ga) + int(!email.isEmpty()) + int(!mobile.isEmpty());
        return SandboxReply::ok(QJsonObject{{"userId", *user}, {"level", level}, {"isAuthGoogle", ga ? 1 : 0},
                                            {"isAuthEmail", email.isEmpty() ? 0 : 1}, {"isAuthMobile", mobile.isEmpty() ? 0 : 1},
                                            {"mobile", mobile.isEmpty() ? QString() : mobile.left(3) + QStringLiteral("****") + mobile.right(2)},
                                            {"email", email}});
    });

    server.addRoute("DELETE", QStringLiteral("/v1/user/close"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        // The bearer token alone closes nothing: the owner's two-factor result for closing must come
        // with it, granted to this same user.
        const QString resultId = r.json().toObject().value(QLatin1String("faResultId")).toString();
        const auto granted = s->accounts.takeResultFor(resultId, kCloseUserBiz);
        if (!granted || *granted != *user)
            return SandboxReply::verificationExpired();
        s->accounts.closeAccount(*user);
        s->log(QStringLiteral("account %1 closed").arg(*user));
        return SandboxReply::ok(QJsonObject{{"closed", true}});
    });

    server.addRoute("GET", QStringLiteral("/v1/user/fa/user-items"), [s](const SandboxRequest& r) {
        // Signed out (a lost item at sign-in), the account is the one of the e-mail or number given.
        auto user = s->accounts.userOf(r);
        for (const char* key : {"email", "mobile"}) {
            if (!user && s->accounts.findUser)
                user = s->accounts.findUser(r.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).trimmed());
        }
        if (!user)
            return SandboxReply::ok(QJsonArray());
        return SandboxReply::ok(faSettings(*s, *user));
    });

    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/updatePasswd"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        // Only a result granted for a password change, to this same user.
        const QJsonObject body = r.json().toObject();
        const auto granted = s->accounts.takeResultFor(body.value(QLatin1String("faResultId")).toString(), kUpdatePasswdBiz);
        if (!granted || *granted != *user)
            return SandboxReply::verificationExpired();
        const QString passwdId = body.value(QLatin1String("passwdId")).toString();
        const auto oldPw = s->accounts.decrypt(body.value(QLatin1String("oldPassword")).toString(), passwdId);
        const auto newPw = s->accounts.decrypt(body.value(QLatin1String("newPassword")).toString(), passwdId);
        if (!oldPw || !s->accounts.passwordIs(*user, *oldPw))
            return SandboxReply::fail(1008, QStringLiteral("The old password is incorrect."));
        if (!newPw || newPw->size() < 8)
            return SandboxReply::fail(1007, QStringLiteral("Password format error, at least 8 characters, must contain 1 uppercase letter and 1 number"));
        s->accounts.setPassword(*user, *newPw);
        s->accounts.signOutEverywhere(*user);
        s->log(QStringLiteral("password of user %1 changed").arg(*user));
        return SandboxReply::ok(QJsonObject{{"changed", true}});
    });

    // Binding the e-mail or the mobile (or, replacing, changing it): a granted check, a plausible address
    // and the code sent there; a replaced address signs the user out everywhere.
    struct AddressKind
    {
        const char* field; ///< the body's, the account's and the answer's key
        const char* channel;
        const char* codeKey;
        const char* logName;
        int badCode;
        const char* badText;
        bool (*plausible)(const QString& address);
    };
    const AddressKind email{"email", "email", "emailCode", "e-mail", 2005, "Please enter a valid email address.",
                            [](const QString& a) { return a.contains(QLatin1Char('@')); }};
    const AddressKind mobile{"mobile", "sms", "mobileCode", "mobile", 2006, "Please enter a valid mobile number.",
                             [](const QString& a) { return a.size() >= 5; }};
    const auto bindAddress = [s](AddressKind k, bool replace) {
        return [s, k, replace](const SandboxRequest& r) {
            const QJsonObject body = r.json().toObject();
            const auto user = s->accounts.takeResult(body.value(QLatin1String("faResultId")).toString());
            if (!user)
                return SandboxReply::verificationExpired();
            const QString address = body.value(QLatin1String(k.field)).toString().trimmed();
            if (!k.plausible(address))
                return SandboxReply::fail(k.badCode, QString::fromLatin1(k.badText));
            if (!s->accounts.codeOk(QString::fromLatin1(k.channel), address, body.value(QLatin1String(k.codeKey)).toString()))
                return SandboxReply::wrongCode();
            s->accounts.update(*user, {{k.field, address}});
            if (replace)
                s->accounts.signOutEverywhere(*user);
            s->log(QStringLiteral("%1 of user %2 %3").arg(QLatin1String(k.logName)).arg(*user).arg(replace ? "replaced" : "bound"));
            return SandboxReply::ok(QJsonObject{{k.field, address}});
        };
    };
    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/bindEmail"), bindAddress(email, false));
    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/updateBindEmail"), bindAddress(email, true));
    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/bindMobile"), bindAddress(mobile, false));
    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/updateBindMobile"), bindAddress(mobile, true));

    server.addRoute("GET", QStringLiteral("/v1/user/getGoogleSecret"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        QString& secret = s->googleSecrets[*user];
        if (secret.isEmpty())
            secret = newSecret();
        // The secret itself never goes to the log.
        s->log(QStringLiteral("authenticator secret handed out to user %1").arg(*user));
        return SandboxReply::ok(QJsonObject{{"googleSecretKey", secret}});
    });

    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/bindGoogleAuth"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const QString resultId = body.value(QLatin1String("faResultId")).toString();
        auto user = s->accounts.takeResult(resultId);
        if (!user && s->rebind.contains(resultId))
            user = s->rebind.take(resultId);
        if (!user)
            return SandboxReply::verificationExpired();
        const QString secret = body.value(QLatin1String("googleSecret")).toString();
        if (secret.isEmpty() || secret != s->googleSecrets.value(*user))
            return SandboxReply::fail(2007, QStringLiteral("The key has expired, please get a new one."));
        if (!totpOk(secret, body.value(QLatin1String("googleCode")).toString()))
            return SandboxReply::wrongCode();
        s->boundSecrets.insert(*user, s->googleSecrets.take(*user));
        s->accounts.update(*user, {{"authenticator", true}});
        s->gaEnabled.insert(*user, true);
        s->log(QStringLiteral("authenticator bound for user %1").arg(*user));
        return SandboxReply::ok(QJsonObject{{"bound", true}});
    });

    server.addRoute("POST", QStringLiteral("/v1/user/fa/item/unBindGoogleAuth"), [s](const SandboxRequest& r) {
        const QString resultId = r.json().toObject().value(QLatin1String("faResultId")).toString();
        const auto user = s->accounts.takeResult(resultId);
        if (!user)
            return SandboxReply::verificationExpired();
        s->rebind.insert(resultId, *user);
        s->boundSecrets.remove(*user);
        s->accounts.update(*user, {{"authenticator", false}});
        s->log(QStringLiteral("authenticator unbound for user %1").arg(*user));
        return SandboxReply::ok(QJsonObject{{"unbound", true}});
    });

    const auto switchItem = [s](bool on) {
        return [s, on](const SandboxRequest& r) {
            const QJsonObject body = r.json().toObject();
            const auto user = s->accounts.takeResult(body.value(QLatin1String("faResultId")).toString());
            if (!user)
                return SandboxReply::verificationExpired();
            const QString type = body.value(QLatin1String("type")).toString();
            if (type == QLatin1String("GA"))
                s->gaEnabled.insert(*user, on);
            else if (type == QLatin1String("MOBILE"))
                s->mobileEnabled.insert(*user, on);
            else
                return SandboxReply::fail(2008, QStringLiteral("Unknown security item."));
            return SandboxReply::ok(QJsonObject{{"type", type}, {"enable", on ? 1 : 0}});
        };
    };
    server.addRoute("PUT", QStringLiteral("/v1/user/fa"), switchItem(true));
    server.addRoute("DELETE", QStringLiteral("/v1/user/fa"), switchItem(false));

    server.addRoute("GET", QStringLiteral("/v1/risk/private/withdraw/riskRule"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"ruleType", "MOBILE"}, {"status", "ENABLE"}, {"lockDuration", 24}},
                                           QJsonObject{{"ruleType", "EMAIL"}, {"status", "ENABLE"}, {"lockDuration", "48"}},
                                           QJsonObject{{"ruleType", "GA"}, {"status", "ENABLE"}, {"lockDuration", 24}}});
    });
    server.addRoute("GET", QStringLiteral("/v1/risk/private/withdraw/riskReason"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"banned", false}, {"bannedHours", 0}, {"riskRule", QJsonValue()}});
    });

    // QR web sign-in: one key pair per step; the report must be signed with that step's key.
    server.addRoute("GET", QStringLiteral("/v1/uaa/authorize/token/qrKey"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const QString qrKey = r.query.queryItemValue(QStringLiteral("qrKey"), QUrl::FullyDecoded);
        const int status = r.query.queryItemValue(QStringLiteral("scanStatus")).toInt();
        QrSession& session = s->qr[qrKey];
        if (qrKey.isEmpty() || qrKey == kExpiredQrKey || session.used)
            return SandboxReply::fail(921, QStringLiteral("The QR code has expired, please refresh it."));
        const std::optional<Rsa> key = makeKey();
        if (!key)
            return SandboxReply::fail(500, QStringLiteral("key generation failed"));
        session.publicPem.insert(status, key->publicPem);
        s->log(QStringLiteral("QR key step %1 handed out").arg(status));
        return SandboxReply::ok(QJsonObject{{"qrKey", qrKey}, {"privateKey", QString::fromLatin1(key->privateBody)}});
    });

    server.addRoute("GET", QStringLiteral("/v1/uaa/authorize/token/qrLogin"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const QString qrKey = r.query.queryItemValue(QStringLiteral("qrKey"), QUrl::FullyDecoded);
        const QString timestamp = r.query.queryItemValue(QStringLiteral("timestamp"), QUrl::FullyDecoded);
        const QByteArray sign = QByteArray::fromBase64(r.query.queryItemValue(QStringLiteral("sign"), QUrl::FullyDecoded).toLatin1());
        const int status = r.query.queryItemValue(QStringLiteral("scanStatus")).toInt();
        auto session = s->qr.find(qrKey);
        if (session == s->qr.end() || session->used || !session->publicPem.contains(status))
            return SandboxReply::fail(921, QStringLiteral("The QR code has expired, please refresh it."));
        const QByteArray text = (QStringLiteral("timestamp=") + timestamp + QStringLiteral("&qrKey=") + qrKey).toUtf8();
        if (!verifySha1(session->publicPem.take(status), text, sign))
            return SandboxReply::fail(922, QStringLiteral("Signature verification failed."));
        if (status != 1) {
            session->used = true;
            s->log(QStringLiteral("QR web sign-in %1 by user %2").arg(status == 3 ? "confirmed" : "cancelled").arg(*user));
        }
        return SandboxReply::ok(QJsonObject{{"clientIp", "203.0.113.24"},
                                            {"clientIpAddr", "Singapore"},
                                            {"clientDeviceName", "Chrome 131 on macOS"}});
    });

    installSecurityResetRoutes(server, s->accounts);

    return [s](qint64 userId, const QString& code) {
        return totpOk(s->boundSecrets.value(userId), code) || totpOk(s->googleSecrets.value(userId), code);
    };
}
