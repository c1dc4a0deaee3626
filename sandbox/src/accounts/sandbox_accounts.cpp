/*
 * Serves the sandbox's account routes from memory: sign-in, codes, sessions, sign-up, password
 * reset, profile and balances. The handlers share one AccountsState per server, built by
 * installAccountRoutes. A sign-in first gets a Check from loginByFaBeforeCheck or getFaCheckItem,
 * doSendCode issues its codes, getFaResult trades the proven check for a single-use result id, and
 * a loginBy2Fa route trades that id for a session token. From then on sessionUser maps the
 * Authorization header to an account. The sandbox... functions reach the same state through a weak
 * pointer kept per server, while the security, KYC, card, chat and withdrawal routes receive
 * callbacks over it.
 */
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/kyc/sandbox_kyc.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card.h"
#include "sandbox/src/accounts/sandbox_country_flags.h"

#include "sandbox/src/sandbox_json.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/chat/sandbox_chat.h"
#include "sandbox/src/security/sandbox_security.h"
#include "sandbox/src/withdraw/sandbox_withdraw.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

using namespace sandbox_accounts;

namespace {

// ---- the sandbox's password key -----------------------------------------------------------------

struct KeyPair
{
    // Null when key generation failed. decryptPassword then returns nothing, so each route that
    // needs a password refuses it.
    EVP_PKEY* key = nullptr;
    QString publicBody; // base64 SubjectPublicKeyInfo without PEM framing
};

// Made once per process: 2048-bit generation is slow enough to notice in every test's reset.
const KeyPair& keyPair()
{
    // The lambda runs once, on the first call, and later calls return the same pair.
    // installAccountRoutes makes that first call, so no password request has to wait for the
    // generation. As the pair is shared, a public key handed out before the routes are installed
    // again still matches afterwards.
    static const KeyPair pair = [] {
        KeyPair p;
        p.key = EVP_RSA_gen(2048);
        if (!p.key)
            return p;
        // The memory BIO collects the PEM text, which is then stripped down to its base64 body.
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, p.key);
        char* data = nullptr;
        const long len = BIO_get_mem_data(bio, &data);
        // data points into the BIO's own buffer and has no terminating zero, so the length must be
        // passed and the copy made before BIO_free.
        QString pem = QString::fromLatin1(data, static_cast<int>(len));
        BIO_free(bio);
        pem.remove(QStringLiteral("-----BEGIN PUBLIC KEY-----"));
        pem.remove(QStringLiteral("-----END PUBLIC KEY-----"));
        // PEM breaks the base64 into lines of 64 characters; dropping the breaks leaves one
        // unbroken string.
        pem.remove(QLatin1Char('\n'));
        p.publicBody = pem.trimmed();
        return p;
    }();
    return pair;
}

// Handed out with the public key and expected back as passwdId beside every encrypted password.
// Sign-in, sign-up, password reset and access.decrypt refuse any other id, even when the text
// itself would decrypt.
const QString kPasswdId = QStringLiteral("sandbox-pk-1");

/// The password the app encrypted; nothing when it does not decrypt.
std::optional<QString> decryptPassword(const QString& base64)
{
    const KeyPair& pair = keyPair();
    // Qt's default decoding skips characters outside the base64 alphabet, so bad input shows up as
    // an empty array here or as a failed decryption below.
    const QByteArray cipher = QByteArray::fromBase64(base64.toLatin1());
    if (!pair.key || cipher.isEmpty())
        return std::nullopt;
    // From here on there is no early return: failures fall through with out still empty, so that
    // the context is freed at the single exit.
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(pair.key, nullptr);
    if (!ctx)
        return std::nullopt;
    std::optional<QString> out;
    size_t outLen = 0;
    // Decryption takes two calls. With a null output buffer the first only reports the largest
    // possible size in outLen, 256 bytes for this 2048-bit key; the second writes the text and
    // sets outLen to its real length.
    if (EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0
        && EVP_PKEY_decrypt(ctx, nullptr, &outLen, reinterpret_cast<const unsigned char*>(cipher.constData()),
                            static_cast<size_t>(cipher.size()))
               > 0) {
        QByteArray plain(static_cast<int>(outLen), '\0');
        if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &outLen,
                             reinterpret_cast<const unsigned char*>(cipher.constData()),
                             static_cast<size_t>(cipher.size()))
            > 0) {
            // Cuts the buffer to the real length: a password of 10 bytes shrinks it from 256 to
            // 10. Without this the trailing zero bytes would stay in the string and no comparison
            // would match.
            plain.truncate(static_cast<int>(outLen));
            out = QString::fromUtf8(plain);
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return out;
}

// ---- state --------------------------------------------------------------------------------------

struct Balance
{
    // Upper case here; the balances route sends it in lower case.
    QString currency;
    int currencyId;
    // Amounts are decimal strings and go to the client unchanged, so no digits are lost to
    // floating point.
    QString available;
    QString frozen;
    // Worth of the whole holding, frozen part included: the demo's USDT row has 12500.55 available
    // and 250 frozen, which gives 12750.55. The total route adds up this field alone.
    QString usdtValue;
};

// An account has an e-mail, a mobile or both. Where a single name is shown, the e-mail wins and
// the mobile stands in when there is none.
struct Account
{
    qint64 userId = 0;
    QString email;
    QString mobile;
    QString countryCode;
    // Compared exactly, case included, with what decryptPassword returns.
    QString password;
    // Adds item 2 to the account's checks, except when the check is for an authenticator reset.
    bool authenticator = false;
    bool passkey = false;
    QList<Balance> balances;
    // The profile the user centre edits, kept per account; each change spends one of the year's.
    std::optional<QString> nickName;
    // Empty until the head-img route stores an address.
    QString headImg;
    // Starts at 3 and drops by one for each accepted change; at 0 the nick-name route answers
    // 1102. imgTimes works the same way for the picture, with 1105.
    int nickTimes = 3;
    int imgTimes = 3;
    bool signedUp = false; ///< made by a sign-up, so it starts with nothing
};

// A verification under way: whose it is, what it is for and which proofs it wants. It stays after
// a wrong code, so the same id can be tried again, and goes once getFaResult has accepted all its
// items.
struct Check
{
    qint64 userId = 0;
    // Copied into resultBiz when the check succeeds, which lets a later step insist on a proof
    // made for its own purpose.
    int bizType = 0;
    QList<int> items; // 0 e-mail, 1 SMS, 2 authenticator, 3 passkey
};

