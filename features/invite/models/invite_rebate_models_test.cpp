// The referral and rebate records: lenient field rules, alternative keys, the number-or-text pairs
// and the writers reading back.
#include "features/invite/models/invite_rebate_models.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

// Makes a written record readable by fromJson again. QJsonObject sorts its keys, so this suits
// comparing values but says nothing about key order; the key order test compares text instead.
QJsonObject back(const OrderedJson& written)
{
    return toQJsonValue(written).toObject();
}


// One object mixes fitting and unfitting kinds, which also shows that a field left unset does not
// stop the others from being read.
TEST(InviteRebateModels, FieldRulesTakeWhatTheyCanAndLeaveTheRestUnset)
{
    const auto basic = InviteRebateBasicInfo::fromJson(
        obj(R"({"vipLevel": "3", "firstRebateRate": 1, "secondRebateRate": "0.2", "inviteCode": 12345,
                "inviterUserId": true, "assetsAmount": 12.5, "vipLevelName": {"a": 1}})"));
    // Digits inside a string are not parsed for an integer field.
    EXPECT_FALSE(basic.vipLevel);
    // A whole number is accepted by a real field.
    EXPECT_EQ(basic.firstRebateRate, 1.0);
    EXPECT_FALSE(basic.secondRebateRate);
    EXPECT_EQ(basic.inviteCode, "12345");
    EXPECT_EQ(basic.inviterUserId, "true");
    EXPECT_EQ(basic.assetsAmount, "12.5");
    // The nested object comes back in compact form, without the space after the colon that the
    // input has.
    EXPECT_EQ(basic.vipLevelName, R"({"a":1})");

    // The pair 3.9 and -3.9 tells cutting toward zero from rounding down, which would give -4.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the case fails if the value
    // passes through one.
    const std::pair<const char*, std::optional<qint64>> ids[] = {
        {R"({"userId": 9.0})", 9}, {R"({"userId": 3.9})", 3}, {R"({"userId": -3.9})", -3},
        {R"({"userId": "9"})", std::nullopt}, {R"({"userId": null})", std::nullopt}, {R"({"userId": 9007199254740993})", 9007199254740993}};
    for (const auto& [json, id] : ids)
        EXPECT_EQ(InvitedUser::fromJson(obj(json)).userId, id) << json;
}

// An invitation code or a user id sent as a number is shown as the digits sent, however long.
TEST(InviteRebateModels, NumbersInTextFieldsKeepEveryDigit)
{
    // The two large values lie beyond the exact integer range of a double; the fractions check
    // that no extra digits such as 0.1000000000000000055 appear.
    const struct
    {
        const char* json;
        const char* text;
    } cases[] = {{"9007199254740993", "9007199254740993"}, {"1234567890123456789", "1234567890123456789"},
                 {"-42", "-42"}, {"0.1", "0.1"}, {"12.5", "12.5"}};
    for (const auto& c : cases) {
        // The text is joined by hand so that the number stands unquoted, exactly as listed. The
        // same number goes under two keys to cover both a table reader and the firstOf reader.
        const QByteArray json = QByteArray(R"({"inviteCode": )") + c.json + R"(, "inviteeUid": )" + c.json + "}";
        EXPECT_EQ(InviteRebateBasicInfo::fromJson(obj(json.constData())).inviteCode, QString::fromLatin1(c.text)) << c.json;
        EXPECT_EQ(InviteUserRecordItem::fromJson(obj(json.constData())).inviteeUid, QString::fromLatin1(c.text)) << c.json;
    }
}

