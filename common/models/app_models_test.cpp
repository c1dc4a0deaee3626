/*
 * Pins how the token, alert, rate, splash, user, sign-in, version and banner records read server
 * JSON and write it back. A test feeds short JSON texts to a reader and checks the fields; several
 * also write the record out and read it again to show that it comes back equal. The line between a
 * wrong kind that reads as absent and one that throws differs from record to record, and even from
 * field to field, so both sides are tested. Key order is checked on OrderedJson or on the dumped
 * bytes, since a QJsonObject would sort the keys and hide a wrong order.
 */
#include "platform/core/ordered_json.h"
#include "common/models/app_version_info.h"
#include "common/models/authorize_token.h"
#include "common/models/banner_models.h"
#include "common/models/token_model.h"
#include "common/models/user_info.h"
#include "common/models/visa_splash_ad_data.h"
#include "common/repository/token_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


} // namespace

TEST(TokenModelTest, LenientAndStrictFieldsAsTheCatalogueSendsThem)
{
    struct Case
    {
        const char* json;
        std::optional<QStringList> plates;
    };
    // plates may come as one text or as an array. Text is split at the commas, its parts trimmed
    // and blank ones dropped: " Layer1 , ,DeFi ,Meme" has four parts and gives three names. Array
    // elements that are numbers become text, and an object gives no list.
    const Case cases[] = {
        {R"({"plates":" Layer1 , ,DeFi ,Meme"})", QStringList{"Layer1", "DeFi", "Meme"}},
        {R"({"plates":""})", std::nullopt},
        {R"({"plates":[1,"x"]})", QStringList{"1", "x"}},
        {R"({"plates":{"a":1}})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TokenModel::fromJson(obj(c.json)).plates, c.plates) << c.json;

    const TokenModel t = TokenModel::fromJson(obj(R"({"id":3,"currency":"BTC","maxPrecision":8.0,"weight":9.9,"fullName":null})"));
    EXPECT_EQ(t.maxPrecision, 8);
    // A fraction is cut, not rounded: 9.9 gives 9.
    EXPECT_EQ(t.weight, 9);
    EXPECT_FALSE(t.fullName.has_value());
    EXPECT_FALSE(t.isTransition);
    // The round trip covers the absent fullName too, which must not come back as a value.
    EXPECT_EQ(TokenModel::fromJson(t.toJson()), t);

    // These fields throw on a wrong kind instead of reading as absent; even "8", a text made of
    // digits, is not converted.
    EXPECT_THROW(TokenModel::fromJson(obj(R"({"currency":5})")), JsonTypeError);
    EXPECT_THROW(TokenModel::fromJson(obj(R"({"maxPrecision":"8"})")), JsonTypeError);
    // A number past 64 bits is no precision, never a converted one; a long id keeps its last digit.
    EXPECT_FALSE(TokenModel::fromJson(obj(R"({"maxPrecision":1e300})")).maxPrecision);
    // -1e19 lies below the lowest 64-bit value, about -9.22e18.
    EXPECT_FALSE(TokenModel::fromJson(obj(R"({"weight":-1e19})")).weight);
    // This is 2^53 + 1, the first whole number a double cannot hold; a reader going through a
    // double would return a number ending in 2.
    EXPECT_EQ(TokenModel::fromJson(obj(R"({"id":9007199254740993})")).id, 9007199254740993LL);

    const TokenListData list = TokenListData::fromJson(obj(R"({"time":1.7e12,"version":20251217,"currencies":[{"currency":"ETH"}]})"));
    EXPECT_EQ(list.time, 1'700'000'000'000LL);
    // version was sent as a number but is held as text.
    EXPECT_EQ(list.version, QStringLiteral("20251217"));
    ASSERT_TRUE(list.currencies);
    EXPECT_EQ(list.currencies->size(), 1);
    // A currencies value of the wrong kind reads as absent, but once it is an array, one wrong
    // element fails the whole list.
    EXPECT_FALSE(TokenListData::fromJson(obj(R"({"currencies":{}})")).currencies.has_value());
    EXPECT_THROW(TokenListData::fromJson(obj(R"({"currencies":[1]})")), JsonTypeError);

    const FiatCurrency fiat = FiatCurrency::fromJson(obj(R"({"symbol":"EUR","sign":8})"));
    EXPECT_EQ(fiat.symbol, QStringLiteral("EUR"));
    // The wrong kind in sign is dropped quietly here, unlike currency in TokenModel, which throws.
    EXPECT_FALSE(fiat.sign.has_value());
}

TEST(TokenModelTest, PriceAlertRecordReadsLeniently)
{
    const PriceWarningModel a = PriceWarningModel::fromJson(obj(R"({"id":4,"bizType":"FUTURE","type":4,"price":"5"})"));
    EXPECT_EQ(a.bizType, PriceWarningBizType::future);
    // Type 4 is an alert on a percentage, which is why priceFormat adds the sign to the plain "5".
    EXPECT_EQ(a.type, PriceWarningType::rise24);
    EXPECT_EQ(a.priceFormat(), QStringLiteral("5%"));
    const PriceWarningModel b = PriceWarningModel::fromJson(obj(R"({"bizType":"OTHER","type":9,"price":"61000"})"));
    // Unknown kinds fall back to spot and priceTo instead of failing, and a priceTo alert shows
    // its price bare. The missing id and symbolId read as plain defaults.
    EXPECT_EQ(b.bizType, PriceWarningBizType::spot);
    EXPECT_EQ(b.type, PriceWarningType::priceTo);
    EXPECT_EQ(b.priceFormat(), QStringLiteral("61000"));
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(b.symbolId, QString());
}

TEST(TokenRepositoryTest, RateTablesKeepWhatParsedBeforeAFault)
{
    // A rate that is no number counts as 0; a coin holding a non-text rate ends the table there, in the
    // answer's own order of coins.
    const auto parse = [](const char* text) { return TokenRepository::parseConvertMap(parseOrderedJson(text)); };
    const ConvertMap a = parse(R"({"BTC":{"usd":"65000.5","eur":"x"},"ETH":{"usd":3}})");
    // The "x" rate counts as zero and reading goes on; the number 3 under ETH ends the table, and
    // ETH itself is not kept. This is asserted because the lines below look up btc.
    ASSERT_EQ(a.keys(), QStringList{"btc"});
    EXPECT_EQ(a["btc"]["usd"], Decimal::fromString("65000.5"));
    EXPECT_TRUE(a["btc"]["eur"].isZero());

    // keys() returns the kept coins sorted, while the cut follows the order sent. In the third
    // case xrp and eth come before the fault at btc and ada after it, so eth and xrp stay. A
    // parser walking the coins in sorted order would meet ada first and keep that instead.
    const struct { const char* answer; QStringList coins; } orders[] = {
        {R"({"ADA":{"usd":"1.06"},"BTC":{"usd":97000},"CAT":{"usd":"1"}})", {"ada"}},
        {R"({"eth":{"usd":"1"},"btc":{"usd":3}})", {"eth"}},
        {R"({"xrp":{"usd":"2"},"eth":{"usd":"1"},"btc":{"usd":3},"ada":{"usd":"1"}})", {"eth", "xrp"}},
    };
    for (const auto& o : orders)
        EXPECT_EQ(parse(o.answer).keys(), o.coins) << o.answer;
    // A coin whose value is no object does not end the table, unlike a rate that is no text: ETH
    // after it is still read. The coin is found in lower case, the rate key as it was sent.
    EXPECT_TRUE(parse(R"({"BTC":[1],"ETH":{"USDT":"3600"}})").value("eth").contains("USDT"));
    EXPECT_TRUE(TokenRepository::parseConvertMap(std::nullopt).isEmpty());
}

TEST(VisaSplashAdDataTest, ParsesStrictlyAndWritesAllKeysInOrder)
{
    const VisaSplashAdData empty = VisaSplashAdData::fromJson({});
    const OrderedJson written = empty.toJson();
    // Asserted before the loop, which looks up keys() by position.
    ASSERT_EQ(written.size(), 32u);
    int at = 0;
    for (auto it = written.begin(); it != written.end(); ++it, ++at) {
        EXPECT_EQ(QString::fromStdString(it.key()), VisaSplashAdData::keys()[at]) << at;
        EXPECT_TRUE(it.value().is_null()) << it.key();
    }

    const VisaSplashAdData one = VisaSplashAdData::fromJson(obj(R"({"en_0":{"id":7.0,"type":12.9,"title":""},"cn_1":null,"EN_1":{"id":1}})"));
    ASSERT_TRUE(one.en_0);
    EXPECT_EQ(one.en_0->id, 7);
    // A fraction is cut in this record as well: 12.9 gives 12.
    EXPECT_EQ(one.en_0->type, 12);
    EXPECT_EQ(one.en_0->title, QString(""));
    EXPECT_FALSE(one.en_0->url.has_value());
    // A null entry is simply absent, whereas the array given for cn_1 in the bad inputs below
    // throws.
    EXPECT_FALSE(one.cn_1.has_value());
    EXPECT_FALSE(one.en_1.has_value()); // keys are case-sensitive
    // Compares the whole text, so it fixes the member order and shows that absent members are
    // written as null.
    EXPECT_EQ(one.en_0->toString(),
              QStringLiteral(R"({"id":7,"type":12,"lang":null,"title":"","content":null,"link":null,"url":null,"templateCode":null})"));

    // The fault sits in a member of an entry or in the entry itself; either way the whole parse
    // throws and no partly filled record comes back.
    for (const char* bad : {R"({"en_0":{"id":"7"}})", R"({"cn_1":[]})", R"({"ko_0":{"url":3}})"})
        EXPECT_THROW(VisaSplashAdData::fromJson(obj(bad)), JsonTypeError) << bad;

    // The tag is given with a hyphen, the language comes back with an underscore.
    EXPECT_EQ(VisaSplashAdData::languageForTag("pt-br"), QStringLiteral("pt_br"));
    EXPECT_EQ(VisaSplashAdData::languageForTag("es"), QString()); // Spanish entries are kept but never chosen
}

// A key of another JSON kind fails the whole record, never reads as a guess or as absent.
TEST(UserInfoTest, AKeyOfAnotherKindFailsTheParse)
{
    // Stricter than the token reader: 12.9 is refused here, where TokenModel cuts 9.9 to 9.
    for (const char* bad : {R"({"userId": "42"})", R"({"userId": 12.9})", R"({"userId": 1e300})",
                            R"({"userId": -1e19})", R"({"userId": true})", R"({"nickName": {"a": 1}})",
                            R"({"realName": 7})", R"({"code": "x"})", R"({"loginPwd": 5})", R"({"headImg": []})"})
        EXPECT_THROW(UserInfo::fromJson(test_text::obj(bad)), JsonTypeError) << bad;
    EXPECT_EQ(UserInfo::fromJson(test_text::obj(R"({"userId": 9007199254740993})")).userId(), 9007199254740993LL)
        << "an integer keeps all 64 bits";
    // 42.0 has no fraction to lose, so it passes although it is written with a decimal point.
    EXPECT_EQ(UserInfo::fromJson(test_text::obj(R"({"userId": 42.0})")).userId(), 42);
    EXPECT_TRUE(UserInfo::fromJson(test_text::obj(R"({"userId": null, "nickName": null, "kycStatus": "x"})")).isEmpty())
        << "null and unlisted keys are no values";
}

// Every field reads from its own key; absent or null reads as none.
TEST(UserInfoTest, EachFieldReadsItsOwnKey)
{
    // The values given differ from one another, so a field that read its neighbour's key would
    // show.
    const UserInfo u = UserInfo::fromJson(test_text::obj(
        R"({"vipLevel":3,"realAuth":2,"regCountryId":86,"existSubAccount":0,"antiFishingCode":"ab12",)"
        R"("lastLoginTime":"2026-12-01 10:00:00","signType":"EMAIL","googleAuthStatus":null})"));
    EXPECT_EQ(u.vipLevel(), 3);
    EXPECT_EQ(u.realAuth(), 2);
    EXPECT_EQ(u.regCountryId(), 86);
    // Zero is a value here and must not be taken for none.
    EXPECT_EQ(u.existSubAccount(), 0);
    EXPECT_EQ(u.antiFishingCode(), QStringLiteral("ab12"));
    EXPECT_EQ(u.lastLoginTime(), QStringLiteral("2026-12-01 10:00:00"));
    EXPECT_EQ(u.signType(), QStringLiteral("EMAIL"));
    EXPECT_EQ(u.googleAuthStatus(), std::nullopt);
    EXPECT_EQ(u.emailAuth(), std::nullopt) << "absent";
    EXPECT_EQ(u.gaAuthTime(), std::nullopt);
}

// The stored form: every key in the record's order, nulls included, never a password; it reads back alike.
TEST(UserInfoTest, WritesEveryKeyInOrderWithNulls)
{
    // The keys are given out of the record's order and mixed with two passwords and an unknown
    // key, so a writer that merely copied its input would fail below.
    const UserInfo u = UserInfo::fromJson(test_text::obj(
        R"({"nickTimesRemaining":2,"userId":5,"loginPwd":"p","safePwd":"s","accountId":6,"headImg":"h","extra":1})"));
    const OrderedJson written = u.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    // Asserted, because the slices and keys[29] below need that many entries.
    ASSERT_EQ(keys.size(), 52u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
              (std::vector<std::string>{"accountId", "code", "miningOpenStatus", "recommendId", "openId", "loginAuth"}));
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
              (std::vector<std::string>{"nickName", "headImg", "imgTimesRemaining", "nickTimesRemaining"}));
    // A probe between the pinned head and tail: it catches two keys swapped around it or a shift
    // that evens out before the end.
    EXPECT_EQ(keys[29], "userId");
    EXPECT_FALSE(written.contains("loginPwd"));
    EXPECT_FALSE(written.contains("safePwd"));
    EXPECT_FALSE(written.contains("extra"));
    EXPECT_EQ(written["accountId"], 6);
    EXPECT_EQ(written["headImg"], "h");
    EXPECT_TRUE(written["code"].is_null());
    // u was parsed with both passwords and the written form has neither, so this holds only while
    // a record does not keep them or leaves them out of its comparison.
    EXPECT_EQ(UserInfo::fromJson(toQJsonValue(written).toObject()), u);
}

TEST(AuthorizeTokenTest, WritesItsKeysInOrderWithNulls)
{
    // In the first case accountId "7" is converted to 7, while regCountryId 1.5 is not a whole
    // number and is written as null. The other two show that a userVO that is null or no object
    // drops its key altogether, although the other absent keys are written as null.
    const struct { const char* in; const char* out; } cases[] = {
        {R"({"mfaId":"m","loginStatus":1,"refreshToken":"r","accessToken":"a","extra":1,
            "userVO":{"accountLevel":2,"userName":"eve","userId":5,"accountId":"7","regCountryId":1.5}})",
         R"({"accessToken":"a","refreshToken":"r","userVO":{"userId":5,"userName":"eve","userCode":null,)"
         R"("lastAuthTime":null,"source":null,"device":null,"regCountryId":null,"kycAuthCountryId":null,)"
         R"("accountId":7,"accountLevel":2},"loginStatus":1,"mfaId":"m"})"},
        {R"({"accessToken":"a","userVO":null})", R"({"accessToken":"a","refreshToken":null,"loginStatus":null,"mfaId":null})"},
        {R"({"userVO":"5"})", R"({"accessToken":null,"refreshToken":null,"loginStatus":null,"mfaId":null})"},
    };
    for (const auto& c : cases) {
        const AuthorizeToken token = AuthorizeToken::fromJson(QJsonDocument::fromJson(c.in).object());
        EXPECT_EQ(dumpCompact(token.toJson()), QByteArray(c.out)) << c.in;
        // Reads from the plain object form: key order matters to the written bytes but not to the
        // reader.
        EXPECT_EQ(AuthorizeToken::fromJson(token.toJsonObject()), token) << "read back alike";
    }
    EXPECT_TRUE(AuthorizeToken::fromJson(QJsonDocument::fromJson(R"({"userVO":null,"mfaId":null})").object()).isEmpty());
}

