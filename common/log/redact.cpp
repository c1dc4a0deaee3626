#include "common/log/redact.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Whole field names, lower case. Verification codes are the e-mail, SMS, authenticator and dynamic
// codes the two-factor and sign-in requests carry.
const QSet<QString>& secretNames()
{
    static const QSet<QString> names = {
        QStringLiteral("authorization"),
        QStringLiteral("accesstoken"),
        QStringLiteral("access_token"),
        QStringLiteral("refreshtoken"),
        QStringLiteral("refresh_token"),
        QStringLiteral("authtoken"),
        QStringLiteral("token"),
        QStringLiteral("listenkey"),
        QStringLiteral("privatekey"),
        QStringLiteral("private_key"),
        QStringLiteral("secretkey"),
        QStringLiteral("secret"),
        QStringLiteral("googlesecret"),
        QStringLiteral("googlesecretkey"),
        QStringLiteral("password"),
        QStringLiteral("newpassword"),
        QStringLiteral("oldpassword"),
        QStringLiteral("confirmpassword"),
        QStringLiteral("loginpwd"),
        QStringLiteral("pwd"),
        QStringLiteral("pin"),
        QStringLiteral("oldpin"),
        QStringLiteral("newpin"),
        QStringLiteral("activationcode"),
        QStringLiteral("sign"),
        QStringLiteral("signature"),
        QStringLiteral("usersig"),
        QStringLiteral("passtoken"),
        QStringLiteral("emailcode"),
        QStringLiteral("mobilecode"),
        QStringLiteral("smscode"),
        QStringLiteral("googlecode"),
        QStringLiteral("dynamiccode"),
        QStringLiteral("verifycode"),
        QStringLiteral("verificationcode"),
        QStringLiteral("otp"),
        QStringLiteral("otpcode"),
        QStringLiteral("qrkey"),
        QStringLiteral("fcmtoken"),
        QStringLiteral("pushtoken"),
        QStringLiteral("devicetoken"),
        QStringLiteral("registrationid"),
        QStringLiteral("newloginpwd"),
        QStringLiteral("faresultid"),
        QStringLiteral("faresult"),
        QStringLiteral("puzzlevalidatestring"),
        QStringLiteral("pass_token"),
        QStringLiteral("certificate"),
        QStringLiteral("idtoken"),
        QStringLiteral("credential"),
        QStringLiteral("loginby2fa"),
        QStringLiteral("kycname"),
        QStringLiteral("kycidnumber"),
        // Identity documents of the verification flow: photos, the liveness token, ID numbers.
        QStringLiteral("frontimgbase64"),
        QStringLiteral("livenesstoken"),
        QStringLiteral("cardid"),
        QStringLiteral("idnum"),
        QStringLiteral("ocridnum"),
        QStringLiteral("mobiles"),
        // A remittance payee's identity: the ID number and the mobile number.
        QStringLiteral("idnumber"),
        QStringLiteral("mobile"),
        // Card secrets: the verification value and the full card number.
        QStringLiteral("cvv"),
        QStringLiteral("cardno"),
        QStringLiteral("cardnumber"),
        QStringLiteral("pan"),
        QStringLiteral("payeeaccountno"),
        // A payee's account (an e-wallet's phone or e-mail) and the account a check names (the user's).
        QStringLiteral("accountno"),
        QStringLiteral("accountname"),
        // Who the user is: contact details, names, identity numbers, birthday and address (the
        // profile, the verification and card forms, a remittance payer and the internal withdrawal's
        // recipient, whose "address" is an e-mail or mobile number).
        QStringLiteral("email"),
        QStringLiteral("username"),
        QStringLiteral("phone"),
        QStringLiteral("realname"),
        QStringLiteral("fullname"),
        QStringLiteral("firstname"),
        QStringLiteral("lastname"),
        QStringLiteral("ocrname"),
        QStringLiteral("certnumber"),
        QStringLiteral("birthday"),
        QStringLiteral("birth"),
        QStringLiteral("ocrbirth"),
        QStringLiteral("nationality"),
        QStringLiteral("address"),
        QStringLiteral("postcode"),
        QStringLiteral("fulladdress"),
        QStringLiteral("billaddress"),
        QStringLiteral("ocraddress"),
        // The address lines and post codes of the verification and card forms, and where the card is
        // delivered (the city alone stays, as in a bill address).
        QStringLiteral("line1"),
        QStringLiteral("line2"),
        QStringLiteral("line3"),
        QStringLiteral("postalcode"),
        QStringLiteral("deliveryline1"),
        QStringLiteral("deliveryline2"),
        QStringLiteral("deliveryline3"),
        QStringLiteral("deliverypostalcode"),
        QStringLiteral("idissuancedate"),
        QStringLiteral("idexpirydate"),
        // The e-mail or mobile number a verification code goes to, and a payee's or payer's name.
        QStringLiteral("receiveaddress"),
        QStringLiteral("payeename"),
        QStringLiteral("payeefirstname"),
        QStringLiteral("payeelastname"),
        QStringLiteral("payername"),
        // Pictures and video of the identity documents, the face and the payee's signature.
        QStringLiteral("frontimg"),
        QStringLiteral("frontimgurl"),
        QStringLiteral("backimg"),
        QStringLiteral("cardimg"),
        QStringLiteral("handpic"),
        QStringLiteral("idimageurl"),
        QStringLiteral("faceimage"),
        QStringLiteral("backimage"),
        QStringLiteral("passimage"),
        QStringLiteral("passimageurl"),
        QStringLiteral("faceimageurl"),
        QStringLiteral("backimageurl"),
        QStringLiteral("signatureimage"),
        QStringLiteral("materialurls"),
        QStringLiteral("videourl"),
        // Where the user signs in from: the sign-in history's client address.
        QStringLiteral("clientipaddr"),
        QStringLiteral("ip"),
        // The device's own name, which is often its owner's ("Zo's phone"): a request header.
        QStringLiteral("client-device-name"),
    };
    return names;
}

