// The flash-sale guide read from the sandbox (well-formed, empty and mistyped answers) and the
// invitation-code dialog's rules: when "Completed" is enabled, what is sent, when it closes.
#include "common/network/network_fixture_test.h"
#include "features/trade/market/seckill/seckill_activity_model.h"
#include "features/trade/market/seckill/seckill_invite_code_dialog.h"
#include "features/trade/market/seckill/seckill_repository.h"
#include "l10n/lt_runtime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class SeckillGuideTest : public NetworkTest
{
protected:
    void TearDown() override
    {
        // Requests still under way are finished before the base class takes the fixture down.
        drainRequests();
        NetworkTest::TearDown();
    }
    std::optional<QList<SeckillActivityModel>> guide() { return await(SeckillRepository::instance().getSeckillActivityGuide()); }
    void answer(const QByteArray& data)
    {
        // QJsonDocument parses a whole array or object, so the text is wrapped in an array and its
        // first element taken out. For "[]" the parser sees "[[]]" and value becomes the empty
        // array.
        const QJsonValue value = QJsonDocument::fromJson("[" + data + "]").array().first();
        sandbox().addRoute("GET", "/v1/seckill/public/activity/guide", [value](const SandboxRequest&) { return SandboxReply::ok(value); });
    }
};

} // namespace

TEST_F(SeckillGuideTest, TheSandboxAnnouncesTheComingSessionAndTheRunningOne)
{
    const auto list = guide();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2);
    const SeckillActivityModel& next = list->first();
    EXPECT_EQ(next.activityStatus(), SeckillActivityStatus::notStarted);
    EXPECT_GT(next.startTime, next.nowTime);
    // Times are in milliseconds, so the coming session starts at most 3,600,000 ms, one hour,
    // after nowTime.
    EXPECT_LE(next.startTime - next.nowTime, 3600 * 1000);
    EXPECT_EQ(list->at(1).activityStatus(), SeckillActivityStatus::ongoing);

    const OrderedJson json = next.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The vector comparison checks the order of the keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"sessionId", "activityId", "activityName", "sessionNo", "sessionDate", "status",
                                              "startTime", "nextStartTime", "lastSession", "nowTime"}));
    // Reading the written JSON back and writing it again must give the same JSON, so no field is
    // lost or changed on the way.
    EXPECT_EQ(SeckillActivityModel::fromJson(toQJsonValue(json).toObject()).toJson(), json);
}

TEST_F(SeckillGuideTest, AnythingButAListOfWellTypedActivitiesIsNothing)
{
    // The status and non-object cases put a good activity before the bad one, which shows that the
    // repository returns no partial list. The first two cases stop at the check of the list
    // itself, before any activity is parsed.
    const std::pair<const char*, const char*> cases[] = {
        {"an empty list", "[]"},
        {"no list", R"({"activityId":"1"})"},
        {"a status written as text", R"([{"activityId":"1","status":0},{"activityId":"2","status":"1"}])"},
        {"an id written as a number", R"([{"activityId":1}])"},
        {"an element that is no object", R"([{"activityId":"1"},7])"},
        {"a fractional time", R"([{"activityId":"1","startTime":1.5}])"},
    };
    for (const auto& [why, data] : cases) {
        SCOPED_TRACE(why);
        answer(data);
        EXPECT_FALSE(guide().has_value());
    }
    // An explicit null is not a mistyped value: it gives the field's default, 0 for the status and
    // "" for the name, and the list is kept.
    answer(R"([{"activityId":"1","status":null,"activityName":null}])");
    const auto defaults = guide();
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->first().status, 0);
    EXPECT_EQ(defaults->first().activityName, "");

    // The last answer set above was a good one, so the missing result here comes from the 404
    // alone.
    sandbox().injectHttpFault("/v1/seckill/public/activity/guide", SandboxHttpFault::withStatus(404));
    EXPECT_FALSE(guide().has_value());
}