// Stored under its access token. The refresh token sits in the value, so the refresh route has to
// scan the sessions for it, and removing a session ends both tokens together.
struct Session
{
    qint64 userId = 0;
    QString refreshToken;
};

// Owned by the shared pointers that the route handlers capture. statesByServer holds it weakly and
// the callbacks for other modules hold a plain pointer, so neither keeps it alive.
struct AccountsState
{
    // Not owned; used for writing notes to the server's log.
    SandboxServer* server = nullptr;
    // Accounts are stored by value, so an append or removeIf can move them. A pointer from byName
    // or byId must not be kept across a change to this list.
    QList<Account> accounts;
    QHash<QString, Check> checks;       // faCheckId
    // An id is taken out when it is used, so it works once.
    QHash<QString, qint64> results;     // faResultId -> user (sign-in and reset)
    // Consulted together with results. The lookups default to -1, so an id without an entry here
    // fails the match for any real business number.
    QHash<QString, int> resultBiz;      // faResultId -> the business of the check it proves
    // A new code for the same channel and address replaces the old one. Codes stay after use,
    // which is why check-code and then reg can accept the same one.
    QHash<QString, QString> sentCodes;  // "<channel>:<address>" -> last code sent
    QHash<QString, Session> sessions;   // access token
    // Taken with a post-increment: the demo account gets 10000000001 and the first sign-up
    // 10000000002.
    qint64 nextUserId = 10000000001; // 11 digits, as the app's UID rule wants
    // Empty until installSecurityRoutes returns at the end of installAccountRoutes, so it has to
    // be tested before it is called.
    std::function<bool(qint64, const QString&)> authenticatorCode; // real one-time codes, from the security routes
    // One counter for all prefixes, so a check and its result may be fa-check-1 and fa-result-2.
    int serial = 0;

    QString nextId(const char* prefix) { return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(++serial); }

    // Finds an account by e-mail, ignoring case, or by the exact mobile number, after trimming the
    // name. Empty fields are skipped; otherwise an empty name would match every account that has
    // no mobile. The pointer leads into accounts and lasts until that list changes.
    Account* byName(const QString& name)
    {
        const QString n = name.trimmed();
        for (Account& a : accounts) {
            if ((!a.email.isEmpty() && a.email.compare(n, Qt::CaseInsensitive) == 0) || (!a.mobile.isEmpty() && a.mobile == n))
                return &a;
        }
        return nullptr;
    }
    // Returns null once the account has been closed, which can happen while checks and results for
    // it are still stored.
    Account* byId(qint64 id)
    {
        for (Account& a : accounts) {
            if (a.userId == id)
                return &a;
        }
        return nullptr;
    }
    /// The check checkId names, while it and its account are both still there.
    const Check* liveCheck(const QString& checkId)
    {
        // Testing the account as well covers one closed while its check was pending. Callers may
        // therefore use byId(check->userId) without a null test. The pointer leads into the hash,
        // so it must not be read after the check is removed.
        const auto it = checks.constFind(checkId);
        return it != checks.constEnd() && byId(it->userId) ? &*it : nullptr;
    }
    void log(const QString& line) const
    {
        if (server)
            server->note(QStringLiteral("[accounts] ") + line);
    }
};

// Shared by doSendCode and getFaResult for a check id that is unknown, already used or whose
// account is gone.
SandboxReply checkExpired()
{
    return SandboxReply::fail(2002, QStringLiteral("The verification has expired, please start again."));
}

QString mask(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    // An @ in first place leaves nothing before it to shorten, so such text goes through the phone
    // number rule instead.
    if (at > 0)
        return address.left(qMin(2, at)) + QStringLiteral("***") + address.mid(at);
    if (address.size() > 4)
        return address.left(3) + QStringLiteral("****") + address.right(2);
    return address;
}

// Accepts the fixed code for any address, or else the last code sent. The channel and address must
// be spelled as sendCode stored them, case included, because together they form the key.
bool codeOk(const AccountsState& s, const QString& channel, const QString& address, const QString& code)
{
    if (code == kFixedCode)
        return true;
    const QString sent = s.sentCodes.value(channel + QLatin1Char(':') + address);
    // The empty test matters when no code was sent: the lookup then yields an empty string, which
    // would equal an empty code.
    return !sent.isEmpty() && sent == code;
}

// The user part of the sign-in answer. The id goes out twice, as a number in userId and as text in
// userCode.
QJsonObject userVo(const Account& a)
{
    return {{"userId", a.userId},           {"userName", a.email.isEmpty() ? a.mobile : a.email},
            {"userCode", QString::number(a.userId)}, {"lastAuthTime", 0},
            {"source", "APP"},             {"device", "desktop"},
            {"regCountryId", 3},           {"kycAuthCountryId", QJsonValue()},
            {"accountId", a.userId + 1},   {"accountLevel", 1}};
}

// Opens a new session and builds the sign-in answer. Sessions the account already has are left
// alone, so it can be signed in several times at once.
QJsonObject issueToken(AccountsState& s, const Account& a)
{
    // The user id makes the token readable in logs; lookups use the whole string. The second part
    // is a random 64-bit number in hexadecimal.
    const QString access = QStringLiteral("sbx-at-%1-%2").arg(a.userId).arg(QRandomGenerator::global()->generate64(), 0, 16);
    const QString refresh = QStringLiteral("sbx-rt-%1-%2").arg(a.userId).arg(QRandomGenerator::global()->generate64(), 0, 16);
    s.sessions.insert(access, Session{a.userId, refresh});
    s.log(QStringLiteral("session issued for user %1").arg(a.userId));
    return {{"accessToken", access}, {"refreshToken", refresh}, {"userVO", userVo(a)}, {"loginStatus", 1}, {"mfaId", QJsonValue()}};
}

// Resolves a request to its account, or null when the token is unknown or the account has been
// closed. Handlers answer null with logInAgain, apart from getFaCheckItem, which then tries an
// earlier check.
Account* sessionUser(AccountsState& s, const SandboxRequest& r)
{
    QString token = QString::fromUtf8(r.header("Authorization")).trimmed();
    // The prefix is optional and its case is ignored; 7 is the length of "Bearer " with its space.
    if (token.startsWith(QStringLiteral("Bearer "), Qt::CaseInsensitive))
        token = token.mid(7).trimmed();
    const auto it = s.sessions.constFind(token);
    return it == s.sessions.constEnd() ? nullptr : s.byId(it->userId);
}

