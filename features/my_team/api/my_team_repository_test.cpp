// The team repository against the sandbox: each call's verb, path, query and overlay, the list
// readers, and that a failed request and an unreadable answer both give no record.
#include "features/my_team/api/my_team_repository.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/decimal/decimal.h"

#include "common/models/user_info.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "sandbox/src/my_team/sandbox_my_team.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_fixture.h"

#include <gtest/gtest.h>

using test_tasks::await;

namespace {

class MyTeamRepositoryTest : public AiSandboxTest
{
protected:
    SandboxRecord last(const QString& path) { return sandbox().requests(path).constLast(); }
    void answer(const QString& path, const QJsonValue& data)
    {
        sandbox().addRoute("GET", path, [data](const SandboxRequest&) { return SandboxReply::ok(data); });
    }
};

template<class T>
QCoro::Task<bool> ok(QCoro::Task<T> task)
{
    const T result = co_await std::move(task);
    co_return result.has_value();
}

QVariantMap member(qint64 uid)
{
    return {{"userId", QString::number(uid)}};
}

} // namespace

TEST_F(MyTeamRepositoryTest, EachCallSendsItsPathQueryAndOverlay)
{
    using R = MyTeamRepository;
    using A = AiRepository;
    const qint64 m = sandbox_my_team::kFirstMemberUid;
    struct Case
    {
        const char* what;
        std::function<QCoro::Task<bool>()> run;
        QString path;
        const char* query;
        bool overlay;
    };
    const QVariantMap window{{"startTime", 1}, {"endTime", 2}};
    const QList<Case> cases{
        {"team detail", [&] { return ok(R::userTeamDetail({{"userId", "7"}})); }, R::userTeamDetailPath, "userId=7", true},
        {"person performance", [&] { return ok(R::userTeamDetailNew(member(m))); }, R::userTeamDetailNewPath, "userId=8100", true},
        {"yesterday profit", [&] { return ok(R::userTeamYejiDetail(member(m))); }, R::userTeamYejiDetailPath, "userId=8100", true},
        {"contribution", [&] { return ok(R::getTeamYesContributeInfo(member(m))); }, R::teamYesContributeInfoPath, "userId=8100", true},
        {"income", [&] { return ok(A::getTeamUserProfitInfo("7")); }, A::teamUserProfitInfoPath, "user-id=7", false},
        {"members quiet", [&] { return ok(A::getTeamMembers(false, {{"pageNum", 1}, {"pageSize", 10}})); }, A::teamMembersPath, "pageNum=1&pageSize=10", false},
        {"members", [&] { return ok(A::getTeamMembers(true, {{"pageNum", 1}, {"pageSize", 10}})); }, A::teamMembersPath, "pageNum=1&pageSize=10", true},
        {"orders", [&] { return ok(A::getTeamOrders(true, {{"pageSize", 10}})); }, A::teamOrdersPath, "pageSize=10", true},
        {"member orders", [&] { return ok(R::getUserMemberOrderDataNew(member(m), false)); }, R::memberOrderNewPath, "userId=8100", false},
        {"AI daily", [&] { return ok(R::getAiCurrentList(member(m))); }, R::aiCurrentListPath, "userId=8100", true},
        {"AI daily coin", [&] { return ok(R::getAiCurrentList({{"userId", m}, {"currency", "BTC"}})); }, R::aiCurrentListPath, "userId=8100&currency=BTC", true},
        {"DA30-360 product", [&] { return ok(R::aiRegularList({{"userId", m}, {"pageSize", 30}, {"productId", 2}})); }, R::aiRegularListPath, "userId=8100&pageSize=30&productId=2", true},
        {"DA30-360", [&] { return ok(R::aiRegularList({{"userId", m}, {"pageSize", 50}})); }, R::aiRegularListPath, "userId=8100&pageSize=50", true},
        {"products", [&] { return ok(R::getSelectListData(member(m))); }, R::selectListPath, "userId=8100", false},
        {"vip", [&] { return ok(R::getinvitevip("8101")); }, R::inviteVipPath + "/8101", "", false},
        {"statistics", [&] { return ok(R::getMemberData({{"userId", "7"}})); }, R::memberDataPath, "userId=7", false},
        {"pie", [&] { return ok(R::getPieChartData({})); }, R::distributionPath, "", false},
        {"revenue pie", [&] { return ok(R::getMemberPieChartData(window)); }, R::distributionPath, "startTime=1&endTime=2", true},
        {"bars", [&] { return ok(R::getBarChartData(window)); }, R::dailyTrendPath, "startTime=1&endTime=2", true},
        {"line", [&] { return ok(R::getLineChartData(window)); }, R::totalTrendPath, "startTime=1&endTime=2", false},
        {"performance", [&] { return ok(A::getTeamPerformanceInfo(false)); }, A::teamPerformancePath, "", false},
        {"config", [&] { return ok(A::getTeamVipConfig("3")); }, A::vipConfigPath + "/3", "level=3", true},
        {"config map", [&] { return ok(R::getTeamVipConfig({{"level", 3}, {"userId", "7"}})); }, A::vipConfigPath + "/3", "level=3&userId=7", true},
        {"notice", [&] { return ok(R::getVipLevelNotice()); }, R::levelNoticePath, "", false},
        {"invite detail", [&] { return ok(R::getInviteDetail(9, false)); }, R::inviteDetailPath, "level=9", false},
        {"invite dialog", [&] { return ok(R::getInviteDetail(9, true)); }, R::inviteDetailPath, "level=9", true},
        {"direct detail", [&] { return ok(R::getDirectDetail()); }, R::directDetailPath, "", true},
        {"analysis", [&] { return ok(R::getIncomeAnalysisData({{"user-id", "7"}})); }, R::incomeAnalysisPath, "user-id=7", true},
        {"custody summary", [&] { return ok(R::getInvestSummaryByAllUser()); }, R::investSummaryPath, "", false},
        {"level statistics", [&] { return ok(R::getLevelStatistics({{"userId", "7"}})); }, R::levelStatisticsPath, "userId=7", true},
    };
    for (const Case& c : cases) {
        const int shows = LoadingState::instance().showCount();
        EXPECT_TRUE(await(c.run())) << c.what;
        ASSERT_FALSE(sandbox().requests(c.path).isEmpty()) << c.what;
        const SandboxRecord r = last(c.path);
        EXPECT_EQ(r.method, "GET") << c.what;
        EXPECT_EQ(r.query.toString(), c.query) << c.what;
        EXPECT_EQ(LoadingState::instance().showCount() > shows, c.overlay) << c.what;
    }
    EXPECT_EQ(LoadingState::instance().visible(), false) << "every overlay hidden again";

    Get::find<UserService>()->setUserInfo(UserInfo::fromJson({{"userId", 10000000001LL}}));
    (void)await(R::sendComment({{"reviewResult", true}}));
    const SandboxRecord review = last(R::reviewsSavePath);
    EXPECT_EQ(review.method, "POST");
    EXPECT_EQ(review.body, R"({"reviewResult":true})");
    EXPECT_EQ(review.header("user_id"), "10000000001");
}

