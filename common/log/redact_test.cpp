/*
 * Fixes which texts lose a value to the mask and which must pass through unchanged. A table of
 * input and expected lines runs through redactSecrets(), each line twice over to show that masking
 * is stable. The later tests cover the helpers for JSON values, headers and URLs, which lean on
 * the same name list, and the request paths whose whole answer is secret. The cases share no state
 * and can run in any order.
 */
#include "common/log/redact.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// One row of the table. The texts are read as UTF-8, which matters for the rows with Chinese text
// and with letters that only fold to ASCII.
struct RedactCase
{
    // Printed when the row fails, since the parameterised test's own name does not tell which case
    // it was.
    const char* what;
    const char* input;
    const char* expected;
};

class RedactTable : public ::testing::TestWithParam<RedactCase>
{
};

// Runs once per row. A row whose input equals its expected text checks that nothing is masked
// needlessly.
TEST_P(RedactTable, ReplacesOnlyTheSecretValues)
{
    const RedactCase& c = GetParam();
    // The second check feeds the expected text back in. A masked JSON member or query item matches
    // its rule again and is rewritten to the same text, while "Bearer ***" no longer matches, as
    // an asterisk is not among the credential's characters.
    EXPECT_EQ(redactSecrets(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.what;
    // Idempotent: a second pass changes nothing.
    EXPECT_EQ(redactSecrets(QString::fromUtf8(c.expected)), QString::fromUtf8(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedactTable,
    ::testing::Values(
        RedactCase{"curl header", R"(-H "Authorization: Bearer eyJhbGciOi.abc-_x" -H "uid: 42")",
                   R"(-H "Authorization: ***" -H "uid: 42")"},
        RedactCase{"header dump", "{authorization: Bearer abc.def, lang: en}", "{authorization: ***, lang: en}"},
        RedactCase{"bare bearer", "token was Bearer abc123== here", "token was Bearer *** here"},
        RedactCase{"top-level JSON", R"({"accessToken":"a1","refreshToken" : "r1","code":0})",
                   R"({"accessToken":"***","refreshToken" : "***","code":0})"},
        RedactCase{"nested JSON", R"({"data":{"user":{"listenKey":"lk","privateKey":"MIIE\"x\"=="}}})",
                   R"({"data":{"user":{"listenKey":"***","privateKey":"***"}}})"},
        RedactCase{"JSON in a JSON string", R"({"responseMsg":"{\"data\":{\"accessToken\":\"a1\",\"x\":1}}"})",
                   R"({"responseMsg":"{\"data\":{\"accessToken\":\"***\",\"x\":1}}"})"},
        RedactCase{"numeric code", R"({"emailCode":123456,"googleCode":"654321","amount":5})",
                   R"({"emailCode":"***","googleCode":"***","amount":5})"},
        RedactCase{"case of keys", R"({"PASSWORD":"p","Sign":"s","mobileCode":"1"})",
                   R"({"PASSWORD":"***","Sign":"***","mobileCode":"***"})"},
        RedactCase{"URL query", "https://h.test/ws?listenKey=lk1&symbol=BTC&sign=abc%3D#f",
                   "https://h.test/ws?listenKey=***&symbol=BTC&sign=***#f"},
        RedactCase{"form body", "loginPwd=p%40ss&userName=bob&dynamicCode=1234&lang=en",
                   "loginPwd=***&userName=***&dynamicCode=***&lang=en"},
        RedactCase{"identity in JSON", R"({"email":"b@x.io","phone":13800138000,"birthday":"1990-01-02","certNumber":"G123","address":"1 Road","cardType":1})",
                   R"({"email":"***","phone":"***","birthday":"***","certNumber":"***","address":"***","cardType":1})"},
        RedactCase{"a card holder's birth date, post code and nationality",
                   R"({"birth":"1991-04-17","billAddress":{"city":"Singapore","postcode":"238801"},"nationality":"SG","id":501})",
                   R"({"birth":"***","billAddress":{"city":"Singapore","postcode":"***"},"nationality":"***","id":501})"},
        RedactCase{"a payee's account and the account a check names",
                   R"({"accountNo":"jo@mail.test","accountName":"demo@x.test","accountType":"EWALLET"})",
                   R"({"accountNo":"***","accountName":"***","accountType":"EWALLET"})"},
        RedactCase{"where a sign-in came from", R"({"clientIpAddr":"203.0.113.7","ip":"198.51.100.2","ipCountry":"SG","loginTime":1})",
                   R"({"clientIpAddr":"***","ip":"***","ipCountry":"SG","loginTime":1})"},
        RedactCase{"document pictures", R"({"frontImg":"https://f/1.png","handPic":"h","faceImage":"fi","signatureImage":"s","status":"OK"})",
                   R"({"frontImg":"***","handPic":"***","faceImage":"***","signatureImage":"***","status":"OK"})"},
        RedactCase{"a list of picture URLs", R"({"materialUrls":["https://f/a.png", "https://f/b\"c.png"],"n":2})",
                   R"({"materialUrls":"***","n":2})"},
        RedactCase{"identity in a query and a header", "GET /kyc?realName=Li%20Si&idNumber=110&page=1 userName: bob, lang: en",
                   "GET /kyc?realName=***&idNumber=***&page=1 userName: ***, lang: en"},
        RedactCase{"letters that match ASCII ones regardless of case", "\u017fecret=abc&\u212Aycname=x",
                   "\u017fecret=***&\u212Aycname=***"},
        RedactCase{"names beside other scripts", "密码token=abc 完成", "密码token=*** 完成"},
        RedactCase{"names inside longer words stay", "my_token=abc&pin2=1&Xsign=2", "my_token=abc&pin2=1&Xsign=2"},
        RedactCase{"a name without a value", "missing TOKEN", "missing TOKEN"},
        RedactCase{"names before other punctuation stay", "no stored sign-in; token.expired (pin)",
                   "no stored sign-in; token.expired (pin)"},
        RedactCase{"blanks before a header's colon", "Token \t: abc, bearer\tx1", "Token \t: ***, bearer ***"},
        RedactCase{"look-alike names stay", R"({"passwdId":"id1","signal":"x","tokenName":"USDT"})",
                   R"({"passwdId":"id1","signal":"x","tokenName":"USDT"})"},
        RedactCase{"objects under a secret name stay", R"({"token":{"name":"USDT"}})", R"({"token":{"name":"USDT"}})"},
        RedactCase{"card secrets", R"({"data":{"cardNo":"x","cvv":"123","expiry":"12/29"}})",
                   R"({"data":{"cardNo":"***","cvv":"***","expiry":"12/29"}})"},
        RedactCase{"full card numbers anywhere", "cards 4111111111111111, 5500 0055 5555 5559 and 4111-1111-1111-1111.",
                   "cards ***, *** and ***."},
        RedactCase{"digit runs that are no card number stay",
                   "ts=1766880000000 id 4111111111111112 x4111111111111111 4111111111111111a",
                   "ts=1766880000000 id 4111111111111112 x4111111111111111 4111111111111111a"},
        RedactCase{"plain text", "GET /v1/spot/market 200 in 35 ms", "GET /v1/spot/market 200 in 35 ms"}));