// Stores a new Check and describes it to the client. The demo account, with e-mail, mobile and
// authenticator, gets items 0 and 2 for business 0, items 0, 1 and 2 for business 13, and items 0
// and 1 for business 33. The SMS item is otherwise used when there is no e-mail.
QJsonObject checkItemResp(AccountsState& s, const Account& a, int bizType, bool usePasskey = false)
{
    Check check;
    check.userId = a.userId;
    check.bizType = bizType;
    // A check answered with a passkey assertion needs nothing else.
    const bool gaReset = bizType == 33 || bizType == 43;
    // Asking for a passkey that the account does not have falls back to the codes below.
    if (usePasskey && a.passkey) {
        check.items.append(3);
    } else {
        if (!a.email.isEmpty())
            check.items.append(0);
        // An authenticator reset (33, 43 signed out) is proven with both the e-mail and the SMS codes.
        if (!a.mobile.isEmpty() && (a.email.isEmpty() || bizType == 13 || gaReset))
            check.items.append(1);
        // Left out of an authenticator reset, since its user is there because the authenticator
        // cannot be used.
        if (a.authenticator && !gaReset)
            check.items.append(2);
    }
    // The id is what the client sends back to doSendCode and getFaResult; the items themselves are
    // read from the stored check, not from the request.
    const QString id = s.nextId("fa-check");
    s.checks.insert(id, check);
    QJsonArray items;
    for (int kind : check.items)
        items.append(QJsonObject{{"validateItemType", kind}, {"priority", kind}, {"msgType", QJsonValue()}});
    // Addresses leave here masked, so the client cannot name the full one when it asks for a code.
    // doSendCode therefore finds it through faCheckId.
    return {{"faResultId", QJsonValue()},
            {"faCheckId", id},
            {"mobile", a.mobile.isEmpty() ? QString() : mask(a.mobile)},
            {"email", a.email.isEmpty() ? QString() : mask(a.email)},
            {"accountName", a.email.isEmpty() ? a.mobile : a.email},
            {"countryCode", a.countryCode},
            {"passkeyEnable", a.passkey},
            {"faLastEnable", false},
            {"isAnswer", 0},
            {"faItems", items},
            {"params", QJsonObject{{"passkeyEnable", a.passkey}}}};
}

QString sendCode(AccountsState& s, const QString& channel, const QString& address, const QString& codeType)
{
    // The upper bound is exclusive, so the range is 100000 to 999999 and the code has six digits
    // without padding.
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(100000, 1000000));
    s.sentCodes.insert(channel + QLatin1Char(':') + address, code);
    // The code goes to the log only: it is the sandbox's stand-in for an e-mail or SMS.
    s.log(QStringLiteral("verification code %1 for %2 %3 (codeType %4); %5 is always accepted")
              .arg(code, channel, address, codeType, kFixedCode));
    return code;
}

/// The back end's answer for a name no account has; the app shows the catalogue's text of the code.
SandboxReply accountNotFound()
{
    return SandboxReply::fail(1008, QStringLiteral("uaa_1008"), QJsonObject{{"code", "USER_ADMIN_1022"}});
}


// The account that exists from the start. It has both addresses and an authenticator, so its
// sign-in asks for an e-mail code and an authenticator code.
Account demoAccount(qint64 id)
{
    Account a;
    a.userId = id;
    a.email = kDemoEmail;
    a.mobile = kDemoMobile;
    a.countryCode = kDemoCountryCode;
    a.password = kDemoPassword;
    a.authenticator = true;
    // In field order: currency, id, available, frozen, value in USDT.
    a.balances = {{"USDT", 1, "12500.55", "250", "12750.55"},
                  {"BTC", 2, "0.84521", "0.01", "55410.20"},
                  {"ETH", 3, "6.2481", "0", "21120.36"},
                  {"SOL", 4, "120.5", "4.5", "17654.10"},
                  {"XRP", 5, "3400", "0", "2006.00"}};
    return a;
}

} // namespace

namespace {
/// The account state of each server, for the other areas' per-user books.
QHash<const SandboxServer*, std::weak_ptr<AccountsState>>& statesByServer()
{
    // Weak pointers let a state go when its server's routes go, and lock() then returns null.
    // Installing on the same server again, or on a new one at the same address, replaces the
    // entry.
    static QHash<const SandboxServer*, std::weak_ptr<AccountsState>> states;
    return states;
}
} // namespace

// Empty when the server has no account routes, the token is unknown or the account is closed.
std::optional<qint64> sandboxSessionUserId(SandboxServer& server, const SandboxRequest& request)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    if (!s)
        return std::nullopt;
    const Account* a = sessionUser(*s, request);
    return a ? std::optional<qint64>(a->userId) : std::nullopt;
}

// Wraps a handler so that it runs only for a signed-in user and receives that user's id. The
// lookup happens on each request, so a revoked token stops working at once. The server is captured
// by reference and must outlive the returned handler.
SandboxHandler sandboxSignedIn(SandboxServer& server,
                               std::function<SandboxReply(const SandboxRequest& request, qint64 userId)> handler)
{
    return [&server, handler = std::move(handler)](const SandboxRequest& r) {
        const auto id = sandboxSessionUserId(server, r);
        return id ? handler(r, *id) : SandboxReply::logInAgain();
    };
}

// For callers that hold the bare access token rather than a request. Nothing is trimmed and no
// "Bearer " prefix is removed, so the text must be exactly the stored token.
std::optional<qint64> sandboxTokenUserId(SandboxServer& server, const QString& token)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    if (!s)
        return std::nullopt;
    const auto it = s->sessions.constFind(token);
    if (it == s->sessions.constEnd() || !s->byId(it->userId))
        return std::nullopt;
    return it->userId;
}

// False for the demo account and its transfer partner, which are created without the signedUp
// flag, and for an unknown user.
bool sandboxIsSignedUpUser(SandboxServer& server, qint64 userId)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    const Account* a = s ? s->byId(userId) : nullptr;
    return a && a->signedUp;
}