TEST(SeckillStatus, CodesOtherThanOneToThreeAreNotStarted)
{
    // The values 4 and -1 lie just outside the known codes and fall back to notStarted, as 0 does.
    const std::pair<int, SeckillActivityStatus> cases[] = {
        {0, SeckillActivityStatus::notStarted}, {1, SeckillActivityStatus::ongoing}, {2, SeckillActivityStatus::soldOut},
        {3, SeckillActivityStatus::ended},      {4, SeckillActivityStatus::notStarted}, {-1, SeckillActivityStatus::notStarted}};
    for (const auto& [code, status] : cases) {
        SeckillActivityModel m;
        m.status = code;
        EXPECT_EQ(m.activityStatus(), status) << code;
        // The map carries the mapped status, not the raw code: for 4 it holds the number of
        // notStarted.
        EXPECT_EQ(m.toMap().value("saleStatus").toInt(), int(status)) << "what the banner shows for " << code;
    }
}

// ---- the invitation-code dialog ----------------------------------------------------------------

namespace {

class InviteCodeTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        // Stands in for the back end. The code is recorded before the failure is thrown, so sent
        // also grows for a request that fails; accept and fail are read at call time, so a test
        // can change them between two calls.
        SeckillInviteCodeController::setChangeInviter([this](QString code) -> QCoro::Task<bool> {
            sent << code;
            if (fail)
                throw std::runtime_error("offline");
            co_return accept;
        });
    }
    void TearDown() override
    {
        // The installed lambda holds this fixture's address and the slot outlives the test, so it
        // is emptied before the fixture goes.
        SeckillInviteCodeController::setChangeInviter({});
        SnackBarState::instance().resetForTest();
        VirtualTimeTest::TearDown();
    }
    QStringList sent;
    bool accept = false;
    bool fail = false;
    int completed = 0;
    // Built directly, without show() or the service locator. It is declared last, so it is
    // destroyed before the counter its callback changes.
    SeckillInviteCodeController controller{[this] { ++completed; }};
};

} // namespace

TEST_F(InviteCodeTest, CompletedIsEnabledBySkippingOrAnyTypedText)
{
    EXPECT_FALSE(controller.buttonEnabled());
    controller.setCode("   ");
    EXPECT_TRUE(controller.buttonEnabled()) << "spaces count as text";
    controller.setCode("AB12CD34");
    controller.toggleSkip();
    EXPECT_TRUE(controller.skip());
    EXPECT_EQ(controller.code(), "") << "skipping empties the field";
    EXPECT_TRUE(controller.buttonEnabled());
    // The first toggle emptied the field, so the earlier code does not come back and nothing
    // enables the button.
    controller.toggleSkip();
    EXPECT_FALSE(controller.buttonEnabled()) << "unticked with an empty field";
}

TEST_F(InviteCodeTest, OnlyABoundCodeOrSkippingCloseAndContinue)
{
    // Two spaces enable the button, since the raw text is not empty, but they are trimmed to ""
    // before sending. Without skip, the refusal then shows the error and does not complete.
    controller.setCode("  ");
    test_tasks::await(controller.bindInviteCode());
    EXPECT_EQ(sent, QStringList{""}) << "the trimmed code: nothing";
    EXPECT_EQ(completed, 0);
    // The snack bar waits out its debounce before it shows a text, so virtual time is moved past
    // it.
    advance(SnackBarState::debounceMs + 100);
    EXPECT_EQ(SnackBarState::instance().text(), LtRuntime::textByKey("error_message_referral_code_format"));

    accept = true;
    controller.setCode(" AB12CD34 ");
    test_tasks::await(controller.bindInviteCode());
    EXPECT_EQ(sent.last(), "AB12CD34");
    EXPECT_EQ(completed, 1);

    // Skipping: a refusal still continues, whatever was typed afterwards; a failed request does not.
    accept = false;
    controller.toggleSkip();
    // Typing does not turn skip off, and while skip is on the typed text is left out of the
    // request.
    controller.setCode("typed later");
    test_tasks::await(controller.bindInviteCode());
    EXPECT_EQ(sent.last(), "");
    EXPECT_EQ(completed, 2);
    // The failure is tested before the skip rule, so even a skipping user stays in the dialog and
    // the count remains 2.
    fail = true;
    test_tasks::await(controller.bindInviteCode());
    EXPECT_EQ(completed, 2);
}