TEST_F(MyTeamRepositoryTest, ListsAndUnreadableAnswers)
{
    using R = MyTeamRepository;
    answer(R::vipConfigListPath, QJsonArray{QJsonObject{{"level", 1}}, 5, QJsonObject{{"level", 2}}});
    EXPECT_EQ(await(R::getVipConfigList()).size(), 2) << "entries that are not objects are skipped";
    answer(R::vipConfigListPath, QJsonValue());
    EXPECT_TRUE(await(R::getVipConfigList()).isEmpty());

    answer(R::partitionedPath, QJsonObject{{"x", 1}});
    EXPECT_FALSE(await(R::partitioned({})));
    const QJsonObject record{{"id", "p1"}, {"contribUid", 8101}, {"profitUid", 7}, {"contribVipLevel", 2}, {"profitVipLevel", 8},
                             {"inviteDepth", 1}, {"commissionType", "DIRECT_COMMISSION"}, {"profitDate", "2025-03-07"},
                             {"baseProfitAmount", 10.5}, {"orderProfitAmount", 1.25}, {"rate", 10}, {"profitAmount", 1.25},
                             {"orderId", "5905644"}, {"profitRecordId", "r1"}, {"status", 1}, {"ctime", "c"}, {"mtime", "m"}};
    answer(R::partitionedPath, QJsonArray{record});
    EXPECT_EQ(await(R::partitioned({{"date", "1741305600000"}, {"commissionTypes", "DIRECT_COMMISSION"}}))->first().orderId, "5905644");
    EXPECT_EQ(last(R::partitionedPath).query.toString(), "date=1741305600000&commissionTypes=DIRECT_COMMISSION")
        << "the day before the kinds, as the reward page builds them";
    QJsonObject textUid = record;
    textUid.insert("contribUid", "8101");
    answer(R::partitionedPath, QJsonArray{record, textUid});
    EXPECT_FALSE(await(R::partitioned({}))) << "one unreadable record stops the whole answer";
    answer(R::partitionedPath, QJsonArray{QJsonObject{}, 1});
    EXPECT_FALSE(await(R::partitioned({}))) << "an entry that is not an object";

    // A success without data: all-optional records are empty, strict ones give nothing.
    answer(R::userTeamDetailPath, QJsonValue());
    const std::optional<TeamDertailEntity> detail = await(R::userTeamDetail({}));
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->totalPerformance.has_value());
    answer(AiRepository::teamUserProfitInfoPath, QJsonValue());
    EXPECT_EQ(await(AiRepository::getTeamUserProfitInfo("")), MyTeamUserProfitInfoData{});
    answer(AiRepository::teamMembersPath, QJsonValue());
    EXPECT_FALSE(await(ai_frame::quietly(AiRepository::getTeamMembers(false, {}))))
        << "a page without content is unreadable, not an error to the caller";
    answer(R::dailyTrendPath, QJsonObject{{"currentDailyProfit", "x"}});
    EXPECT_FALSE(await(R::getBarChartData({})));

    // A business error: the client reports it and the caller gets nothing.
    const SandboxHttpFault refused = SandboxHttpFault::refused(20999, "Busy");
    sandbox().injectHttpFault(AiRepository::teamOrdersPath, refused);
    const int shows = int(SnackBarState::instance().calls().size());
    EXPECT_FALSE(await(AiRepository::getTeamOrders(true, {})));
    EXPECT_GT(int(SnackBarState::instance().calls().size()), shows);
    EXPECT_FALSE(LoadingState::instance().visible());
    sandbox().injectHttpFault(R::vipConfigListPath, refused);
    EXPECT_TRUE(await(R::getVipConfigList()).isEmpty());
}

