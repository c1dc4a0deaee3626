// The sign-in records' wire rules and the small input rules of the account forms.
#include "common/log/redact.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/form_sign_in.h"
#include "features/account/controller/phone_merge_controller.h"
#include "features/account/controller/register_controller.h"
#include "features/account/controller/reset_password_controller.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/models/account_data.h"
#include "features/account/models/authorize_models.h"
#include "features/account/models/country_info.h"
#include "features/account/models/fa_models.h"
#include "features/account/models/security_models.h"
#include "features/account/models/spot_public_options.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Blank is not handled alike for all keys. Some are dropped when blank, some only when unset, and
// some are written whatever they hold, so a change to one field must keep to the rule of that
// field.
TEST(AccountRecords, RequestsLeaveOutBlankOptionalKeys)
{
    Login2faReq login;
    login.userName = "a@b.io";
    login.loginPwd = "enc";
    // Two spaces count as blank, so the key is left out just like passwdId, which is not set at
    // all. regChannel is not set either but is written, because the record fills it with "RAVU" by
    // default.
    login.countryCode = "  ";
    // Turned into a plain object for lookups by key, which loses the order. The checks of order
    // further down therefore dump the ordered form directly.
    const QJsonObject l = toQJsonValue(login.toJson()).toObject();
    EXPECT_FALSE(l.contains("countryCode"));
    EXPECT_FALSE(l.contains("version"));
    EXPECT_EQ(l.value("regChannel").toString(), "RAVU");
    EXPECT_FALSE(l.contains("passwdId"));

    RegisterReq reg;
    reg.recommendCode = "   ";
    reg.dbCountryId = 0;
    const QJsonObject r = toQJsonValue(reg.toJson()).toObject();
    EXPECT_FALSE(r.contains("recommendCode"));
    // Zero is a real value here and must be sent. The fallback of -1 keeps a missing key from
    // passing as the expected 0.
    EXPECT_EQ(r.value("dbCountryId").toInt(-1), 0);
    // These keys are present although the test gave them no value: the record writes them
    // unconditionally.
    for (const char* key : {"userName", "dynamicCode", "loginPwd", "passwdId"})
        EXPECT_TRUE(r.contains(key)) << key;

    SendCodeReq send;
    send.codeType = "USER_2001";
    send.faCheckId = "";
    const QJsonObject s = toQJsonValue(send.toJson()).toObject();
    EXPECT_TRUE(s.contains("faCheckId")) << "an empty id is written, only a missing one is left out";
    EXPECT_FALSE(s.contains("receiveAddress"));
    // Not set by the test, so 2 is the default of the record.
    EXPECT_EQ(s.value("msgType").toInt(), 2);

    // The back end reads the bodies in field order.
    login.countryCode = "86";
    // With the two blank fields filled in, the same record now yields its full body, still holding
    // the name and password set at the start.
    login.passwdId = "k1";
    EXPECT_EQ(dumpCompactString(login.toJson()),
              R"({"userName":"a@b.io","loginPwd":"enc","countryCode":"86","regChannel":"RAVU","passwdId":"k1"})");
    // Filled by position, and the expected text lists the keys in the same order. Moving a member
    // without its key, or the other way round, changes the text below.
    reg = RegisterReq{"u", "123456", "enc", "k1", "86", "R1", 7, "A1"};
    EXPECT_EQ(dumpCompactString(reg.toJson()),
              R"({"userName":"u","dynamicCode":"123456","loginPwd":"enc","passwdId":"k1","countryCode":"86",)"
              R"("recommendCode":"R1","dbCountryId":7,"activityCode":"A1"})");
    // The empty faCheckId set above is still in the record and appears as "" between its
    // neighbours, not moved to the end or dropped.
    send.receiveAddress = "a@b.io";
    send.tailNumber = "12";
    EXPECT_EQ(dumpCompactString(send.toJson()),
              R"({"codeType":"USER_2001","receiveAddress":"a@b.io","msgType":2,"faCheckId":"","tailNumber":"12"})");

    User2faVerifyReq fa;
    // The codes are still unset and stay out of the body, while faBizType is written with its
    // default of 0.
    fa.faCheckId = "c1";
    EXPECT_EQ(dumpCompactString(fa.toJson()), R"({"faCheckId":"c1","faBizType":0})");
    // Set but empty is different from unset: all three codes now appear as "". The credential
    // holds JSON text, yet it goes out as a quoted string and not as a nested object.
    fa.emailCode = fa.mobileCode = fa.googleCode = "";
    fa.credential = "{}";
    EXPECT_EQ(dumpCompactString(fa.toJson()),
              R"({"faCheckId":"c1","faBizType":0,"emailCode":"","mobileCode":"","googleCode":"","credential":"{}"})");
}