TEST(InviteRebateModels, EmptyObjectsGiveUnsetFieldsAndWriteNulls)
{
    // The order of these records must match the key counts below, which are looked up by index.
    const QList<OrderedJson> written = {
        InviteRebateBasicInfo::fromJson({}).toJson(), TotalInviteVipLevel::fromJson({}).toJson(),
        TotalInvitedUser::fromJson({}).toJson(),      InvitationEarnings::fromJson({}).toJson(),
        InvitedUser::fromJson({}).toJson(),           InviteRebateOverview::fromJson({}).toJson(),
        InviteRebateRecordList::fromJson({}).toJson(), InviteRebateRecordItem::fromJson({}).toJson(),
        InviteUserRecordList::fromJson({}).toJson(),  InviteUserRecordItem::fromJson({}).toJson(),
        InviteRebateVipLevelList::fromJson({}).toJson(), InviteRebateVipLevelItem::fromJson({}).toJson()};
    // The lists have 3 keys each. The rebate record has 9 for its 11 fields, because its two
    // number-or-text pairs share a key each.
    const int keys[] = {12, 3, 3, 3, 6, 6, 3, 9, 3, 8, 3, 11};
    for (int i = 0; i < written.size(); ++i) {
        // The count is needed besides the null check: over an object with missing keys the loop
        // below would simply find less to test and pass.
        EXPECT_EQ(int(written[i].size()), keys[i]) << i;
        for (const auto& v : written[i])
            EXPECT_TRUE(v.is_null()) << i;
    }
    // Equality compares the optionals, so this proves that reading puts no zero or empty text in
    // place of an absent value.
    EXPECT_EQ(InviteRebateBasicInfo::fromJson({}), InviteRebateBasicInfo());
}

TEST(InviteRebateModels, RebateListTotalFallsBackToTotal)
{
    // Covers the fallback, the priority of "totalCount" when both are present, a null that counts
    // as absent, and neither key.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {R"({"total": 8, "items": []})", 8},
        {R"({"totalCount": 5, "total": 8})", 5},
        {R"({"totalCount": null, "total": 8})", 8},
        {R"({})", std::nullopt}};
    for (const auto& [json, total] : cases)
        EXPECT_EQ(InviteRebateRecordList::fromJson(obj(json)).totalCount, total) << json;
    // An empty list must be a set optional holding no entries, not nullopt.
    EXPECT_EQ(InviteRebateRecordList::fromJson(obj(R"({"total": 8, "items": []})")).items, QList<InviteRebateRecordItem>());
    // The invitation list knows only "totalCount".
    EXPECT_FALSE(InviteUserRecordList::fromJson(obj(R"({"total": 8})")).totalCount);
}

TEST(InviteRebateModels, ItemsMustBeObjectsWhenTheyAreAList)
{
    // The first entry is valid, so the throw shows that later entries are checked as well.
    EXPECT_THROW(InviteRebateRecordList::fromJson(obj(R"({"items": [{}, 1]})")), JsonTypeError);
    EXPECT_THROW(InviteUserRecordList::fromJson(obj(R"({"items": ["x"]})")), JsonTypeError);
    // A null entry is no object either; it is neither skipped nor read as an empty record.
    EXPECT_THROW(InviteRebateVipLevelList::fromJson(obj(R"({"items": [null]})")), JsonTypeError);
    // The strict rule concerns the entries. When "items" itself is an object, the field stays
    // unset and nothing is thrown.
    EXPECT_FALSE(InviteRebateVipLevelList::fromJson(obj(R"({"items": {"a": 1}})")).items);
    EXPECT_EQ(InviteRebateVipLevelList::fromJson(obj(R"({"items": [{"level": 7}]})")).items->at(0).level, 7);
}