TEST_F(MyTeamRepositoryTest, SandboxTeamPagesAndGuardsItsMembers)
{
    using R = MyTeamRepository;
    const std::optional<MyTeamMemberBeanData> first = await(AiRepository::getTeamMembers(false, {{"pageNum", 1}, {"pageSize", 10}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->content->size(), 10);
    EXPECT_EQ(first->totalElements, sandbox_my_team::kDemoTeamSize);
    const std::optional<MyTeamMemberBeanData> filtered =
        await(AiRepository::getTeamMembers(false, {{"referralType", "DIRECT"}, {"level", "3"}, {"pageNum", 1}, {"pageSize", 10}}));
    ASSERT_TRUE(filtered && !filtered->content->isEmpty());
    for (const MyTeamMemberBeanDataContent& c : *filtered->content) {
        EXPECT_EQ(c.referralType.text(), "DIRECT");
        EXPECT_EQ(c.level, 3);
    }

    const std::optional<TeamOrderEntity> orders = await(AiRepository::getTeamOrders(false, {{"pageSize", 10}}));
    ASSERT_TRUE(orders && orders->items->size() == 10);
    const std::optional<TeamOrderEntity> next = await(AiRepository::getTeamOrders(false, {{"since", *orders->items->last().id}, {"pageSize", 10}}));
    ASSERT_TRUE(next && !next->items->isEmpty());
    EXPECT_NE(next->items->first().id, orders->items->first().id);

    const int shows = int(SnackBarState::instance().calls().size());
    EXPECT_FALSE(await(R::userTeamDetailNew(member(1))));
    EXPECT_FALSE(await(R::getinvitevip("99999")));
    EXPECT_FALSE(await(R::getUserMemberOrderDataNew({{"userId", 1}, {"user_id", sandbox_my_team::kFirstMemberUid}}, false)))
        << "the caller is the session, whatever the query claims";
    EXPECT_GT(int(SnackBarState::instance().calls().size()), shows);
}

// One member, one set of figures: the member list's yesterday earnings and performances are what the
// member's detail routes answer.
TEST_F(MyTeamRepositoryTest, AMembersRowAndItsDetailTellTheSameFigures)
{
    using R = MyTeamRepository;
    const std::optional<MyTeamMemberBeanData> page = await(AiRepository::getTeamMembers(false, {{"pageNum", 1}, {"pageSize", 10}}));
    ASSERT_TRUE(page && page->content->size() >= 3);
    const auto num = [](const QString& text) { return Decimal::parse(text).value_or(Decimal(-1)); };
    for (const MyTeamMemberBeanDataContent& row : page->content->mid(0, 3)) {
        const qint64 uid = row.uid.value_or(0);
        SCOPED_TRACE(uid);
        const QVariantMap who = member(uid);
        const std::optional<TeamDertailEntity> personal = await(R::userTeamDetailNew(who));
        const std::optional<YesProfitEntity> team = await(R::userTeamYejiDetail(who));
        const std::optional<TeamYesContributeInfoEntity> yesterday = await(R::getTeamYesContributeInfo(who));
        ASSERT_TRUE(personal && team && yesterday);
        EXPECT_EQ(num(personal->totalPerformance.text()), num(row.selfPerformance.text())) << "Personal Performance";
        EXPECT_EQ(num(team->teamDemandUSD.text()) + num(team->teamFixUSD.text()), num(row.teamPerformance.text())) << "Team Results";
        EXPECT_EQ(num(yesterday->yesContributeTotalProfit.text()), num(row.contributionProfit.text())) << "yesterday's earnings";
        EXPECT_EQ(num(yesterday->yesContributePersonProfit.text()) + num(yesterday->yesContributeTeamProfit.text()),
                  num(yesterday->yesContributeTotalProfit.text()));
    }
}