TEST(AccountRecords, AnswersAreReadAsSent)
{
    // A missing list and an empty list are kept apart in both directions: missing reads as no
    // value and writes no key, while empty reads as a present list and writes the key.
    const FaCheckItemResp without = FaCheckItemResp::fromJson({{"faCheckId", "c"}});
    EXPECT_FALSE(without.faItems.has_value());
    EXPECT_FALSE(without.toJson().contains("faItems"));
    const FaCheckItemResp empty = FaCheckItemResp::fromJson({{"faItems", QJsonArray()}});
    ASSERT_TRUE(empty.faItems.has_value());
    EXPECT_TRUE(empty.toJson().contains("faItems"));
    // A number where text belongs is refused with an exception, whereas a missing field is
    // accepted and becomes null.
    EXPECT_THROW(FaCheckItemResp::fromJson({{"faCheckId", 5}}), FaFormatError);

    // Written back in their listed key order, nulls included, not sorted by name.
    const FaCheckItemResp check = FaCheckItemResp::fromJson(
        {{"isAnswer", 1}, {"faCheckId", "c"}, {"faItems", QJsonArray{QJsonObject{{"msgType", "m"}, {"validateItemType", 2}}}}});
    // The absent fields come out as null at their own places, in the outer record as well as in
    // the nested item, where `priority` was not given. faItems is the exception: as shown above,
    // its key disappears when there is no list.
    EXPECT_EQ(dumpCompactString(check.toJson()),
              R"({"faResultId":null,"faCheckId":"c","mobile":null,"email":null,"accountName":null,"countryCode":null,)"
              R"("passkeyEnable":null,"faLastEnable":null,"isAnswer":1,"params":null,)"
              R"("faItems":[{"validateItemType":2,"priority":null,"msgType":"m"}]})");
    // Three of the seven fields are given, and in another order than the output. The record
    // decides the order, and the fields that were not given are filled with null.
    const UserSecurityLevel level = UserSecurityLevel::fromJson({{"isAuthGoogle", 1}, {"email", "a@b.io"}, {"userId", 9}});
    EXPECT_EQ(dumpCompactString(level.toJson()),
              R"({"userId":9,"level":null,"isAuthEmail":null,"isAuthMobile":null,"mobile":null,"email":"a@b.io","isAuthGoogle":1})");
    EXPECT_EQ(dumpCompactString(UserFaResp::fromJson({{"data", QJsonArray{QJsonObject{{"enable", 1}, {"type", "GA"}}}}}).toJson()),
              R"({"data":[{"type":"GA","bind":null,"enable":1}]})");
    EXPECT_EQ(dumpCompactString(PasskeyModel::fromJson({{"updateTime", 2}, {"displayName", "Phone"}, {"id", 4}}).toJson()),
              R"({"id":4,"username":null,"deviceId":null,"userId":null,"displayName":"Phone","credentialId":null,)"
              R"("handle":null,"publicKey":null,"createTime":null,"updateTime":2})");

    // An empty access token counts as no token, whatever the step says. Both texts become a token
    // record only when the access token has content.
    ThirdLoginResp third = ThirdLoginResp::fromJson({{"accessToken", ""}, {"oauthStep", 2}});
    EXPECT_FALSE(third.toAuthorizeToken().has_value());
    third = ThirdLoginResp::fromJson({{"accessToken", "a"}, {"refreshToken", "r"}, {"oauthStep", 2}});
    ASSERT_TRUE(third.toAuthorizeToken().has_value());
    EXPECT_EQ(third.toAuthorizeToken()->accessToken(), QString("a"));

    // A missing flag reads as false, so an answer that names just the address does not count as an
    // interception.
    EXPECT_FALSE(IpInterceptResp::fromJson({{"ip", "1.2.3.4"}}).isIntercept);

    // The list mixes forms on purpose: 1 is kept and "2" is parsed, while "x" and null are skipped
    // instead of becoming 0. tagIndex is not sent; it is the first letter of nameEn in the case it
    // was written, so "china" gives "c" and "Chad" gives "C" in the next test.
    const CountryInfo country = CountryInfo::fromJson(
        {{"countryId", 86}, {"code", "86"}, {"nameEn", "china"}, {"providerIdType", QJsonArray{1, "2", "x", QJsonValue()}}});
    EXPECT_EQ(country.providerIdType, (QList<qint64>{1, 2}));
    EXPECT_EQ(country.tagIndex, "c");
    // Writing and reading back must give an equal record, which holds only if the filtered list
    // and the derived tagIndex survive the trip.
    EXPECT_EQ(CountryInfo::fromJson(country.toJsonObject()), country);
}

