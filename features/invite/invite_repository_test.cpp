// The invite records (strict reads, whole percents, poster texts of a language), the link
// builders, and the repository's requests and answers against the sandbox.
#include "common/models/token_model.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/invite_test_support.h"
#include "features/share/apis/share_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include "tests/support/test_text.h"
#include "tests/support/snack_texts.h"

namespace {
using test_text::obj;


// A value of the wrong type must throw JsonTypeError instead of being converted or dropped, while
// null and absent values are accepted as empty.
TEST(InviteModels, ReadsRefuseValuesOfTheWrongType)
{
    // Each read is wrapped in a function so that it throws inside EXPECT_THROW, not while the
    // table is being built.
    struct Case
    {
        const char* what;
        std::function<void()> read;
    };
    // Each row has one value of the wrong type. The filter records read from a variant map, hence
    // toVariantMap() in their rows. The depositNumCnt row shows that a field is type-checked even
    // when its value is not kept.
    const Case cases[] = {
        {"code as a number", [] { InviteProfileInfo::fromJson(obj(R"({"inviteCode": 123})")); }},
        {"rate as a text", [] { InviteProfileInfo::fromJson(obj(R"({"selfCommissionRate": "0.8"})")); }},
        {"id as a decimal", [] { InviteCodeItem::fromJson(obj(R"({"id": 1.5})")); }},
        {"an item that is no object", [] { InviteCodeModel::fromJson(obj(R"({"items": [1]})")); }},
        {"a count kept only for its type", [] { NotReceivedRewardInfo::fromJson(obj(R"({"depositNumCnt": "2"})")); }},
        {"languages as a list", [] { ShareContentEntity::fromJson(obj(R"({"shareContent": [{"languages": []}]})")); }},
        {"a total as a number", [] { InviteCommissionData::fromJson(obj(R"({"rewardAll": 12})")); }},
        {"a filter id as a text", [] { InviteFilterItem::fromJson(obj(R"({"id": "x"})").toVariantMap()); }},
        {"a filter list as a map", [] { InviteFilterModel::fromJson(obj(R"({"list": {}})").toVariantMap()); }},
        {"a filter entry that is no map", [] { InviteFilterModel::fromJson(obj(R"({"list": [1]})").toVariantMap()); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.read(), JsonTypeError) << c.what;

    // Null and absent leave fields empty; the node's loose keys take anything.
    const auto profile = InviteProfileInfo::fromJson(obj(R"({"inviteCode": null})"));
    EXPECT_FALSE(profile.inviteCode);
    // A profile without a rate reports 0 percent, so callers need no check of their own.
    EXPECT_EQ(profile.getHighRate(), 0);
    // A double can't hold this number and would round it to 9007199254740992, so the id has to be
    // read as an integer all the way.
    EXPECT_EQ(InviteCodeItem::fromJson(obj(R"({"id": 9007199254740993})")).id, 9007199254740993LL) << "an id past 2^53 keeps its digits";
    // One figure arrives as text and the other as a number; figure() gives text for both, and "0"
    // for a key that is absent.
    const auto node = NodeInfoModeEntity::fromJson(obj(R"({"rewardQuota": "12.5", "directInvitedCount": 7})"));
    EXPECT_EQ(node.figure(QStringLiteral("rewardQuota")), "12.5");
    EXPECT_EQ(node.figure(QStringLiteral("directInvitedCount")), "7");
    EXPECT_EQ(node.figure(QStringLiteral("level")), "0");
    // Two keys were read but 14 are written: the written form names the absent figures too.
    EXPECT_EQ(node.toJson().keys().size(), 14);
}

// The comparison is on text because QJsonObject sorts its keys, so comparing parsed objects would
// not notice a changed order.
TEST(InviteModels, WrittenFormsKeepTheRecordsKeyOrder)
{
    // The last two fields tell absent from empty: std::nullopt is written as null, while an empty
    // QString is a present value and is written as "".
    inviteBannerEntity banner{QStringLiteral("k1"), QStringLiteral("https://img/1.png"), QStringLiteral("T"), std::nullopt, QString()};
    // The input puts inviteCode before shareContent and imageUrl before languages, the reverse of
    // the expected output, so copying the input's order would fail.
    const auto content = ShareContentEntity::fromJson(
        obj(R"({"inviteCode": "AB12", "shareContent": [{"imageUrl": "u", "languages": {"en": {"title": "t", "content": "c"}}}]})"));
    const std::pair<OrderedJson, const char*> cases[] = {
        {NodeInfoModeEntity::fromJson(obj(R"({"directInvitedCount": 7, "nodeName": "N", "level": 2})")).toOrderedJson(),
         R"({"level":2,"nodeName":"N","totalQuota":null,"personalQuota":null,"remainingPurchaseQuota":null,"rewardQuota":null,)"
         R"("releasedTotal":null,"linearReleasedTotal":null,"acceleratedReleasedTotal":null,"teamPerformanceTotal":null,)"
         R"("remainingToRelease":null,"remainingDaysToRelease":null,"nextReleaseCountdown":null,"directInvitedCount":7})"},
        {banner.toOrderedJson(), R"({"globalKey":"k1","imgPath":"https://img/1.png","title":"T","desc":null,"numStr":""})"},
        {content.toOrderedJson(), R"({"shareContent":[{"languages":{"en":{"title":"t","content":"c"}},"imageUrl":"u"}],"inviteCode":"AB12"})"},
    };
    for (const auto& [written, text] : cases)
        EXPECT_EQ(dumpCompactString(written), QString::fromUtf8(text));
}

TEST(InviteModels, WholePercentsComeFromTheRatesDigits)
{
    const std::pair<std::optional<double>, int> cases[] = {
        {0.29, 29}, {0.57, 57}, {0.355, 35}, {0.8, 80}, {1.0, 100}, {0.0, 0}, {std::nullopt, 0}, {0.999, 99}};
    for (const auto& [rate, percent] : cases) {
        InviteProfileInfo p;
        // The same rate goes into all three fields, so the three getters are held to one rule.
        p.highCommissionRate = p.selfCommissionRate = p.inviteeCommissionRate = rate;
        // An absent rate is printed as -1 on failure, which sets it apart from the 0.0 row.
        EXPECT_EQ(p.getHighRate(), percent) << rate.value_or(-1);
        EXPECT_EQ(p.getSelfRate(), percent);
        EXPECT_EQ(p.getInviteeRate(), percent);
    }
}

// Covers the values computed from a record's fields, including what they fall back to when a field
// is absent or empty.
TEST(InviteModels, DerivedValuesOfCodesAndRewards)
{
    EXPECT_EQ(InviteCodeItem::fromJson(obj(R"({"remark": ""})")).getRemark(), "--");
    EXPECT_EQ(InviteCodeItem::fromJson(obj(R"({})")).getRemark(), "--");
    EXPECT_EQ(InviteCodeItem::fromJson(obj(R"({"remark": "team"})")).getRemark(), "team");

    // The status comes as 1.0 and still counts as claimed. Without a createTime the date is an
    // empty text.
    const auto reward = InviteRewardItem::fromJson(obj(R"({"status": 1.0, "type": 2})"));
    EXPECT_TRUE(reward.hasClaimed());
    EXPECT_FALSE(reward.isDeposit());
    EXPECT_EQ(reward.getDate(), "");
    // Zero is a real time, the epoch, and must not be taken for an absent one.
    const auto dated = InviteRewardItem::fromJson(obj(R"({"createTime": 0})"));
    // The expected text goes through local time as well, so the test holds in any time zone; west
    // of Greenwich the day is 1969/12/31.
    EXPECT_EQ(dated.getDate(), QDateTime::fromMSecsSinceEpoch(0).toLocalTime().toString("yyyy/MM/dd"));

    // The reward page writes its items back, and only when it has them.
    EXPECT_FALSE(InviteRewardModel::fromJson(obj(R"({"hasNext": true})")).toJson().contains("items"));
    EXPECT_EQ(InviteRewardModel::fromJson(obj(R"({"items": [{"id": 3}]})")).toJson()["items"].toArray().size(), 1);
    // allCnt is read but not written back, so the written form has fewer keys than the input.
    EXPECT_EQ(NotReceivedRewardInfo::fromJson(obj(R"({"all": 3, "allCnt": 2})")).toJson().keys(),
              (QStringList{"all"}));
}

// keysFor() lists the language keys to try for a locale, and nameFor() returns the text of the
// first one the poster has.
TEST(InviteModels, PosterTextsFollowTheLanguage)
{
    // The region can outrank the language: en_CN gets the same keys as zh_CN.
    const struct
    {
        const char* locale;
        // Order is priority, and "en" closes each list as the last resort. Repeated keys stay in,
        // and so does the empty key that "ja" gets for its missing region, so an expected list has
        // to spell them out.
        QStringList keys;
    } cases[] = {
        {"zh_CN", {"cn", "en"}},
        {"zh_TW", {"tw", "zh_tw", "en"}},
        {"en_US", {"en_us", "en-us", "en-us", "en", "us", "en"}},
        {"vi_VN", {"vi_vn", "vi-vn", "vi-vn", "vi", "vn", "en"}},
        {"ja", {"ja", "ja", "", "en"}},
        {"pt_BR", {"pt_br", "pt-br", "pt-br", "pt", "br", "en"}},
        {"en_CN", {"cn", "en"}},
        // Deprecated subtags read as their current ones.
        {"iw_IL", {"he_il", "he-il", "he-il", "he", "il", "en"}},
        {"in_ID", {"id_id", "id-id", "id-id", "id", "id", "en"}},
        {"de_DD", {"de_de", "de-de", "de-de", "de", "de", "en"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareContentShareContent::keysFor(QString::fromLatin1(c.locale)), c.keys) << c.locale;

    // The three keys are chosen so that each lookup below has a tempting wrong answer.
    const auto poster = ShareContentShareContent::fromJson(
        obj(R"({"languages": {"zh": {"title": "zh"}, "en": {"title": "en"}, "zh_tw": {"title": "zh_tw"}}})"));
    EXPECT_EQ(poster.nameFor("zh_CN")->title, "en") << "\"zh\" is never tried for China";
    // "tw" is tried first and is not there, so the next key, "zh_tw", supplies the text.
    EXPECT_EQ(poster.nameFor("zh_TW")->title, "zh_tw");
    EXPECT_EQ(poster.nameFor("ko_KR")->title, "en");
    EXPECT_FALSE(ShareContentShareContent::fromJson(obj(R"({"languages": {}})")).nameFor("en"));
    // With neither "ko" nor "en" present the result is empty; the poster's other language is not
    // used in their place.
    EXPECT_FALSE(ShareContentShareContent::fromJson(obj(R"({"languages": {"vi": {}}})")).nameFor("ko"));
}

// A filter section goes out as a variant map and comes back, and has a second, ordered form for
// text. The two differ: isAll survives in the ordered text but is lost on the way through the map.
TEST(InviteModels, FiltersSurviveTheirMapForm)
{
    // Entries that leave out the third value get isAll false, as the written form below shows.
    InviteFilterModel m{QStringLiteral("Reward Status"), 1, QStringLiteral("Claimed"),
                        QList<InviteFilterItem>{{-1, QStringLiteral("All"), true}, {0, QStringLiteral("Pending Claim")}, {1, QStringLiteral("Claimed")}}};
    const InviteFilterModel back = InviteFilterModel::fromJson(m.toJson());
    EXPECT_EQ(back.selectedId, 1);
    EXPECT_EQ(back.selectedName, QStringLiteral("Claimed"));
    ASSERT_TRUE(back.list.has_value());
    ASSERT_EQ(back.list->size(), 3);
    EXPECT_FALSE(back.list->first().isAll) << "the map form does not bring isAll back";
    // The written form keeps the record's own key order.
    EXPECT_EQ(dumpCompactString(m.toOrderedJson()),
              R"({"title":"Reward Status","selectedId":1,"selectedName":"Claimed","list":[)"
              R"({"id":-1,"name":"All","isAll":true},{"id":0,"name":"Pending Claim","isAll":false},{"id":1,"name":"Claimed","isAll":false}]})");

    // Nulls stay null, and a section without entries writes no "list" and reads none back.
    const InviteFilterModel bare = InviteFilterModel::fromJson({});
    EXPECT_FALSE(bare.selectedId || bare.title || bare.selectedName || bare.list);
    EXPECT_EQ(bare.chosenId(), -1) << "an absent choice counts as All";
    EXPECT_FALSE(bare.toJson().contains("list"));
    // Absent fields are treated in two ways: selectedId is written as null, while the list key is
    // left out altogether.
    EXPECT_TRUE(bare.toJson().value("selectedId").isNull());
    EXPECT_EQ(dumpCompactString(bare.toOrderedJson()), R"({"title":null,"selectedId":null,"selectedName":null})");
    // A "list" key that holds null reads the same as no key at all.
    const InviteFilterModel nullList = InviteFilterModel::fromJson({{"list", QVariant::fromValue(nullptr)}});
    EXPECT_FALSE(nullList.list.has_value());
    // An entry with a null id is still an entry: the list keeps it, with its fields empty.
    const InviteFilterModel unnamed = InviteFilterModel::fromJson({{"list", QVariantList{QVariantMap{{"id", QVariant::fromValue(nullptr)}}}}});
    ASSERT_TRUE(unnamed.list && unnamed.list->size() == 1);
    EXPECT_FALSE(unnamed.list->first().id || unnamed.list->first().name);
    // A script hands whole numbers back as doubles.
    EXPECT_EQ(InviteFilterModel::fromJson({{"selectedId", 7.0}}).selectedId, 7);

    // A value of another kind fails the read.
    const QList<QVariantMap> wrong{
        {{"title", 3}},
        {{"selectedId", "1"}},
        {{"selectedId", 1.5}},
        {{"selectedName", true}},
        {{"list", "x"}},
        {{"list", QVariantList{1}}},
        {{"list", QVariantList{QVariantMap{{"id", "2"}}}}},
        {{"list", QVariantList{QVariantMap{{"name", 2}}}}},
    };
    // Each map has one key, which serves as the failure label; rows that share a key, such as
    // those under "list", print the same label.
    for (const QVariantMap& map : wrong)
        EXPECT_THROW(InviteFilterModel::fromJson(map), JsonTypeError) << map.firstKey().toStdString();
}

using InviteLinks = InviteSandboxTest;

// The code is appended as it stands: an empty one still leaves "?inviteCode=", and the space in "A
// B" is not percent-encoded.
TEST_F(InviteLinks, JoinTheBaseLinkAndTheCode)
{
    EXPECT_EQ(BaseInviteController::getInviteLink("ABC123"), kBase + "?inviteCode=ABC123");
    EXPECT_EQ(BaseInviteController::getInviteLink(""), kBase + "?inviteCode=");
    EXPECT_EQ(BaseInviteController::getInviteNewLink("A B"), kNewBase + "?inviteCode=A B");

    // Before the configuration names the links, the registration page stands in.
    AppLinks::instance().resetForTest();
    // This has to follow the reset, because the base is looked up when the link is built.
    const QString link = BaseInviteController::getInviteLink("ABC123");
    EXPECT_EQ(link, BaseInviteController::fallbackBaseLink() + "?inviteCode=ABC123");
    EXPECT_TRUE(link.startsWith("http")) << link.toStdString();
    EXPECT_TRUE(BaseInviteController::getInviteNewLink("X").startsWith("http"));
}

// Tests on this fixture start signed in as the demo user, with an empty request log.
class InviteRepositoryTest : public InviteSandboxTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since signing in and clearing the log both work on the
        // sandbox.
        InviteSandboxTest::SetUp();
        signInDemo();
        // Clearing after the sign-in keeps its requests out of what the tests count and inspect.
        sandbox().clearReceived();
    }
};

// Reads each part of the demo user's data once and, for some calls, also checks the request behind
// it.
TEST_F(InviteRepositoryTest, ReadsTheDemoBook)
{
    const auto profile = await(ShareRepository::getInviteProfileInfo());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->inviteCode, "RAVU8K2Q");
    EXPECT_EQ(profile->getSelfRate(), 29);
    // The inviter's 29 and the invitee's 71 add up to 100; the high rate is a separate figure.
    EXPECT_EQ(profile->getInviteeRate(), 71);
    EXPECT_EQ(profile->getHighRate(), 40);
    // Both flags need only be present; either value passes.
    EXPECT_TRUE(profile->isLoginLimit.has_value() && profile->isPartner.has_value());

    const auto codes = await(InviteRepository::getInviteCodeList(pulltorefresh::PagingParams::create()));
    ASSERT_TRUE(codes && codes->items);
    EXPECT_EQ(codes->items->size(), 3);
    // Paging parameters created without arguments ask for page 1 with 20 rows.
    EXPECT_EQ(sent("/v1/invite/invite-code/list").last().query.toString(), "pageIndex=1&pageSize=20");

    const auto share = await(ShareRepository::getInviteProfileCodeShare());
    ASSERT_TRUE(share && share->shareContent);
    EXPECT_EQ(share->shareContent->size(), 3);

    const auto records = await(InviteRepository::getInviteRecordList());
    ASSERT_TRUE(records && records->items);
    EXPECT_EQ(sent("/v1/invite/fund-retention-rebate/invite-code/group").last().query.toString(), "pageIndex=1&pageSize=20");

    const auto node = await(InviteRepository::getNodeInfo());
    ASSERT_TRUE(node);
    EXPECT_EQ(node->nodeName, "Genesis Node");
    // This call uses POST although it only reads, so a sandbox route for GET would not match it.
    EXPECT_EQ(sent("/v1/node/node/info").last().method, "POST");
}

// Queries are compared as text, so the order of the parameters counts as well as their values, and
// an argument left empty must add no parameter.
TEST_F(InviteRepositoryTest, SendsEachCallsQuery)
{
    await(InviteRepository::getInvitedUsersList(1, 20, {}, {}));
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.toString(), "pageSize=20&pageNum=1");
    // The order sent is not the order of the arguments: the page size goes before the page number,
    // and the uid before the type.
    await(InviteRepository::getInvitedUsersList(2, 10, "DIRECT", "77"));
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.toString(),
              "pageSize=10&pageNum=2&uid=77&referralType=DIRECT");

    await(InviteRepository::getInviteRebateOverview({}));
    EXPECT_TRUE(sent("/v1/incentive/invite/rebate/overview").last().query.isEmpty());
    // An end without a start is sent alone, with no placeholder for the start.
    await(InviteRepository::getInviteRebateOverview({}, 1700));
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/overview").last().query.toString(), "endTime=1700");

    await(InviteRepository::getInviteRebateRecord(2, {}, 99, 3, 20));
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").last().query.toString(), "inviteLevel=2&endTime=99&pageIndex=3&pageSize=20");

    auto params = pulltorefresh::PagingParams::create(1, 10);
    // Extras are added after the paging parameters and do not replace them.
    params.extras = {{"limit", 10}};
    await(InviteRepository::getInviteRewardList(params));
    EXPECT_EQ(sent("/v1/invite/fund-retention-rebate/list").last().query.toString(), "pageIndex=1&pageSize=10&limit=10");
}

TEST_F(InviteRepositoryTest, YesNoCallsAnswerTrueOnlyWhenAccepted)
{
    ASSERT_TRUE(await(InviteRepository::addInviteCode(false, "", 0.8)));
    // QJsonValue(0) is a number, so a body with false for isDefault would not match.
    const QJsonObject body = sent("/v1/invite/invite-code").last().json().toObject();
    EXPECT_EQ(body["isDefault"], QJsonValue(0));
    EXPECT_EQ(body["selfCommissionRate"], QJsonValue(0.8));
    EXPECT_EQ(body["remark"], QJsonValue(""));
    // The raw bytes are compared because parsing the body into a QJsonObject would lose the key
    // order.
    EXPECT_EQ(sent("/v1/invite/invite-code").last().body, QByteArray("{\"isDefault\":0,\"selfCommissionRate\":0.8,\"remark\":\"\"}"))
        << "the keys in their order";
    ASSERT_TRUE(await(InviteRepository::addInviteCode(true, "x", 1)));
    EXPECT_EQ(sent("/v1/invite/invite-code").last().json().toObject()["isDefault"], QJsonValue(1));

    const auto codes = await(InviteRepository::getInviteCodeList(pulltorefresh::PagingParams::create()));
    // The id is taken from the list, so the call names a code the sandbox holds; at(1) needs at
    // least two codes.
    const qint64 id = *codes->items->at(1).id;
    // No remark is sent as an empty text, so the key stays in the body.
    EXPECT_TRUE(await(InviteRepository::setRemark(id, std::nullopt)));
    const auto put = sent(QStringLiteral("/v1/invite/invite-code/remark/%1").arg(id));
    ASSERT_EQ(put.size(), 1);
    EXPECT_EQ(put.last().method, "PUT");
    EXPECT_EQ(put.last().json().toObject()["remark"], QJsonValue(""));

    // Refused by the server: false, and the client's one error snack bar.
    EXPECT_FALSE(await(InviteRepository::setAsDefault(424242)));
    // A claim answers with an outcome that can be asked for refused() or booked(), not with a
    // plain yes or no.
    EXPECT_TRUE(await(InviteRepository::receiveReward(1)).refused());
    EXPECT_TRUE(await(InviteRepository::receiveReward(1044)).booked());
    EXPECT_TRUE(await(InviteRepository::receiveReward(1044)).refused()) << "a reward is claimed once";
    // One for each refusal: setAsDefault, the claim of 1, and the second claim of 1044. The calls
    // that succeeded add none.
    EXPECT_EQ(snack_test::asked(SnackBarKind::error).size(), 3);
}

using FreshInviteBook = InviteSandboxTest;

// Starts from the plain sandbox fixture, because InviteRepositoryTest would already have signed in
// the demo user.
TEST_F(FreshInviteBook, HoldsOneCodeAndNothingToClaim)
{
    signInFresh();
    const auto codes = await(InviteRepository::getInviteCodeList(pulltorefresh::PagingParams::create()));
    ASSERT_TRUE(codes && codes->items);
    ASSERT_EQ(codes->items->size(), 1);
    EXPECT_TRUE(codes->items->first().isDefault.value_or(false));
    const auto profile = await(ShareRepository::getInviteProfileInfo());
    // The code on the profile has to be the one marked as default in the list.
    EXPECT_EQ(profile->inviteCode, codes->items->first().inviteCode);
    EXPECT_EQ(profile->getSelfRate(), 100);
    const auto rewards = await(InviteRepository::getInviteRewardList(pulltorefresh::PagingParams::create()));
    ASSERT_TRUE(rewards && rewards->items);
    EXPECT_TRUE(rewards->items->isEmpty());
    // The count is present and zero, so a caller can tell "nothing to claim" from a missing
    // figure.
    EXPECT_EQ(await(InviteRepository::notReceivedReward())->allCnt, 0.0);
    EXPECT_EQ(await(InviteRepository::getCommissionData())->rewardAll, "0.00");
}

// A refusal by the server, an answer without data and an answer of the wrong shape each end
// differently for the caller.
TEST_F(InviteRepositoryTest, FailuresAndOddAnswers)
{
    sandbox().injectHttpFault("/v1/invite/commission-data/summary", SandboxHttpFault::refused(9001, "down"));
    EXPECT_FALSE(await(InviteRepository::getCommissionData()));
    // The repository reports the refusal once, so a caller that gets an empty result need not show
    // an error of its own.
    EXPECT_EQ(snack_test::asked(SnackBarKind::error).size(), 1);

    sandbox().addRoute("GET", "/v1/invite/profile/info", [](const SandboxRequest&) { return SandboxReply::ok(); });
    const auto empty = await(ShareRepository::getInviteProfileInfo());
    ASSERT_TRUE(empty) << "no data is a profile with nothing in it";
    EXPECT_FALSE(empty->inviteCode);

    // Registering the same method and path again takes over from the route added above, which the
    // next check relies on.
    sandbox().addRoute("GET", "/v1/invite/profile/info",
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"inviteCode", 42}}); });
    // A wrong field type reaches the caller as an exception, not as an empty result, and so must
    // be caught separately.
    EXPECT_THROW(await(ShareRepository::getInviteProfileInfo()), JsonTypeError);

    sandbox().addRoute("GET", "/v1/invite/userInvitation/invitedUsersList",
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    // An empty array is a valid answer: a list that is present and has no users.
    EXPECT_EQ(await(InviteRepository::getInvitedUsersList(1, 20, {})), QList<InvitedUser>());
    sandbox().addRoute("GET", "/v1/invite/userInvitation/invitedUsersList",
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"a", 1}}); });
    // An object where an array belongs gives no result at all, and here without an exception.
    EXPECT_FALSE(await(InviteRepository::getInvitedUsersList(1, 20, {})));
}

} // namespace