TEST(InviteRebateModels, NumberOrTextKeysFillOneFieldOfTheirPair)
{
    // Both pairs are fed numbers, the date with a fraction to show that the cut applies here too.
    const auto numbered = InviteRebateRecordItem::fromJson(obj(R"({"tradeDate": 1700000000000.7, "inviteLevel": 2})"));
    EXPECT_EQ(numbered.tradeDate, 1700000000000);
    EXPECT_FALSE(numbered.tradeDateText);
    EXPECT_EQ(numbered.inviteLevel, 2);
    EXPECT_FALSE(numbered.inviteLevelText);

    // The same two keys with strings, which must land in the text halves and leave the numbers
    // unset.
    const auto texted = InviteRebateRecordItem::fromJson(obj(R"({"tradeDate": "2024-01-02", "inviteLevel": "L2"})"));
    EXPECT_FALSE(texted.tradeDate);
    EXPECT_EQ(texted.tradeDateText, "2024-01-02");
    EXPECT_EQ(texted.inviteLevelText, "L2");
    // Both halves are written under the one key "tradeDate", as a string here and as a number in
    // the next check.
    EXPECT_EQ(texted.toJson()["tradeDate"], "2024-01-02");
    EXPECT_EQ(numbered.toJson()["tradeDate"], 1700000000000);
    // The round trip works because the kind of the written value decides again which half is
    // filled.
    EXPECT_EQ(InviteRebateRecordItem::fromJson(back(texted.toJson())), texted);
    // Anything that is not a number takes the text side, so false is kept as "false" and not
    // dropped.
    EXPECT_EQ(InviteRebateRecordItem::fromJson(obj(R"({"tradeDate": false})")).tradeDateText, "false");
}