// The answers' writers keep the keys in field order (an ordered writer, not a sorted object).
TEST(AccountRecords, AnswersAreWrittenInFieldOrder)
{
    const CountryInfo country = CountryInfo::fromJson({{"nameEn", "Chad"}, {"id", 1}, {"isKyc", 0}, {"providerIdType", QJsonArray{3}}});
    // No countryList is given. Its key is then left out altogether, whereas the equally absent
    // ipCountryCode is written as null.
    RegisterCountryResp countries = RegisterCountryResp::fromJson({{"defaultCountryId", 2}, {"ipCountryId", 1}});
    const QByteArray countryText =
        R"({"id":1,"countryId":null,"name":null,"des":null,"code":null,"shortName":null,"nationalFlagIcon":null,)"
        R"("nameEn":"Chad","providerCode":null,"providerIdType":[3],"isKyc":0,"tagIndex":"C"})";
    // Each case gives a few fields and expects the full text. The provider answer shows two kinds
    // of absence side by side: showMobiles comes out as an empty list, mobiles as null.
    const struct { const char* name; OrderedJson written; QByteArray text; } cases[] = {
        {"public key", PublicKey::fromJson({{"passwdId", "p"}, {"publicKey", "k"}}).toJson(), R"({"publicKey":"k","passwdId":"p"})"},
        {"code sent", SendCodeResp::fromJson({{"receiveAddress", "a@x.io"}}).toJson(), R"({"countryCode":null,"receiveAddress":"a@x.io"})"},
        {"captcha", ApplyCaptchaResp::fromJson({{"sdkKey", "s"}, {"enabled", true}}).toJson(), R"({"enabled":true,"code":null,"sdkKey":"s"})"},
        {"ip check", IpInterceptResp::fromJson({{"isIntercept", true}, {"ip", "1.2.3.4"}, {"countryId", 7}}).toJson(),
         R"({"ip":"1.2.3.4","countryId":7,"isIntercept":true})"},
        {"provider", ThirdLoginResp::fromJson({{"email", "ZQ=="}, {"oauthStep", 1}, {"accessToken", "a"}}).toJson(),
         R"({"accessToken":"a","refreshToken":null,"loginStatus":null,"mfaId":null,"oauthStep":1,"showMobiles":[],)"
         R"("mobiles":null,"email":"ZQ=="})"},
        {"country", country.toJson(), countryText},
        {"country list without a list", countries.toJson(), R"({"ipCountryId":1,"ipCountryCode":null,"defaultCountryId":2})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dumpCompact(c.written), c.text) << c.name;
    // The same answer now gets a list, which adds the key at the end. The country's own text is
    // inserted unchanged into the expected one, so the nested record must keep its field order as
    // well.
    countries.countryList = QList<CountryInfo>{country};
    EXPECT_EQ(dumpCompact(countries.toJson()),
              R"({"ipCountryId":1,"ipCountryCode":null,"defaultCountryId":2,"countryList":[)" + countryText + "]}");
}

TEST(AccountRecords, SecurityItemsAndRiskAnswersAreReadLeniently)
{
    // The values arrive in loose forms: the text "1" and the floating-point 1.0 must both be read
    // as the integer 1.
    QList<FaUserItem> items = FaUserItem::listFromApiMap(
        {{"list", QJsonArray{QJsonObject{{"type", "GA"}, {"bind", "1"}, {"enable", 1.0}}}}});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().type, "GA");
    EXPECT_EQ(items.first().bind, 1);
    EXPECT_EQ(items.first().enable, 1);
    // Without a "list" key, a map that has a type is itself taken as the single item, and its
    // missing `bind` reads as 0. An empty map, checked below, gives no item at all instead of a
    // blank one.
    items = FaUserItem::listFromApiMap({{"type", "MOBILE"}});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().bind, 0);
    EXPECT_TRUE(FaUserItem::listFromApiMap({}).isEmpty());

    // The hours may come as text: "48" is read as 48. The next answer shows that the fields may
    // also sit one level down, under "data", and that missing hours fall back to 24.
    auto reason = RiskRepository::riskReasonOf({{"banned", true}, {"bannedHours", "48"}});
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->banned);
    EXPECT_EQ(reason->bannedHours, 48);
    reason = RiskRepository::riskReasonOf({{"data", QJsonObject{{"banned", "true"}}}});
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->banned) << "only the boolean true counts";
    EXPECT_EQ(reason->bannedHours, 24);
    // An entry that is not an object is skipped: of the text and the object in this list, one rule
    // remains.
    EXPECT_EQ(RiskRepository::riskRulesOf({{"data", QJsonArray{"text", QJsonObject{{"ruleType", "GA"}}}}}).size(), 1);
    // The fraction is cut off towards zero, so -2.7 gives -2, where rounding or a floor would give
    // -3.
    EXPECT_EQ(faLenientInt(QJsonValue(-2.7)), -2);
}