TEST(Redact, StructuredHelpersShareTheNames)
{
    // Mixes the shapes redactJson() treats differently: plain text, a list of texts, and objects
    // inside an array, one with a number and one with a URL.
    const QJsonObject body{{"nickName", "bob"},
                           {"email", "bob@x.io"},
                           {"materialUrls", QJsonArray{"https://f/a.png"}},
                           {"password", "p"},
                           {"items", QJsonArray{QJsonObject{{"otp", 123}}, QJsonObject{{"url", "https://x/?accessToken=t"}}}}};
    // toObject() gives an empty object for any other kind of value, so the comparisons below would
    // fail if the object were not kept as one.
    const QJsonObject out = redactJson(body).toObject();
    // "nickname" is not in the name list, although "username" and "realname" are.
    EXPECT_EQ(out.value("nickName").toString(), "bob");
    EXPECT_EQ(out.value("email").toString(), "***");
    // The list is replaced as a whole by one text; were it still an array, toString() would give
    // an empty text here.
    EXPECT_EQ(out.value("materialUrls").toString(), "***");
    EXPECT_EQ(out.value("password").toString(), "***");
    // The number 123 comes back as text, so the member changes type as well as value.
    EXPECT_EQ(out.value("items")[0].toObject().value("otp").toString(), "***");
    // "url" is no secret name, so its text goes through redactSecrets(), which masks the query
    // value and leaves the rest readable.
    EXPECT_EQ(out.value("items")[1].toObject().value("url").toString(), "https://x/?accessToken=***");

    // The header's name decides and the whole value goes. By its text alone, "Bearer t" would have
    // kept its first word.
    EXPECT_EQ(redactHeaderValue("Authorization", "Bearer t"), "***");
    EXPECT_EQ(redactHeaderValue("uid", "42"), "42");
    // Nothing in this value looks like a secret, so only the header's name can cause the mask.
    EXPECT_EQ(redactHeaderValue("client-device-name", "Zo's phone"), "***");
    EXPECT_EQ(redactUrl(QUrl("wss://h/private?listenKey=abc")), "wss://h/private?listenKey=***");
    // Blanks around the name and its case are ignored: it is trimmed and lowered to "refreshtoken"
    // before the lookup.
    EXPECT_TRUE(isSecretFieldName(" RefreshToken "));
    // Names are compared whole, so "code" stays readable even though "smscode" and "otpcode" are
    // listed.
    EXPECT_FALSE(isSecretFieldName("code"));
}

// Answers that are secrets or other people's identity as a whole are logged as a mask.
TEST(Redact, WholeAnswersOfSecretAndPayeePathsAreMasked)
{
    // The first three match by the end of the path; the card path needs the pattern, where "VC-1"
    // stands for exactly one segment before "/secure".
    for (const char* path : {"/v1/user/getGoogleSecret", "/v1/user/payee/list", "/v1/spot/account/visa/remittance/payee-accounts",
                             "/v1/spot/account/visa/cards/VC-1/secure"})
        EXPECT_TRUE(isSecretAnswerPath(QString::fromLatin1(path))) << path;
    // Neighbours of the paths above: they share the leading segments but differ in the last, and
    // "cards/bills" has no "/secure" after it.
    for (const char* path : {"/v1/user/payee/add", "/v1/spot/account/visa/remittance/orders", "/v1/spot/account/visa/cards/bills"})
        EXPECT_FALSE(isSecretAnswerPath(QString::fromLatin1(path))) << path;
}

} // namespace
