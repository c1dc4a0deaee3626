/*
 * Answers the account-security routes from memory: authenticator reset applications, passkey
 * registration, and two fixed lists of currencies and pairs. The handlers share one state object,
 * kept alive by the pointer they capture, and take the user's identity from the account callbacks
 * passed in. Registering a passkey takes two calls in order: begin stores a challenge for the
 * user, and finish needs one stored before it adds the passkey. Adding or deleting a passkey also
 * updates the account's passkey flag, so the flag follows whether the user's list is empty.
 */
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/security/sandbox_security.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>
#include <memory>

namespace {

// What the handlers remember between requests, keyed by user id. It starts empty at installation
// and nothing in it is written to disk. The server pointer is borrowed, not owned.
struct ResetState
{
    SandboxServer* server = nullptr;
    SecurityAccounts accounts;
    // Users with an application on file; a second application from the same user is refused while
    // the id is in here.
    QSet<qint64> pendingResets;
    QHash<qint64, QJsonArray> passkeys; // per user, in the order added
    QHash<qint64, QString> challenges;  // the registration in progress
    // Counted across all users, so two users never hold passkeys with the same id. Starting above
    // zero also keeps 0 free, which is what a missing or malformed id turns into in the delete
    // route.
    qint64 nextPasskeyId = 501;
    // Shared by reset records and registration challenges and raised before use: a first
    // application gets "reset-1", and a registration begun next gets "reg-challenge-2". Gaps
    // within one kind are therefore normal.
    int serial = 0;

    void log(const QString& line) const
    {
        if (server)
            server->note(QStringLiteral("[security] ") + line);
    }
    // The signed-in user wins; without one, the email and then the mobile number from the query
    // are looked up. The first hit stops further lookups, and the result is empty if nobody
    // matches.
    std::optional<qint64> userOfQuery(const SandboxRequest& r) const
    {
        auto user = accounts.userOf(r);
        for (const char* key : {"email", "mobile"}) {
            // FullyDecoded turns percent escapes back into characters, so an address sent with %40
            // is looked up with its @ sign. findUser may be unset, in which case just the session
            // counts.
            if (!user && accounts.findUser)
                user = accounts.findUser(r.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).trimmed());
        }
        return user;
    }
};

// Ids follow the position in the table, from 1 for usdt to 15 for ton. A new coin belongs at the
// end, since one put in the middle would renumber those after it.
QJsonArray currencyOptions()
{
    const QList<std::pair<const char*, const char*>> coins{
        {"usdt", "Tether"},   {"btc", "Bitcoin"},     {"eth", "Ethereum"}, {"sol", "Solana"},
        {"xrp", "Ripple"},    {"bnb", "BNB"},         {"doge", "Dogecoin"}, {"ada", "Cardano"},
        {"trx", "Tron"},      {"ltc", "Litecoin"},    {"dot", "Polkadot"}, {"link", "Chainlink"},
        {"wbtc", "Wrapped BTC"}, {"avax", "Avalanche"}, {"ton", "Toncoin"}};
    QJsonArray out;
    int id = 1;
    for (const auto& [code, name] : coins) {
        out.append(QJsonObject{{"id", id++},
                               {"currency", QString::fromLatin1(code)},
                               {"collectionName", QString::fromLatin1(name)},
                               {"maxPrecision", 8},
                               {"depositStatus", 1},
                               {"withdrawStatus", 1},
                               {"isDisplay", 1}});
    }
    return out;
}

// Numbered by position like the currencies but independently of them: 12 is eth_btc here and link
// there.
QJsonArray symbolOptions()
{
    const char* const pairs[] = {"btc_usdt", "eth_usdt", "sol_usdt", "xrp_usdt", "bnb_usdt", "doge_usdt",
                                 "ada_usdt", "trx_usdt", "ltc_usdt", "dot_usdt", "link_usdt", "eth_btc",
                                 "sol_btc",  "ton_usdt", "avax_usdt"};
    QJsonArray out;
    int id = 1;
    for (const char* p : pairs)
        out.append(QJsonObject{{"id", id++}, {"symbol", QString::fromLatin1(p)}});
    return out;
}

// Gives the trimmed text, which can well be empty: the caller does the test. A missing field, a
// value of blanks and a value that is not a string, such as a bare number, all come out empty.
QString nonEmpty(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).toString().trimmed();
}

} // namespace