// The text is the type's name, a dot and the value's own spelling, with its capitals unchanged. A
// number without a name, such as 0, gives an empty string instead of a made-up name.
TEST(AccountRecords, NameTextsOfTheBusinessTypesAndLevels)
{
    const std::pair<QString, QString> cases[] = {
        {faBizTypeName(FaBizType::BIND_GOOGLE), "FaBizType.BIND_GOOGLE"},
        {faBizTypeName(FaBizType::CLOSE_USER), "FaBizType.CLOSE_USER"},
        {faBizTypeName(FaBizType::visaOutboundTransfer), "FaBizType.visaOutboundTransfer"},
        {faBizTypeName(static_cast<FaBizType>(0)), ""},
        {doubleAuthLevelName(DoubleAuthLevel::middle), "DoubleAuthLevel.middle"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name, expected);
}

TEST(AccountRecords, CountryListPreselectsTheFirstMatchInListOrder)
{
    // Both countries qualify: 7 by address and 5 as the default. The list order decides, so "A"
    // with id 5 wins, even though the address points to "B". With either id in the list
    // preselected() has a value, which the unchecked access below relies on.
    const RegisterCountryResp resp = RegisterCountryResp::fromJson(
        {{"ipCountryId", 7}, {"defaultCountryId", 5},
         {"countryList", QJsonArray{QJsonObject{{"countryId", 5}, {"name", "A"}}, QJsonObject{{"countryId", 7}, {"name", "B"}}}}});
    EXPECT_EQ(resp.preselected()->name, QString("A"));
}

TEST(AccountRecords, ResidenceSelectorNamesTheCountry)
{
    struct Case
    {
        QJsonObject country;
        QString label;
    };
    // The local name wins over the English one, and the English one steps in only when `name` is
    // missing. An empty name is still a name and gives an empty label; the placeholder "--"
    // appears when neither is there.
    const QList<Case> cases{
        {{{"countryId", 1}, {"name", "Singapore"}, {"nameEn", "SG"}}, "Singapore"},
        {{{"countryId", 2}, {"nameEn", "Germany"}}, "Germany"},
        {{{"countryId", 3}, {"name", ""}, {"nameEn", "France"}}, ""},
        {{{"countryId", 4}}, "--"},
    };
    RegisterCountryController none;
    EXPECT_EQ(none.selectedCountryLabel(), "--") << "nothing selected";
    for (const Case& c : cases) {
        RegisterCountryController controller;
        controller.setSelectedCountry(CountryInfo::fromJson(c.country));
        EXPECT_EQ(controller.selectedCountryLabel(), c.label) << c.country.value("countryId").toInt();
    }
}

struct SuggestionCase
{
    const char* typed;
    QStringList expected;
    bool shown;
};

TEST(AccountForms, EmailCompletions)
{
    // The part after the "@" filters the domains by their beginning, so "bob@o" leaves just
    // outlook.com. With nothing after the "@", or no "@" at all, the full list comes in its fixed
    // order. An unknown beginning such as "zz" gives an empty, hidden list.
    const SuggestionCase cases[] = {
        {"bob", {"bob@gmail.com", "bob@outlook.com", "bob@qq.com", "bob@163.com", "bob@icloud.com", "bob@yahoo.co.jp"}, true},
        {"bob@", {"bob@gmail.com", "bob@outlook.com", "bob@qq.com", "bob@163.com", "bob@icloud.com", "bob@yahoo.co.jp"}, true},
        {"bob@o", {"bob@outlook.com"}, true},
        {"bob@qq.com", {"bob@qq.com"}, false},
        {"bob@zz", {}, false},
    };
    for (const SuggestionCase& c : cases) {
        const account_flow::EmailSuggestions s = account_flow::emailSuggestions(c.typed);
        EXPECT_EQ(s.list, c.expected) << c.typed;
        EXPECT_EQ(s.show, c.shown) << c.typed;
    }
}

TEST(AccountForms, AccountChecksInOrder)
{
    // The order of the checks shows in the short inputs. Empty text is caught first; "12" is then
    // turned down for either type; "123" gets as far as the phone format and "bob@" as far as the
    // e-mail format. An empty key means that the account is accepted.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "email", "placeholder_input_username"},
        {"12", "mobile", "invalid_phone_email"},
        {"12", "email", "invalid_phone_email"},
        {"123", "mobile", "error_message_mobile_format"},
        {"13800000000", "mobile", ""},
        {"bob@", "email", "error_message_email_format"},
        {"bob@x.io", "email", ""},
    };
    for (const auto& [text, type, key] : cases)
        EXPECT_EQ(account_flow::accountErrorKey(text, type), QString(key)) << text;

    // This check gets no type and has to judge by the text: digits are taken for a phone number,
    // text with an "@" for an e-mail address, and "bob" is neither. Fifteen digits pass and
    // sixteen do not.
    const std::pair<const char*, const char*> reset[] = {
        {"", "placeholder_input_username"},  {"7", "invalid_phone_email"},
        {"123", "error_message_mobile_format"}, {"123456789012345", ""},
        {"1234567890123456", "error_message_mobile_format"}, {"bob@x", "error_message_email_format"},
        {"bob", "invalid_phone_email"},      {"bob@x.io", ""},
    };
    for (const auto& [text, key] : reset)
        EXPECT_EQ(ResetPasswordController::validateInput(text), QString(key)) << text;
}