// Goes by whoever holds the demo e-mail now, not by a fixed id, so the answer changes if that
// address is changed through access.update.
bool sandboxIsDemoUser(SandboxServer& server, qint64 userId)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    const Account* demo = s ? s->byName(kDemoEmail) : nullptr;
    return demo && demo->userId == userId;
}

// Spends a result id for one given business and returns its user. A mismatch returns nothing and
// leaves the id in place, so the step it was made for can still use it.
std::optional<qint64> sandboxTakeFaResult(SandboxServer& server, const QString& id, int bizType)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    if (!s || id.isEmpty() || !s->results.contains(id) || s->resultBiz.value(id, -1) != bizType)
        return std::nullopt;
    s->resultBiz.remove(id);
    return s->results.take(id);
}

QString sandboxUserNickName(SandboxServer& server, qint64 userId)
{
    const std::shared_ptr<AccountsState> s = statesByServer().value(&server).lock();
    const Account* a = s ? s->byId(userId) : nullptr;
    if (!a)
        return {};
    return a->nickName.value_or(a->email.isEmpty() ? a->mobile : a->email.section('@', 0, 0));
}

// Builds the state with its two starting accounts, adds this module's routes, then hands callbacks
// over the state to the other modules. The order of that last part matters: one module supplies a
// value to another, and the withdrawal routes go in last.
void installAccountRoutes(SandboxServer& server)
{
    auto s = std::make_shared<AccountsState>();
    s->server = &server;
    // From here on the sandbox... functions above can find this state by its server.
    statesByServer().insert(&server, s);
    s->accounts.append(demoAccount(s->nextUserId++));
    {
        // The receiver of the demo account's internal transfers, outside the numbering of sign-ups.
        Account receiver;
        // A fixed id, so nextUserId is not advanced for this account.
        receiver.userId = kFriendUserId;
        receiver.email = kFriendEmail;
        receiver.mobile = QStringLiteral("13800000999");
        receiver.countryCode = QStringLiteral("86");
        receiver.password = kFriendPassword;
        receiver.balances = {{"USDT", 1, "0", "0", "0"}};
        s->accounts.append(receiver);
    }
    (void)keyPair();

    server.addRoute("POST", QStringLiteral("/v1/uaa/authorize/passwd/publicKey"), [](const SandboxRequest&) {
        // The key body is empty if generation failed; the reply still succeeds.
        return SandboxReply::ok(QJsonObject{{"publicKey", keyPair().publicBody}, {"passwdId", kPasswdId}});
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/authorize/v2/loginByFaBeforeCheck"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        Account* a = s->byName(body.value(QStringLiteral("userName")).toString());
        const std::optional<QString> password = decryptPassword(body.value(QStringLiteral("loginPwd")).toString());
        // One answer covers an unknown name, a wrong key id, text that does not decrypt and a
        // wrong password, so the client cannot tell them apart. The null tests come before the
        // comparison because it dereferences both.
        if (body.value(QStringLiteral("passwdId")).toString() != kPasswdId || !password || !a || a->password != *password)
            return SandboxReply::fail(1004, QStringLiteral("Incorrect account or password."));
        // The password alone opens no session; it yields a check that getFaResult must still
        // accept.
        return SandboxReply::ok(checkItemResp(*s, *a, 0));
    });

    server.addRoute("GET", QStringLiteral("/v1/user/fa/getFaCheckItem"), [s](const SandboxRequest& r) {
        // A missing or non-numeric value becomes 0, the business that the sign-in check uses.
        const int biz = r.query.queryItemValue(QStringLiteral("faBizType")).toInt();
        // A named account (sign-in, password reset) is that account, whoever is signed in; the
        // signed-in user's own checks name nobody.
        const QString name = r.query.queryItemValue(QStringLiteral("userName"), QUrl::FullyDecoded).trimmed();
        if (!name.isEmpty()) {
            Account* named = s->byName(name);
            if (!named)
                return accountNotFound();
            const bool usePasskey = r.query.queryItemValue(QStringLiteral("usePasskey")) == QLatin1String("true");
            return SandboxReply::ok(checkItemResp(*s, *named, biz, usePasskey));
        }
        // Tried in order: the named account above, then the session's, then that of an earlier
        // check.
        Account* a = sessionUser(*s, r);
        if (!a) {
            // Signed out without a name (an authenticator reset from the sign-in step): the account
            // of the check that led there.
            const auto earlier = s->checks.constFind(r.query.queryItemValue(QStringLiteral("faCheckId")));
            // The earlier check is only read here, so it stays valid beside the new one.
            if (earlier != s->checks.constEnd())
                a = s->byId(earlier->userId);
        }
        if (!a)
            return SandboxReply::fail(1005, QStringLiteral("The account does not exist."));
        return SandboxReply::ok(checkItemResp(*s, *a, biz));
    });

    server.addRoute("POST", QStringLiteral("/v1/user/msg/doSendCode"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const QString codeType = r.query.queryItemValue(QStringLiteral("codeType"));
        // When msgType is missing it counts as 2 and the code goes by e-mail; 0 alone selects SMS.
        // The channel words must be the ones codeOk is called with, or the stored code is not
        // found.
        const int msgType = body.value(QStringLiteral("msgType")).toInt(2);
        const QString channel = msgType == 0 ? QStringLiteral("sms") : QStringLiteral("email");
        QString address = body.value(QStringLiteral("receiveAddress")).toString();
        QString countryCode = body.value(QStringLiteral("countryCode")).toString();
        const QString checkId = body.value(QStringLiteral("faCheckId")).toString();
        // Without a check id, as in a sign-up, the code goes to the address in the request.
        if (!checkId.isEmpty()) {
            const Check* check = s->liveCheck(checkId);
            if (!check)
                return checkExpired();
            const Account* a = s->byId(check->userId);
            // A code for a new address being bound goes to that address; the others to the account's.
            const bool toNewAddress = !address.trimmed().isEmpty()
                                      && (codeType == QLatin1String("USER_2004") || codeType == QLatin1String("USER_2006"));
            if (!toNewAddress) {
                // Replaces whatever address was sent, so the code is stored under the very address
                // that getFaResult looks up.
                address = msgType == 0 ? a->mobile : a->email;
                countryCode = a->countryCode;
            }
        }
        // Also catches a check whose account lacks the address asked for, such as an SMS for an
        // account without a mobile.
        if (address.trimmed().isEmpty())
            return SandboxReply::fail(2003, QStringLiteral("Please enter your email/phone number"));
        // For this code type a registered address is refused before any code is made. The reg
        // route tests again, since the account may be created in between.
        if (codeType == QStringLiteral("101") && s->byName(address))
            return SandboxReply::fail(1006, QStringLiteral("This account is already registered."));
        sendCode(*s, channel, address, codeType);
        return SandboxReply::ok(QJsonObject{{"countryCode", countryCode}, {"receiveAddress", mask(address)}});
    });

    // Takes all the proofs of a check in one request. The first that fails ends it with nothing
    // stored or removed, so the client can send the whole set again under the same check id.
    server.addRoute("GET", QStringLiteral("/v1/user/fa/getFaResult"), [s](const SandboxRequest& r) {
        const QString checkId = r.query.queryItemValue(QStringLiteral("faCheckId"));
        const Check* check = s->liveCheck(checkId);
        if (!check)
            return checkExpired();
        const Account* a = s->byId(check->userId);
        for (int kind : check->items) {
            if (kind == 3) {
                // The sandbox checks no signature: an assertion naming a credential stands for one.
                const QJsonObject assertion = QJsonDocument::fromJson(
                    r.query.queryItemValue(QStringLiteral("credential"), QUrl::FullyDecoded).toUtf8()).object();
                // Text that is not a JSON object parses to an empty one, so a missing, malformed
                // or id-less credential ends here.
                if (assertion.value(QStringLiteral("id")).toString().isEmpty())
                    return SandboxReply::fail(2005, QStringLiteral("Passkey verification failed"));
                continue;
            }
            // Each kind has its own query parameter; one that is absent gives an empty code, which
            // fails below.
            const char* key = kind == 0 ? "emailCode" : kind == 1 ? "mobileCode" : "googleCode";
            const QString code = r.query.queryItemValue(QLatin1String(key));
            // Authenticator codes go to the security routes' checker, if it is set. The others go
            // to codeOk with the account's own address, the same key doSendCode used.
            const bool ok = kind == 2 ? (code == kFixedCode || (s->authenticatorCode && s->authenticatorCode(a->userId, code)))
                                      : codeOk(*s, kind == 0 ? QStringLiteral("email") : QStringLiteral("sms"),
                                               kind == 0 ? a->email : a->mobile, code);
            if (!ok)
                return SandboxReply::wrongCode();
        }
        // Result and business are stored under one id before the check goes. The removal has to
        // come last: check points into the hash and its bizType is still needed. With the check
        // gone, one set of proofs gives one result.
        const QString resultId = s->nextId("fa-result");
        s->results.insert(resultId, a->userId);
        s->resultBiz.insert(resultId, check->bizType);
        s->checks.remove(checkId);
        return SandboxReply::ok(QJsonObject{{"faResultId", resultId}});
    });

    server.addRoute("GET", QStringLiteral("/v1/uaa/authorize/loginBy2Fa/*"), [s](const SandboxRequest& r) {
        const QString resultId = r.pathArgs.value(0);
        if (!s->results.contains(resultId))
            return SandboxReply::verificationExpired();
        // The id is spent before the account is looked up, so a second call with it gets
        // verificationExpired whatever happens below.
        const qint64 userId = s->results.take(resultId);
        const Account* a = s->byId(userId);
        if (!a)
            return SandboxReply::fail(1005, QStringLiteral("The account does not exist."));
        return SandboxReply::ok(issueToken(*s, *a));
    });

    // The same exchange as loginBy2Fa, with the result id in the JSON body instead of the path.
    server.addRoute("POST", QStringLiteral("/v1/uaa/authorize/loginBy2FaNew"), [s](const SandboxRequest& r) {
        const QString resultId = r.json().toObject().value(QStringLiteral("faResultId")).toString();
        if (!s->results.contains(resultId))
            return SandboxReply::verificationExpired();
        const Account* a = s->byId(s->results.take(resultId));
        if (!a)
            return SandboxReply::fail(1005, QStringLiteral("The account does not exist."));
        return SandboxReply::ok(issueToken(*s, *a));
    });

    server.addRoute("GET", QStringLiteral("/v1/user/getUserInfo"), [s](const SandboxRequest& r) {
        const Account* a = sessionUser(*s, r);
        if (!a)
            return SandboxReply::logInAgain();
        // The nickname follows the same fallback as sandboxUserNickName, so a change to one
        // belongs in the other too.
        return SandboxReply::ok(QJsonObject{{"userId", a->userId},
                                            {"userIdStr", QString::number(a->userId)},
                                            {"accountId", a->userId + 1},
                                            {"userName", a->email.isEmpty() ? a->mobile : a->email},
                                            {"nickName", a->nickName.value_or(a->email.isEmpty() ? a->mobile : a->email.section('@', 0, 0))},
                                            {"email", a->email},
                                            {"mobile", a->mobile},
                                            {"countryCode", a->countryCode},
                                            {"headImg", a->headImg},
                                            {"userVipLevel", 1},
                                            {"userVipLevelName", "VIP1"},
                                            {"nickTimesRemaining", a->nickTimes},
                                            {"imgTimesRemaining", a->imgTimes},
                                            {"kycStatus", 0},
                                            {"googleAuth", a->authenticator ? 1 : 0}});
    });

    // The user centre's profile edits and notification settings.
    server.addRoute("PUT", QStringLiteral("/v1/user/nick-name"), [s](const SandboxRequest& r) {
        Account* a = sessionUser(*s, r);
        if (!a)
            return SandboxReply::logInAgain();
        const QJsonValue nick = r.json().toObject().value(QStringLiteral("nickName"));
        // Up to 20 UTF-16 units pass, so a character outside the basic plane, such as most emoji,
        // counts as two. A missing key is not a string and fails here as well.
        if (!nick.isString() || nick.toString().isEmpty() || nick.toString().size() > 20 || nick.toString().contains('\n'))
            return SandboxReply::fail(1101, QStringLiteral("Nickname format is invalid."));
        if (a->nickTimes <= 0)
            return SandboxReply::fail(1102, QStringLiteral("No nickname changes left this year."));
        // Matches anywhere in the name and in any case, so "SuperAdmin" is refused.
        if (nick.toString().contains(QStringLiteral("admin"), Qt::CaseInsensitive))
            return SandboxReply::fail(1103, QStringLiteral("This nickname is not allowed."));
        a->nickName = nick.toString();
        // Counted after all the tests, so a refused name costs nothing.
        --a->nickTimes;
        return SandboxReply::ok();
    });
    server.addRoute("PUT", QStringLiteral("/v1/user/head-img"), [s](const SandboxRequest& r) {
        Account* a = sessionUser(*s, r);
        if (!a)
            return SandboxReply::logInAgain();
        const QJsonValue img = r.json().toObject().value(QStringLiteral("headImg"));
        // The prefix covers both http and https addresses.
        if (!img.isString() || !img.toString().startsWith(QStringLiteral("http")))
            return SandboxReply::fail(1104, QStringLiteral("The picture address is invalid."));
        if (a->imgTimes <= 0)
            return SandboxReply::fail(1105, QStringLiteral("No avatar changes left this year."));
        a->headImg = img.toString();
        --a->imgTimes;
        return SandboxReply::ok();
    });
    // The notice settings and notice language are the chat module's (installChatRoutes below).

    server.addRoute("GET", QStringLiteral("/v1/uaa/authorize/token/revoke"), [s](const SandboxRequest& r) {
        // Reads the header as sessionUser does, but needs no live session: an unknown token still
        // gets a successful reply, with false as its data.
        QString token = QString::fromUtf8(r.header("Authorization")).trimmed();
        if (token.startsWith(QStringLiteral("Bearer "), Qt::CaseInsensitive))
            token = token.mid(7).trimmed();
        const bool known = s->sessions.remove(token) > 0;
        return SandboxReply::ok(QJsonValue(known));
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/authorize/token/refresh"), [s](const SandboxRequest& r) {
        const QString refresh = r.json().toObject().value(QStringLiteral("refreshToken")).toString();
        // Sessions are keyed by access token, so finding a refresh token means going through them.
        for (auto it = s->sessions.begin(); it != s->sessions.end(); ++it) {
            if (!refresh.isEmpty() && it->refreshToken == refresh) {
                const Account* a = s->byId(it->userId);
                // The old session ends before the new one is issued, so both old tokens stop
                // working. The account is looked up first because the iterator is no longer valid
                // after erase; each path below leaves the loop without using it again.
                s->sessions.erase(it);
                if (!a)
                    break;
                return SandboxReply::ok(issueToken(*s, *a));
            }
        }
        return SandboxReply::logInAgain();
    });

    server.addRoute("GET", QStringLiteral("/v1/user/country/countryInfos"), [&server](const SandboxRequest&) {
        // Read on each request, so an edited fixture takes effect without a restart.
        QFile f(server.fixturesDir() + QStringLiteral("/accounts/countries.json"));
        if (!f.open(QIODevice::ReadOnly))
            return SandboxReply::fail(500, QStringLiteral("sandbox: countries fixture missing"), {}, 500);
        return SandboxReply::ok(withSandboxFlags(server, QJsonDocument::fromJson(f.readAll()).object()));
    });
    installCountryFlagRoutes(server);

    server.addRoute("GET", QStringLiteral("/v1/user/country/checkCountryIpIsIntercept"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"ip", "127.0.0.1"}, {"countryId", 3}, {"isIntercept", false}});
    });

    server.addRoute("GET", QStringLiteral("/v1/user/checkRecommendCode/*"), [](const SandboxRequest& r) {
        // The code is put in upper case first, so "demo88" counts as known.
        static const QStringList known = {QStringLiteral("RAVU01"), QStringLiteral("DEMO88")};
        return SandboxReply::ok(QJsonValue(known.contains(r.pathArgs.value(0).toUpper())));
    });

    server.addRoute("POST", QStringLiteral("/v1/user/check-code"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const QString name = body.value(QStringLiteral("userName")).toString();
        const QString code = body.value(QStringLiteral("dynamicCode")).toString();
        // The request does not say how the code was sent, so it may match under either channel.
        if (!codeOk(*s, QStringLiteral("email"), name, code) && !codeOk(*s, QStringLiteral("sms"), name, code))
            return SandboxReply::wrongCode();
        return SandboxReply::ok(QJsonValue(true));
    });

    server.addRoute("POST", QStringLiteral("/v1/user/reg"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const QString name = body.value(QStringLiteral("userName")).toString().trimmed();
        const QString code = body.value(QStringLiteral("dynamicCode")).toString();
        if (name.isEmpty())
            return SandboxReply::fail(2003, QStringLiteral("Please enter your email/phone number"));
        // Tests run from name to code to password, and nothing is stored until all have passed.
        if (s->byName(name))
            return SandboxReply::fail(1006, QStringLiteral("This account is already registered."));
        if (!codeOk(*s, QStringLiteral("email"), name, code) && !codeOk(*s, QStringLiteral("sms"), name, code))
            return SandboxReply::wrongCode();
        const std::optional<QString> password = decryptPassword(body.value(QStringLiteral("loginPwd")).toString());
        if (body.value(QStringLiteral("passwdId")).toString() != kPasswdId || !password || password->size() < 8)
            return SandboxReply::fail(1007, QStringLiteral("Password format error, at least 8 characters, must contain 1 uppercase letter and 1 number"));
        Account a;
        // Taken after the last test, so refused sign-ups use up no ids.
        a.userId = s->nextUserId++;
        // An @ decides which field the name fills; the other stays empty and byName skips it.
        if (name.contains(QLatin1Char('@'))) {
            a.email = name;
        } else {
            a.mobile = name;
            a.countryCode = body.value(QStringLiteral("countryCode")).toString();
        }
        a.password = *password;
        a.balances = {{"USDT", 1, "0", "0", "0"}};
        a.signedUp = true;
        s->accounts.append(a);
        s->log(QStringLiteral("account %1 registered as user %2").arg(name).arg(a.userId));
        // A new account is signed in straight away, without a check. The reference to the stored
        // copy is used before the list can change again.
        return SandboxReply::ok(issueToken(*s, s->accounts.last()));
    });

    server.addRoute("PUT", QStringLiteral("/v1/user/fa/item/do/forget/pswd"), [s](const SandboxRequest& r) {
        // The typed account only, never the signed-in one. Text that is no address is left to the
        // client's own format check, which runs on this answer.
        static const QRegularExpression address(QStringLiteral("^([^@\\s]+@[^@\\s]+\\.[^@\\s]+|\\d{4,15})$"));
        // This body is form-encoded, not JSON, so it is parsed as a query string.
        const QUrlQuery form(QString::fromUtf8(r.body));
        const QString name = form.queryItemValue(QStringLiteral("userName"), QUrl::FullyDecoded).trimmed();
        // "12345" counts as a number and must belong to an account, while "foo" fits neither form
        // and is accepted.
        if (address.match(name).hasMatch() && !s->byName(name))
            return accountNotFound();
        return SandboxReply::ok(QJsonObject{{"accepted", true}});
    });

    server.addRoute("PUT", QStringLiteral("/v1/user/fa/item/resetPasswd"), [s](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const QString resultId = body.value(QStringLiteral("faResultId")).toString();
        if (!s->results.contains(resultId))
            return SandboxReply::verificationExpired();
        // Tested before the result is taken below, so a refused password leaves the id usable for
        // another try.
        const std::optional<QString> password = decryptPassword(body.value(QStringLiteral("newLoginPwd")).toString());
        if (body.value(QStringLiteral("passwdId")).toString() != kPasswdId || !password || password->size() < 8)
            return SandboxReply::fail(1007, QStringLiteral("Password format error, at least 8 characters, must contain 1 uppercase letter and 1 number"));
        Account* a = s->byId(s->results.take(resultId));
        if (!a)
            return SandboxReply::fail(1005, QStringLiteral("The account does not exist."));
        a->password = *password;
        // Ends all the user's sessions, so every device has to sign in with the new password.
        // erase returns the next iterator, so the loop advances only when it keeps an entry.
        for (auto it = s->sessions.begin(); it != s->sessions.end();)
            it = it->userId == a->userId ? s->sessions.erase(it) : std::next(it);
        s->log(QStringLiteral("password of user %1 reset").arg(a->userId));
        return SandboxReply::ok(QJsonObject{{"reset", true}});
    });


    server.addRoute("POST", QStringLiteral("/v1/app/public/captcha/validate"), [s](const SandboxRequest& r) {
        const QJsonObject data =
            QJsonDocument::fromJson(r.query.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded).toUtf8()).object();
        const QString output = data.value(QStringLiteral("captcha_output")).toString();
        // kRejectedCaptchaOutput gives callers a way to get a failed captcha on demand. A failure
        // is still a successful reply, with passed set to false.
        if (output.isEmpty() || output == kRejectedCaptchaOutput || data.value(QStringLiteral("lot_number")).toString().isEmpty())
            return SandboxReply::ok(QJsonObject{{"passed", false}});
        return SandboxReply::ok(QJsonObject{{"passed", true}, {"certificate", s->nextId("captcha-cert")}});
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/authorize/third-login"), [s](const SandboxRequest& r) {
        // Identity tokens of the sandbox are "<provider>:<e-mail>"; real providers never reach here.
        const QString idToken = r.json().toObject().value(QStringLiteral("idToken")).toString();
        // Everything after the first colon. A token without a colon gives an empty string and is
        // refused below.
        const QString email = idToken.section(QLatin1Char(':'), 1);
        if (email.isEmpty())
            return SandboxReply::fail(1008, QStringLiteral("The sign-in could not be verified."));
        if (const Account* a = s->byName(email))
            return SandboxReply::ok(issueToken(*s, *a));
        // No account is created for an unknown e-mail; the client gets the address back in base64
        // together with the step to continue with.
        return SandboxReply::ok(QJsonObject{{"oauthStep", 1}, {"email", QString::fromLatin1(email.toUtf8().toBase64())}});
    });

    server.addRoute("POST", QStringLiteral("/v1/uaa/webauthn/login/begin"), [s](const SandboxRequest& r) {
        const Account* a = s->byName(r.json().toObject().value(QStringLiteral("userName")).toString());
        // An unknown name and an account without a passkey get different codes, 1008 and 1007.
        if (!a)
            return SandboxReply::fail(1008, QStringLiteral("uaa_1008"));
        if (!a->passkey)
            return SandboxReply::fail(1007, QStringLiteral("uaa_1007"));
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions",
                                             QJsonObject{{"challenge", s->nextId("challenge")}, {"rpId", "127.0.0.1"}}}});
    });

    server.addRoute("POST", QStringLiteral("/v1/invest/account/open"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonValue(true));
    });
    server.addRoute("POST", QStringLiteral("/v1/track/public/adjust/device/register"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonValue(true));
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/balance/balances"), [s](const SandboxRequest& r) {
        const Account* a = sessionUser(*s, r);
        if (!a)
            return SandboxReply::logInAgain();
        QJsonArray assets;
        for (const Balance& b : a->balances)
            assets.append(QJsonObject{{"currency", b.currency.toLower()}, {"currencyId", b.currencyId},
                                      {"availableAmount", b.available}, {"frozenAmount", b.frozen},
                                      {"estimatedUsdtAmount", b.usdtValue}});
        return SandboxReply::ok(QJsonObject{{"assets", assets}});
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/balance/balance/total"), [s](const SandboxRequest& r) {
        const Account* a = sessionUser(*s, r);
        if (!a)
            return SandboxReply::logInAgain();
        // Sums as doubles and rounds to two decimals on output. The demo account gives 12750.55 +
        // 55410.20 + 21120.36 + 17654.10 + 2006.00 = 108941.21.
        double total = 0;
        for (const Balance& b : a->balances)
            total += b.usdtValue.toDouble();
        return SandboxReply::ok(QJsonObject{{"totalUsdtAmount", QString::number(total, 'f', 2)}});
    });

    // For `scripts/run --demo`: a fresh session of the demo account, without the two-step check.
    server.addRoute("GET", QStringLiteral("/sandbox/demo/session"), [s](const SandboxRequest&) {
        Account* a = s->byName(kDemoEmail);
        // Reached when the account was closed or its e-mail changed through the security
        // callbacks.
        if (!a)
            return SandboxReply::fail(1005, QStringLiteral("The demo account is gone."));
        return SandboxReply::ok(issueToken(*s, *a));
    });

    // For tests and local runs: a fresh account, as a completed sign-up leaves it, with its session.
    server.addRoute("GET", QStringLiteral("/sandbox/signup/session"), [s](const SandboxRequest&) {
        Account a;
        a.userId = s->nextUserId++;
        // Built from the new id, so repeated calls make distinct accounts. With no mobile or
        // authenticator, their checks ask for an e-mail code alone.
        a.email = QStringLiteral("new%1@ravu.test").arg(a.userId);
        a.password = QStringLiteral("Newuser123");
        a.balances = {{"USDT", 1, "0", "0", "0"}};
        a.signedUp = true;
        s->accounts.append(a);
        s->log(QStringLiteral("account %1 registered as user %2").arg(a.email).arg(a.userId));
        return SandboxReply::ok(issueToken(*s, s->accounts.last()));
    });

    // The security centre's routes, over these accounts.
    // The security routes keep these; a plain pointer, so the two states never keep each other alive.
    SecurityAccounts access;
    access.userOf = [s = s.get()](const SandboxRequest& r) -> std::optional<qint64> {
        const Account* a = sessionUser(*s, r);
        return a ? std::optional<qint64>(a->userId) : std::nullopt;
    };
    // Spends a result whatever business it was made for; takeResultFor below also demands the
    // matching one.
    access.takeResult = [s = s.get()](const QString& id) -> std::optional<qint64> {
        if (id.isEmpty() || !s->results.contains(id))
            return std::nullopt;
        s->resultBiz.remove(id);
        return s->results.take(id);
    };
    // The same rule as sandboxTakeFaResult: a mismatch leaves the result in place.
    access.takeResultFor = [s = s.get()](const QString& id, int bizType) -> std::optional<qint64> {
        if (id.isEmpty() || !s->results.contains(id) || s->resultBiz.value(id, -1) != bizType)
            return std::nullopt;
        s->resultBiz.remove(id);
        return s->results.take(id);
    };
    // An unknown user gives an empty object, in which every flag reads as false and every address
    // as empty.
    access.items = [s = s.get()](qint64 id) {
        const Account* a = s->byId(id);
        if (!a)
            return QJsonObject();
        return QJsonObject{{"email", a->email}, {"mobile", a->mobile}, {"countryCode", a->countryCode},
                           {"authenticator", a->authenticator}, {"passkey", a->passkey}};
    };
    // Writes only the keys present in changes, so {"passkey": false} touches nothing else. An
    // address given as an empty string is stored as such, which removes it from the account.
    access.update = [s = s.get()](qint64 id, const QJsonObject& changes) {
        Account* a = s->byId(id);
        if (!a)
            return;
        if (changes.contains(QLatin1String("email")))
            a->email = changes.value(QLatin1String("email")).toString();
        if (changes.contains(QLatin1String("mobile")))
            a->mobile = changes.value(QLatin1String("mobile")).toString();
        if (changes.contains(QLatin1String("countryCode")))
            a->countryCode = changes.value(QLatin1String("countryCode")).toString();
        if (changes.contains(QLatin1String("authenticator")))
            a->authenticator = changes.value(QLatin1String("authenticator")).toBool();
        if (changes.contains(QLatin1String("passkey")))
            a->passkey = changes.value(QLatin1String("passkey")).toBool();
    };
    access.decrypt = [](const QString& encrypted, const QString& passwdId) -> std::optional<QString> {
        if (passwdId != kPasswdId)
            return std::nullopt;
        return decryptPassword(encrypted);
    };
    access.passwordIs = [s = s.get()](qint64 id, const QString& password) {
        const Account* a = s->byId(id);
        return a && a->password == password;
    };
    // Changes the password alone; sessions go on until signOutEverywhere is called.
    access.setPassword = [s = s.get()](qint64 id, const QString& password) {
        if (Account* a = s->byId(id))
            a->password = password;
    };
    access.signOutEverywhere = [s = s.get()](qint64 id) {
        for (auto it = s->sessions.begin(); it != s->sessions.end();)
            it = it->userId == id ? s->sessions.erase(it) : std::next(it);
    };
    access.codeOk = [s = s.get()](const QString& channel, const QString& address, const QString& code) {
        return codeOk(*s, channel, address, code);
    };
    // Removes the sessions, then the account. Checks still pending for the user stop counting
    // because liveCheck looks the account up. Removal can shift the list, so Account pointers held
    // by a caller are no longer valid.
    access.closeAccount = [s = s.get()](qint64 id) {
        for (auto it = s->sessions.begin(); it != s->sessions.end();)
            it = it->userId == id ? s->sessions.erase(it) : std::next(it);
        s->accounts.removeIf([id](const Account& a) { return a.userId == id; });
    };
    // Finds a user by full address first, then by the masked form the client was shown, such as
    // "al***@mail.test". If several accounts share a mask, the earliest in the list is returned.
    access.findUser = [s = s.get()](const QString& name) -> std::optional<qint64> {
        if (name.isEmpty())
            return std::nullopt;
        if (const Account* a = s->byName(name))
            return a->userId;
        for (const Account& a : s->accounts) {
            if ((!a.email.isEmpty() && mask(a.email) == name) || (!a.mobile.isEmpty() && mask(a.mobile) == name))
                return a.userId;
        }
        return std::nullopt;
    };
    KycAccounts kyc;
    // Copied rather than moved, as access is still needed by the modules below.
    kyc.userOf = access.userOf;
    kyc.isDemo = [s = s.get()](qint64 id) {
        const Account* a = s->byId(id);
        return a && a->email == kDemoEmail;
    };
    RavuCardAccounts card;
    card.userOf = access.userOf;
    // Must be copied before kyc is moved into installKycRoutes.
    card.isDemo = kyc.isDemo;
    card.takeResultFor = access.takeResultFor;
    // The KYC routes go in before the card routes because their return value fills a field the
    // card routes are given.
    card.basicKycStatus = installKycRoutes(server, std::move(kyc));
    installRavuCardRoutes(server, std::move(card));
    installChatRoutes(server, access);
    // The next line moves access away, so the withdrawal routes need a copy made now.
    const SecurityAccounts withdrawAccess = access;
    // Returns the checker for one-time codes. From here on getFaResult accepts real authenticator
    // codes as well as the fixed one.
    s->authenticatorCode = installSecurityRoutes(server, std::move(access));
    // After the security routes: the withdrawal's risk lock replaces theirs.
    installWithdrawRoutes(server, withdrawAccess);
}