// Each call makes a new state, so installing the routes again starts without pending resets,
// passkeys or challenges.
void installSecurityResetRoutes(SandboxServer& server, const SecurityAccounts& accounts)
{
    auto s = std::make_shared<ResetState>();
    s->server = &server;
    s->accounts = accounts;

    // Works without a login, since the user can be named in the query. An unknown user gets false
    // rather than an error.
    server.addRoute("GET", QStringLiteral("/v1/user/fa/reset/pendingRecordCheck"), [s](const SandboxRequest& r) {
        const auto user = s->userOfQuery(r);
        return SandboxReply::ok(QJsonObject{{"hasPending", user && s->pendingResets.contains(*user)}});
    });

    server.addRoute("GET", QStringLiteral("/v1/user/public/common/spot/currency/options"),
                    [](const SandboxRequest&) { return SandboxReply::ok(currencyOptions()); });
    server.addRoute("GET", QStringLiteral("/v1/user/public/common/spot/symbol/options"),
                    [](const SandboxRequest&) { return SandboxReply::ok(symbolOptions()); });

    server.addRoute("POST", QStringLiteral("/v1/user/fa/reset/resetGoogle"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // A missing or non-numeric type reads as 0 and is refused with the other values.
        const int biz = body.value(QStringLiteral("faBizType")).toInt();
        if (biz != 33 && biz != 43)
            return SandboxReply::fail(1001, QStringLiteral("Invalid parameter: faBizType"));
        if (nonEmpty(body, "applyReason").isEmpty() || nonEmpty(body, "kycName").isEmpty()
            || nonEmpty(body, "kycIdNumber").isEmpty())
            return SandboxReply::fail(1001, QStringLiteral("Please complete the required information."));
        // The hashes are optional: without the field the array is empty and the loop is skipped.
        // Once given, a single blank or non-string entry refuses the whole application.
        const QJsonArray hashes = body.value(QStringLiteral("depositHashValues")).toArray();
        for (const QJsonValue& h : hashes) {
            if (h.toString().trimmed().isEmpty())
                return SandboxReply::fail(1001, QStringLiteral("Invalid parameter: depositHashValues"));
        }
        // Asked for after the form checks, so an incomplete form is turned down before the
        // verification result is touched. The result also tells whose account this is, which is
        // why the pending check has to follow it.
        const auto user = s->accounts.takeResult(body.value(QStringLiteral("faResultId")).toString());
        if (!user)
            return SandboxReply::verificationExpired();
        if (s->pendingResets.contains(*user))
            return SandboxReply::fail(2010, QStringLiteral("A reset of this account is already under review."));
        s->pendingResets.insert(*user);
        // The answers are personal data: only the fact of the application is logged.
        s->log(QStringLiteral("authenticator reset of user %1 submitted for review").arg(*user));
        return SandboxReply::ok(QJsonObject{{"recordId", QStringLiteral("reset-%1").arg(++s->serial)}});
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/webauthn/register/begin"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const QString userName = r.json().toObject().value(QStringLiteral("userName")).toString();
        const QString challenge = QStringLiteral("reg-challenge-%1").arg(++s->serial);
        // Replaces a challenge from an earlier begin, so a user has at most one registration in
        // progress.
        s->challenges.insert(*user, challenge);
        QJsonArray exclude;
        // The browser passes these ids to the authenticator, which then declines to register a
        // credential it already holds for this account.
        for (const QJsonValue& p : s->passkeys.value(*user))
            exclude.append(QJsonObject{{"type", "public-key"}, {"id", p.toObject().value("credentialId")}});
        return SandboxReply::ok(QJsonObject{
            {"challenge", challenge},
            {"rp", QJsonObject{{"name", "Ravu sandbox"}, {"id", "127.0.0.1"}}},
            {"user", QJsonObject{{"id", QStringLiteral("u%1").arg(*user)}, {"name", userName}, {"displayName", userName}}},
            {"pubKeyCredParams", QJsonArray{QJsonObject{{"type", "public-key"}, {"alg", -7}},
                                            QJsonObject{{"type", "public-key"}, {"alg", -257}}}},
            {"timeout", 60000},
            {"excludeCredentials", exclude}});
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/webauthn/register/finish"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const QJsonObject body = r.json().toObject();
        // The credential arrives as JSON text inside a JSON string, hence the second parse. Text
        // that does not parse gives an empty object, so its id is empty and the request fails with
        // 1009 below.
        const QJsonObject credential =
            QJsonDocument::fromJson(body.value(QStringLiteral("credential")).toString().toUtf8()).object();
        const QString id = credential.value(QStringLiteral("id")).toString();
        if (id.isEmpty() || !s->challenges.contains(*user))
            return SandboxReply::fail(1009, QStringLiteral("Passkey registration failed"));
        // Used up once the checks have passed: a repeated finish needs a new begin, while a
        // request refused for its empty id leaves the challenge in place for another try.
        s->challenges.remove(*user);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A reference into the hash, created empty for a user's first passkey, so the append
        // changes the stored list. The size is read before the append, which makes the first name
        // "Passkey 1".
        QJsonArray& list = s->passkeys[*user];
        list.append(QJsonObject{{"id", s->nextPasskeyId++},
                                {"username", body.value(QStringLiteral("userName")).toString()},
                                {"deviceId", "sandbox-device"},
                                {"userId", *user},
                                {"displayName", QStringLiteral("Passkey %1").arg(list.size() + 1)},
                                {"credentialId", id},
                                {"handle", QStringLiteral("u%1").arg(*user)},
                                {"publicKey", "sandbox-public-key"},
                                {"createTime", now},
                                {"updateTime", now}});
        s->accounts.update(*user, QJsonObject{{"passkey", true}});
        s->log(QStringLiteral("passkey added for user %1").arg(*user));
        return SandboxReply::ok(QJsonObject{{"success", true}});
    });

    server.addRoute("GET", QStringLiteral("/v1/uaa/webauthn/register/list"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        // value() gives an empty array for a user without passkeys and adds no entry to the hash.
        return SandboxReply::ok(s->passkeys.value(*user));
    });

    server.addRoute("DELETE", QStringLiteral("/v1/uaa/webauthn/register/delete"), [s](const SandboxRequest& r) {
        const auto user = s->accounts.userOf(r);
        if (!user)
            return SandboxReply::logInFirst();
        const qint64 id = r.query.queryItemValue(QStringLiteral("id")).toLongLong();
        // The search stays within the caller's own list, so the id of another user's passkey ends
        // in 1010 like an unknown one.
        QJsonArray& list = s->passkeys[*user];
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).toObject().value(QStringLiteral("id")).toInteger() == id) {
                list.removeAt(i);
                // Written after the removal, so the flag turns false with the last passkey and
                // stays true while others remain.
                s->accounts.update(*user, QJsonObject{{"passkey", !list.isEmpty()}});
                s->log(QStringLiteral("passkey %1 of user %2 deleted").arg(id).arg(*user));
                return SandboxReply::ok(QJsonObject{{"deleted", true}});
            }
        }
        return SandboxReply::fail(1010, QStringLiteral("The passkey does not exist."));
    });
}