TEST(AccountForms, PasswordStrengthRules)
{
    // Both rules are needed for a valid password, and each flag is reported on its own. Eight
    // characters pass the length rule, while 4 and 21 fail it in either direction even though the
    // capital is there. A space inside the text does no harm.
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        // text, hasValidLength, hasUppercase, isValid
        {"Abcdefg1", true, true, true},
        {"abcdefg1", true, false, false},
        {"Ab1x", false, true, false},
        {"Abcdefghij1234567890x", false, true, false},
        {"Abc defg1", true, true, true},
    };
    for (const auto& [text, length, upper, valid] : cases) {
        const PasswordStrength s = PasswordStrength::validate(text);
        EXPECT_EQ(s.hasValidLength, length) << text;
        EXPECT_EQ(s.hasUppercase, upper) << text;
        EXPECT_EQ(s.isValid, valid) << text;
    }
}

TEST(AccountForms, PhoneMergeSplitsCodeAndNumber)
{
    // Only a text with exactly one hyphen is split. Without a hyphen, or with two as in "1-2-3",
    // the whole text is the number and the code stays empty.
    EXPECT_EQ(PhoneMergeController::_parsePhoneAndCountryCode("86-13800000000"), std::make_pair(QString("86"), QString("13800000000")));
    EXPECT_EQ(PhoneMergeController::_parsePhoneAndCountryCode("13800000000"), std::make_pair(QString(), QString("13800000000")));
    EXPECT_EQ(PhoneMergeController::_parsePhoneAndCountryCode("1-2-3"), std::make_pair(QString(), QString("1-2-3")));

    PhoneMergeController merge;
    // The masked numbers and the decoded ones are parallel lists, the second given as JSON text.
    // The chosen index counts in both, so choosing 1, "139****1111" on the page, must merge
    // "65-13911111111". If the lists differed in order, the wrong number would be merged.
    merge.setArguments({{"showMobiles", QStringList{"138****0000", "139****1111"}},
                        {"decodedMobiles", R"(["86-13800000000","65-13911111111"])"},
                        {"decodedEmail", "a@b.io"},
                        {"oauthType", 1}});
    merge.setSelectedIndex(1);
    EXPECT_EQ(merge.mergeArguments().value("phoneNumber").toString(), "13911111111");
    EXPECT_EQ(merge.mergeArguments().value("countryCode").toString(), "65");
    // One past the end of the two entries. The result is empty instead of falling back to the
    // number chosen before.
    merge.setSelectedIndex(2);
    EXPECT_TRUE(merge.mergeArguments().isEmpty());
}