TEST(InviteRebateModels, InvitationRecordsTakeTheFirstPresentAlternativeKey)
{
    // Expected values for the three fields that have alternative keys. A case names just some of
    // them; the rest must come out unset, so a key feeding the wrong field is noticed.
    struct Case
    {
        const char* json;
        std::optional<QString> uid, trade, rebate;
    };
    // "0" wins over "1" because it is a value, while null gives way to the 3 after it. The uid
    // cases follow a different rule: a string under the second key beats a number under the first,
    // and key order decides between values of the same kind.
    const Case cases[] = {
        {R"({"fetureTradeAmount": "1", "tradeAmount": "2"})", std::nullopt, "1", std::nullopt},
        {R"({"futureTradeAmount": "0", "fetureTradeAmount": "1"})", std::nullopt, "0", std::nullopt},
        {R"({"futureTradeAmount": null, "tradeAmount": 3})", std::nullopt, "3", std::nullopt},
        {R"({"fetureRebate": "4", "rebateAmount": "5"})", std::nullopt, std::nullopt, "4"},
        {R"({"rebateAmount": "5"})", std::nullopt, std::nullopt, "5"},
        {R"({"inviteeUid": 77, "inviteeUserId": "88"})", "88", std::nullopt, std::nullopt},
        {R"({"inviteeUid": "77", "inviteeUserId": "88"})", "77", std::nullopt, std::nullopt},
        {R"({"inviteeUid": 77, "inviteeUserId": 88})", "77", std::nullopt, std::nullopt},
        {R"({"inviteeUserId": 88})", "88", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto item = InviteUserRecordItem::fromJson(obj(c.json));
        EXPECT_EQ(item.inviteeUid, c.uid) << c.json;
        EXPECT_EQ(item.tradeAmount, c.trade) << c.json;
        EXPECT_EQ(item.rebateAmount, c.rebate) << c.json;
        // Reading the record back works although the writer uses a single key per field, since
        // that key is among the ones read.
        EXPECT_EQ(InviteUserRecordItem::fromJson(back(item.toJson())), item) << c.json;
    }
}

// Odd values under the keys the back end names in more than one way: what each field shows.
TEST(InviteRebateModels, AlternativeKeysWithOddValues)
{
    // A "totalCount" that gives no integer counts as absent, whether it is a string, a boolean, a
    // list, an object or, like 1e300, a number beyond qint64; the 8 of "total" is then used. A
    // fraction does convert, so 3.9 gives 3 and "total" is not consulted.
    const std::pair<const char*, std::optional<qint64>> totals[] = {
        {R"({"totalCount": 3.9, "total": 8})", 3},
        {R"({"totalCount": 9007199254740993})", 9007199254740993},
        {R"({"total": -2.5})", -2},
        {R"({"totalCount": "12", "total": 8})", 8},
        {R"({"totalCount": true, "total": 8})", 8},
        {R"({"totalCount": [1], "total": 8})", 8},
        {R"({"totalCount": {"n": 1}, "total": 8})", 8},
        {R"({"totalCount": 1e300, "total": 8})", 8},
        {R"({"totalCount": null, "total": null})", std::nullopt},
    };
    for (const auto& [json, total] : totals)
        EXPECT_EQ(InviteRebateRecordList::fromJson(obj(json)).totalCount, total) << json;

    struct Case
    {
        const char* json;
        std::optional<QString> uid, trade, rebate;
    };
    // Text fields accept nearly anything, so an odd value under an earlier key hides a good one
    // under a later key: false beats "3", and [1] beats 88. The exception is the uid, where true
    // loses to the string "88" and is used when it stands alone.
    const Case cases[] = {
        {R"({"inviteeUid": null, "inviteeUserId": null})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"inviteeUid": true, "inviteeUserId": "88"})", "88", std::nullopt, std::nullopt},
        {R"({"inviteeUid": true})", "true", std::nullopt, std::nullopt},
        {R"({"inviteeUid": [1], "inviteeUserId": 88})", "[1]", std::nullopt, std::nullopt},
        {R"({"inviteeUid": {"a": 1}})", R"({"a":1})", std::nullopt, std::nullopt},
        {R"({"inviteeUid": 9007199254740993})", "9007199254740993", std::nullopt, std::nullopt},
        {R"({"inviteeUid": 1.5, "inviteeUserId": 2})", "1.5", std::nullopt, std::nullopt},
        {R"({"futureTradeAmount": [1, 2], "tradeAmount": "3"})", std::nullopt, "[1,2]", std::nullopt},
        {R"({"futureTradeAmount": false, "tradeAmount": "3"})", std::nullopt, "false", std::nullopt},
        {R"({"fetureTradeAmount": 1e300})", std::nullopt, "1e+300", std::nullopt},
        {R"({"futureRebateAmount": 0.5, "rebateAmount": "5"})", std::nullopt, std::nullopt, "0.5"},
        {R"({"fetureRebate": 9007199254740993})", std::nullopt, std::nullopt, "9007199254740993"},
        {R"({"futureRebateAmount": {"x": 1}, "rebateAmount": "5"})", std::nullopt, std::nullopt, R"({"x":1})"},
    };
    for (const Case& c : cases) {
        const auto item = InviteUserRecordItem::fromJson(obj(c.json));
        EXPECT_EQ(item.inviteeUid, c.uid) << c.json;
        EXPECT_EQ(item.tradeAmount, c.trade) << c.json;
        EXPECT_EQ(item.rebateAmount, c.rebate) << c.json;
    }
}

TEST(InviteRebateModels, ListsWriteTheirItemsBack)
{
    // Each of the two entries leaves different fields unset, so the comparison also covers nulls
    // inside items.
    const auto list = InviteUserRecordList::fromJson(
        obj(R"({"totalCount": 2, "pageCount": 1, "items": [{"inviteeUid": "1", "inviteTime": 5}, {"inviteLevel": 2}]})"));
    // Equality reaches into the entries through their own operator==, so a field lost in either
    // direction makes this fail.
    EXPECT_EQ(InviteUserRecordList::fromJson(back(list.toJson())), list);
    const auto vip = InviteRebateVipLevelList::fromJson(
        obj(R"({"items": [{"id": 1, "name": "VIP 1", "firstLevelRate": "10", "validDays": 30.0}]})"));
    // The 30.0 is stored as the integer 30, and the unset counts return from null to unset.
    EXPECT_EQ(InviteRebateVipLevelList::fromJson(back(vip.toJson())), vip);
}

// The written text keeps each record's key order, nested items included.
TEST(InviteRebateModels, WrittenTextKeepsTheRecordsKeyOrder)
{
    // The records are filled directly and not read from JSON, so this checks the writers alone. A
    // set field or two among the nulls shows that a value does not move its key.
    InviteRebateBasicInfo basic;
    basic.vipLevel = 2;
    basic.firstRebateRate = 0.3;
    InvitedUser user;
    user.userId = 9;
    InviteRebateRecordItem rebate;
    // Only the text half of the pair is set, so "tradeDate" must carry the string in its usual
    // place.
    rebate.tradeDateText = "2024-01-02";
    InviteRebateRecordList rebates;
    rebates.totalCount = 1;
    rebates.items = QList<InviteRebateRecordItem>{rebate};
    InviteUserRecordItem invited;
    invited.tradeAmount = "5";
    InviteUserRecordList inviteds;
    inviteds.items = QList<InviteUserRecordItem>{invited};
    InviteRebateVipLevelItem level;
    level.id = 3;
    InviteRebateVipLevelList levels;
    levels.pageCount = 1;
    levels.items = QList<InviteRebateVipLevelItem>{level};
    // The expected texts are spelled out in full and split across adjacent raw strings, which the
    // compiler joins. Adding, renaming or moving a key in a writer means changing its text here.
    const struct
    {
        const char* what;
        OrderedJson written;
        const char* text;
    } cases[] = {
        {"rebate level", basic.toJson(),
         R"({"vipLevel":2,"vipLevelName":null,"firstRebateRate":0.3,"secondRebateRate":null,)"
         R"("firstInviteTradeAmount":null,"secondInviteTradeAmount":null,"inviteTradeAmount":null,)"
         R"("nextInviteTradeAmount":null,"assetsAmount":null,"nextAssetsAmount":null,"inviteCode":null,"inviterUserId":null})"},
        {"invitation level", TotalInviteVipLevel{}.toJson(), R"({"level":null,"name":null,"profitRate":null})"},
        {"invited totals", TotalInvitedUser{}.toJson(), R"({"todayNewCount":null,"totalCount":null,"userId":null})"},
        {"earnings", InvitationEarnings{}.toJson(), R"({"todayRevenue":null,"totalRevenue":null,"userId":null})"},
        {"invited user", user.toJson(),
         R"({"veVozHosting":null,"nickName":null,"totalContractReturn":null,"userId":9,"userName":null,"headImg":null})"},
        {"overview", InviteRebateOverview{}.toJson(),
         R"({"firstInviteCount":null,"secondInviteCount":null,"kycCount":null,"depositCount":null,)"
         R"("totalRebateAmount":null,"yesterdayRebateAmount":null})"},
        {"rebate list", rebates.toJson(),
         R"({"totalCount":1,"pageCount":null,"items":[{"inviterUserId":null,"inviteeNickname":null,"inviteeUserId":null,)"
         R"("tradeDate":"2024-01-02","rebateTime":null,"rebateRate":null,"rebateAmount":null,"inviteLevel":null,"tradeAmount":null}]})"},
        {"invited-user list", inviteds.toJson(),
         R"({"totalCount":null,"pageCount":null,"items":[{"inviterUserId":null,"inviteeNickname":null,"inviteeUid":null,)"
         R"("inviteTime":null,"fetureTradeAmount":"5","fetureRebate":null,"inviteLevel":null,"expireTime":null}]})"},
        {"VIP list", levels.toJson(),
         R"({"totalCount":null,"pageCount":1,"items":[{"id":3,"name":null,"level":null,"firstLevelRate":null,)"
         R"("secondLevelRate":null,"firstLevelLimit":null,"secondLevelLimit":null,"tradeAmount":null,"assetsAmount":null,)"
         R"("validDays":null,"updateTime":null}]})"},
    };
    // Compares text and not parsed objects, because parsing into a QJsonObject would sort the keys
    // and hide a changed order.
    for (const auto& c : cases)
        EXPECT_EQ(dumpCompactString(c.written), QString::fromUtf8(c.text)) << c.what;
}

} // namespace