QString namesAlternation()
{
    QStringList names = secretNames().values();
    // Longer names first, so "refreshtoken" is not cut short by "token" where both could start.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return QStringLiteral("(?:") + names.join(QLatin1Char('|')) + QStringLiteral(")");
}

struct Rule
{
    QRegularExpression pattern;
    QString replacement;
};

QRegularExpression ci(const QString& pattern)
{
    QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

const std::vector<Rule>& rules()
{
    static const std::vector<Rule> all = [] {
        const QString k = namesAlternation();
        std::vector<Rule> out;
        // "key": "value" in plain JSON (the value may hold escaped characters).
        out.push_back({ci(QStringLiteral(R"re("(%1)"(\s*:\s*)"(?:[^"\\]|\\.)*")re").arg(k)),
                       QStringLiteral(R"re("\1"\2"***")re")});
        // The same inside JSON carried as an escaped string: \"key\":\"value\" (any escape depth).
        out.push_back({ci(QStringLiteral(R"re(((?:\\)+)"(%1)\1"(\s*:\s*)\1".*?\1")re").arg(k)),
                       QStringLiteral(R"re(\1"\2\1"\3\1"***\1")re")});
        // A list of texts, such as the picture URLs of a reset request: "key": ["a", "b"].
        out.push_back({ci(QStringLiteral(R"re("(%1)"(\s*:\s*)\[\s*(?:"(?:[^"\\]|\\.)*"\s*(?:,\s*)?)*\])re").arg(k)),
                       QStringLiteral(R"re("\1"\2"***")re")});
        // A number, such as a numeric code: "key": 123456.
        out.push_back({ci(QStringLiteral(R"re(((?:\\)*)"(%1)\1"(\s*:\s*)-?[0-9][0-9.eE+-]*)re").arg(k)),
                       QStringLiteral(R"re(\1"\2\1"\3\1"***\1")re")});
        // Query strings and form bodies: key=value.
        out.push_back({ci(QStringLiteral(R"re((?<![A-Za-z0-9_])(%1)=[^&#\s"'\\<>]*)re").arg(k)),
                       QStringLiteral(R"re(\1=***)re")});
        // Header lines and map dumps: Key: value (up to a quote, separator or line end). A JSON key has a
        // quote between the name and the colon, so it never matches here.
        out.push_back({ci(QStringLiteral(R"re((?<![A-Za-z0-9_])(%1)([ \t]*:[ \t]*)(?!["\\{\[])[^,;}\]\r\n"]+)re").arg(k)),
                       QStringLiteral(R"re(\1\2***)re")});
        // A two-factor result id carried as the last path segment of the token request.
        out.push_back({ci(QStringLiteral(R"re((?<![A-Za-z0-9_])(loginBy2Fa)/[^/?#\s"'\\]+)re")),
                       QStringLiteral(R"re(\1/***)re")});
        // Any bearer credential, wherever it shows.
        out.push_back({ci(QStringLiteral(R"re((?<![A-Za-z0-9_])(bearer)\s+[A-Za-z0-9\-._~+/]+=*)re")),
                       QStringLiteral(R"re(\1 ***)re")});
        return out;
    }();
    return all;
}

// Cheap test that lets most lines skip the rules.
const QRegularExpression& anyName()
{
    // Every rule needs a whole name, so "ping" or "design" do not wake them.
    static const QRegularExpression re =
        ci(QStringLiteral("(?<![A-Za-z0-9_])(?:") + namesAlternation() + QStringLiteral("|bearer)(?![A-Za-z0-9_])"));
    return re;
}

} // namespace

bool isSecretFieldName(const QString& name)
{
    return secretNames().contains(name.trimmed().toLower());
}

namespace {

// The names (and "bearer") as ASCII bytes, for the one-pass word scan below.
struct AsciiNames
{
    std::vector<std::string> owned;
    std::unordered_set<std::string_view> set;
    qsizetype longest = 0;
};

const AsciiNames& asciiNames()
{
    static const AsciiNames names = [] {
        AsciiNames n;
        n.owned.reserve(size_t(secretNames().size()) + 1);
        for (const QString& name : secretNames())
            n.owned.push_back(name.toStdString());
        n.owned.emplace_back("bearer");
        for (const std::string& name : n.owned) {
            n.set.insert(name);
            n.longest = std::max(n.longest, qsizetype(name.size()));
        }
        return n;
    }();
    return names;
}

// Letters outside ASCII that match ASCII letters without regard to case; a line holding one
// takes the slower substring path.
bool foldsToAscii(char16_t c)
{
    return c == 0x017F || c == 0x212A || c == 0x0130 || c == 0x0131;
}

bool isWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Every rule wants the name followed by one of these: a quote or escape (JSON), '=' (queries),
// blanks or ':' (headers), '/' (a path segment) or white space (a bearer credential). Elsewhere,
// as in "sign-in", the name cannot start a secret, and the line skips the rules.
bool mayFollowName(char16_t c)
{
    switch (c) {
    case u'"': case u'\\': case u'=': case u':': case u'/':
    case u' ': case u'\t': case u'\n': case u'\r': case u'\v': case u'\f':
        return true;
    default:
        return false;
    }
}

enum class Scan { none, name, unsure };

// One pass over the line: is any whole word one of the names, whatever its case? This runs on every
// line logged, so it avoids both a search per name and the regular expressions.
Scan scanWords(QStringView text)
{
    const AsciiNames& names = asciiNames();
    char word[64];
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (!isWordChar(c)) {
            if (c >= 0x80 && foldsToAscii(c))
                return Scan::unsure;
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && isWordChar(text[i].unicode()))
            ++i;
        const qsizetype len = i - start;
        if (len > names.longest)
            continue;
        for (qsizetype k = 0; k < len; ++k) {
            const char16_t w = text[start + k].unicode();
            word[k] = char(w >= u'A' && w <= u'Z' ? w + (u'a' - u'A') : w);
        }
        if (names.set.count(std::string_view(word, size_t(len))) && i < n && mayFollowName(text[i].unicode()))
            return Scan::name;
    }
    return Scan::none;
}

bool holdsANameSlow(const QString& text)
{
    if (text.contains(QLatin1String("bearer"), Qt::CaseInsensitive))
        return true;
    for (const QString& name : secretNames()) {
        if (text.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool luhnValid(const QString& digits)
{
    int sum = 0;
    bool twice = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i].unicode() - u'0';
        if (twice && (d *= 2) > 9)
            d -= 9;
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// A payment card number shows as 15 to 19 digits that pass the Luhn check, written together or
// in groups joined by single blanks or dashes. Each such run becomes "***", wherever it stands.
QString maskCardNumbers(const QString& text)
{
    constexpr qsizetype kMinDigits = 15, kMaxDigits = 19;
    qsizetype digitCount = 0;
    for (const QChar c : text)
        digitCount += isDigit(c);
    if (digitCount < kMinDigits)
        return text;
    QString out;
    qsizetype copied = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isDigit(text[i]) || (i > 0 && (isDigit(text[i - 1]) || text[i - 1].isLetter()))) {
            ++i;
            continue;
        }
        // A run: digits with single separators between them.
        QString digits;
        qsizetype end = i;
        qsizetype j = i;
        while (j < n) {
            if (isDigit(text[j])) {
                digits.append(text[j]);
                end = ++j;
            } else if ((text[j] == u' ' || text[j] == u'-') && j + 1 < n && isDigit(text[j + 1]) && end == j) {
                ++j;
            } else {
                break;
            }
        }
        const bool boundary = end >= n || !text[end].isLetterOrNumber();
        if (boundary && digits.size() >= kMinDigits && digits.size() <= kMaxDigits && luhnValid(digits)) {
            out.append(QStringView(text).mid(copied, i - copied));
            out.append(QLatin1String(kRedactedValue));
            copied = end;
        }
        i = end > i ? end : i + 1;
    }
    if (copied == 0)
        return text;
    out.append(QStringView(text).mid(copied));
    return out;
}

} // namespace

QString redactSecrets(const QString& input)
{
    // Most lines hold no name at all, and the first regular expression match compiles the patterns,
    // which would otherwise happen with the first line logged at start.
    if (input.isEmpty())
        return input;
    const QString text = maskCardNumbers(input);
    switch (scanWords(text)) {
    case Scan::none:
        return text;
    case Scan::unsure:
        if (!holdsANameSlow(text) || !anyName().match(text).hasMatch())
            return text;
        break;
    case Scan::name:
        break;
    }
    QString out = text;
    for (const Rule& rule : rules())
        out.replace(rule.pattern, rule.replacement);
    return out;
}

namespace {
bool isTextList(const QJsonValue& v)
{
    if (!v.isArray())
        return false;
    const QJsonArray list = v.toArray();
    return std::all_of(list.begin(), list.end(), [](const QJsonValue& e) { return e.isString(); });
}
} // namespace

QJsonValue redactJson(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject obj = value.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const QJsonValue v = it.value();
            if (isSecretFieldName(it.key()) && (v.isString() || v.isDouble() || isTextList(v)))
                it.value() = QString::fromLatin1(kRedactedValue);
            else
                it.value() = redactJson(v);
        }
        return obj;
    }
    if (value.isArray()) {
        QJsonArray arr = value.toArray();
        for (auto it = arr.begin(); it != arr.end(); ++it)
            *it = redactJson(*it);
        return arr;
    }
    if (value.isString())
        return redactSecrets(value.toString());
    return value;
}

QString redactUrl(const QUrl& url)
{
    return redactSecrets(url.toString());
}

QString webAddressForLog(const QUrl& url)
{
    if (!url.isValid())
        return QStringLiteral("(not an address)");
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString redactHeaderValue(const QString& name, const QString& value)
{
    if (isSecretFieldName(name))
        return QString::fromLatin1(kRedactedValue);
    return redactSecrets(value);
}

bool isSecretAnswerPath(const QString& path)
{
    static const QStringList paths = {QStringLiteral("/v1/user/getGoogleSecret"),
                                      QStringLiteral("/v1/uaa/authorize/token/qrKey"),
                                      QStringLiteral("/v1/public/im/message/user/sig"),
                                      // Other people's names beside their account and card numbers: the payees.
                                      QStringLiteral("/v1/user/payee/list"),
                                      QStringLiteral("/v1/spot/account/visa/remittance/payee-accounts")};
    for (const QString& p : paths) {
        if (path.endsWith(p))
            return true;
    }
    // A card's number, expiry and security code: ".../visa/cards/<card id>/secure".
    static const QRegularExpression cardSecrets(QStringLiteral("/v1/spot/account/visa/cards/[^/]+/secure/?$"));
    // The other card's secrets: the path ends with the card's order number.
    return cardSecrets.match(path).hasMatch() || path.contains(QLatin1String("/qv-card/get-cvv/"));
}

void prepareRedaction()
{
    // Both patterns are function statics: a line logged meanwhile waits for the worker instead of
    // compiling them a second time.
    QThreadPool::globalInstance()->start([] {
        anyName();
        rules();
    });
}