// Scheme, port and path are all cut away, since a relying party id is a bare domain. Blank input
// gives an empty string, which the sign-in can then refuse.
TEST(AccountForms, RelyingPartyIds)
{
    EXPECT_EQ(PasskeyService::_normalizeRpId("https://www.example.com/login"), "www.example.com");
    EXPECT_EQ(PasskeyService::_normalizeRpId("example.com:8443/path"), "example.com");
    EXPECT_EQ(PasskeyService::_normalizeRpId("   "), "");
}

TEST(AccountLogs, SignInSecretsAreRedacted)
{
    // One line holds secrets in three places: a path segment, a JSON body and a query string. The
    // same result id stands in both the path and the body, so hiding one of them is not enough.
    const QString line = redactSecrets(
        R"(GET /v1/uaa/authorize/loginBy2Fa/fa-result-9 {"faResultId":"fa-result-9","newLoginPwd":"x","accessToken":"a"} )"
        R"(?emailCode=123456&puzzleValidateString=cert-1)");
    // The one-letter values are searched with their quotes, because a bare "a" also occurs in the
    // path and in the key names and would be found in any case.
    for (const char* secret : {"fa-result-9", "123456", "cert-1", "\"x\"", "\"a\""})
        EXPECT_FALSE(line.contains(QLatin1String(secret))) << secret << " in " << line.toStdString();
}