TEST(AppVersionInfoTest, LatestVersionComparesBuilds)
{
    AppVersionInfo info = AppVersionInfo::fromJson(obj(R"({"version":"2.8.0","build":280,"alertType":"1","url":5})"));
    // Both were sent in the wrong kind; they read as absent and leave the rest of the record
    // usable.
    EXPECT_FALSE(info.alertType.has_value());
    EXPECT_FALSE(info.url.has_value());
    // The current version and build are not in the JSON above; they are set here for the
    // comparison.
    info.currentVersion = QStringLiteral("2.7.1");
    info.currentBuild = 271;
    EXPECT_EQ(info.latestVersion(), QStringLiteral("2.8.0"));
    info.currentBuild = 280;
    // The builds are now equal, so the current version is returned although the version texts
    // still differ: 2.7.1 against 2.8.0. This shows that the builds decide, not the texts.
    EXPECT_EQ(info.latestVersion(), QStringLiteral("2.7.1"));
}

TEST(BannerModelsTest, ReadersAndWriters)
{
    // A text of digits is converted for id and any other text reads as absent, while a title of
    // the wrong kind throws.
    EXPECT_EQ(BannerModel::fromJson(QJsonObject{{"id", "12"}}).id, 12);
    EXPECT_FALSE(BannerModel::fromJson(QJsonObject{{"id", "abc"}}).id.has_value());
    EXPECT_THROW(BannerModel::fromJson(QJsonObject{{"title", 3}}), std::exception);
    EXPECT_THROW(HomeBannerItem::fromJson(QJsonObject{{"weight", "heavy"}}), std::exception);
    HomeBannerItem b;
    b.id = 4;
    b.blackPic = "dark.png";
    EXPECT_EQ(HomeBannerItem::fromJson(b.toJsonObject()), b);
    // Only two members were set, so the count shows that absent ones are written too.
    EXPECT_EQ(b.toJsonObject().size(), 18);
    const QByteArray item = dumpCompact(b.toJson());
    EXPECT_TRUE(item.startsWith(R"({"id":4,"templateCode":null,"weight":null,"lang":null,"pic":null,"blackPic":"dark.png",)"))
        << "the record's own key order: " << item.toStdString();
    // pic was left unset above, so the light picture has nothing of its own to return.
    EXPECT_EQ(b.picture(false), "dark.png") << "light falls back to the dark picture";

    // A plain list fills "data" and leaves "ts" out; written back, "ts" is there as null.
    const HomeBannerListModel list = HomeBannerListModel::fromJson(QJsonObject{{"data", QJsonArray{b.toJsonObject()}}});
    const QByteArray written = dumpCompact(list.toJson());
    EXPECT_TRUE(written.startsWith(R"({"data":[{"id":4,"templateCode":null,"weight":null,)")) << written.toStdString();
    EXPECT_TRUE(written.endsWith(R"("closeButton":null,"isNeedLogin":null}],"ts":null})")) << written.toStdString();
    // The two keys differ when absent: data is left out, ts is written as null.
    EXPECT_EQ(dumpCompact(HomeBannerListModel{}.toJson()), QByteArray(R"({"ts":null})"));
    BannerListModel apps;
    // A banner is put in first, so the empty object cannot be put down to an empty list.
    apps.data = QList<BannerModel>{BannerModel::fromJson(QJsonObject{{"id", 3}})};
    EXPECT_TRUE(apps.toJson().isEmpty()) << "the app banner list writes an empty object";
}