// Two kinds of defect are treated differently: a missing field takes its default, so even an empty
// map gives a record with userId 0, while a field of the wrong type makes the whole record fail.
TEST(AccountDataRecord, ReadsLenientlyButRefusesMistypedFields)
{
    const QJsonObject token{{"accessToken", "a"}};
    const auto full = AccountData::fromMap(
        {{"userId", 42}, {"userName", "ann"}, {"avatar", "u"}, {"authToken", token}, {"lastLoginTime", 5}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->userId, 42);
    EXPECT_EQ(full->userName, "ann");
    EXPECT_EQ(full->avatar, "u");
    EXPECT_EQ(full->authToken, AuthorizeToken::fromJson(token));
    const auto bare = AccountData::fromMap({});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->userId, 0);
    // Text is refused here even when it holds a plain number. This is stricter than the country
    // record, where a countryId of "86" is read as 86.
    for (const char* key : {"userId", "lastLoginTime"})
        EXPECT_FALSE(AccountData::fromMap({{key, "7"}})) << key;
    // The other direction: a number is not turned into text for these fields.
    for (const char* key : {"userName", "avatar"})
        EXPECT_FALSE(AccountData::fromMap({{key, 7}})) << key;
}

} // namespace

TEST(AccountRecords, AFractionOrAFractionalCodeIsNoWholeNumber)
{
    // The user id is 2^53 + 1, which a double cannot hold; read through one, it would come back as
    // 9007199254740992. The id therefore has to stay a 64-bit integer all the way, while the
    // fractional level is dropped and not cut to 1.
    const UserSecurityLevel level = UserSecurityLevel::fromJson({{"level", 1.5}, {"isAuthGoogle", 1}, {"userId", 9007199254740993LL}});
    EXPECT_FALSE(level.level.has_value()) << "not level 0";
    EXPECT_EQ(level.isAuthGoogle, 1);
    EXPECT_EQ(level.userId, 9007199254740993LL);

    // Three conversions in one record: a fractional number is no code and leaves the field unset,
    // a whole number becomes the text "7", and a numeric text becomes the id 86.
    const CountryInfo country = CountryInfo::fromJson({{"code", 86.5}, {"shortName", 7}, {"countryId", "86"}});
    EXPECT_FALSE(country.code.has_value()) << "not the made-up code 86";
    EXPECT_EQ(country.shortName, "7");
    EXPECT_EQ(country.countryId, 86);

    // The id is accepted as text, and the number 0.3 must turn into the shortest text that stands
    // for it, without the digits of its binary form.
    const SpotCurrencyOption coin = SpotCurrencyOption::fromJson({{"id", "7"}, {"currency", 0.3}});
    EXPECT_EQ(coin.id, 7);
    EXPECT_EQ(coin.currency, "0.3") << "not 0.29999999999999999";
}

// The Apple nonce: 32 characters of the 64-character alphabet (digits, capitals without W, small
// letters, "-", "." and "_"), fresh each time; its digest is SHA-256 in lower-case hexadecimal.
TEST(AccountRecords, TheAppleNonceAndItsDigest)
{
    static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
    // Guards the literal itself: a character lost or doubled in it would make the membership check
    // below test against the wrong set.
    ASSERT_EQ(alphabet.size(), 64);
    // Collects the nonces to find repeats. With 64 choices for each of 32 places there are 2^192
    // possible values, so a repeat among 50 points to the generator and not to chance.
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString nonce = form_sign_in::_generateNonce();
        ASSERT_EQ(nonce.size(), 32);
        for (const QChar c : nonce)
            ASSERT_TRUE(alphabet.contains(c)) << nonce.toStdString();
        seen.insert(nonce);
    }
    EXPECT_EQ(seen.size(), 50);
    // "abc" is a published SHA-256 test input, so the expected digest does not depend on this
    // code. The comparison also fixes the lower-case letters.
    EXPECT_EQ(form_sign_in::_sha256ofString(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Text outside ASCII has to be hashed as well. The 32 bytes of the digest make 64 hexadecimal
    // digits, however many bytes the input takes.
    EXPECT_EQ(form_sign_in::_sha256ofString(QStringLiteral("é")).size(), 64);
}
