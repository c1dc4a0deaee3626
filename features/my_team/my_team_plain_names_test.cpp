// Other users choose their own names: a member whose nickname is markup shows that markup as text on the
// leader's screen, and the picture it names is never fetched.
#include "features/my_team/controller/my_team_user_detail_controller.h"
#include "features/my_team/my_team_page_fixture_test.h"
#include "platform/router/router.h"
#include "sandbox/src/my_team/sandbox_my_team.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

namespace {

class MyTeamPlainNamesTest : public MyTeamPageTest
{
};

} // namespace

TEST_P(MyTeamPlainNamesTest, AMarkupNicknameShowsAsTextAndFetchesNothing)
{
    QTcpServer pixel;
    ASSERT_TRUE(pixel.listen(QHostAddress::LocalHost));
    int fetches = 0;
    QObject::connect(&pixel, &QTcpServer::newConnection, [&] { ++fetches; });
    const QString name = QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:%1/x.png\">").arg(pixel.serverPort());
    const QJsonObject member{{"uid", sandbox_my_team::kBusyMemberUid}, {"username", "m@x.com"}, {"nickName", name},
                             {"level", 3}, {"levelName", "VIP3"}, {"referralType", "DIRECT"}, {"vipDiff", "RATING"},
                             {"directContributionProfit", 1}, {"directContributionProfitDiff", 0},
                             {"indirectContributionProfit", "0"}, {"PeerContributionProfit", 0},
                             {"PeerContributionProfitDiff", 0}, {"PeerContributionProfitDiffPercent", 0},
                             {"extremeContributionProfit", 0}, {"directContributionProfitPercent", 0},
                             {"previousLevel", 2}, {"previousLevelName", "VIP2"}, {"teamNum", 0}, {"selfPerformance", "0"}};
    Router::instance().toNamed("/myTeam/main/userDetail", {},
                               {{"userMemberInfo", QString::fromUtf8(QJsonDocument(member).toJson(QJsonDocument::Compact))}});
    ASSERT_TRUE(at("/myTeam/main/userDetail"));
    MyTeamUserDetailController* d = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (d = Get::tryFind<MyTeamUserDetailController>()) && d->memberInfo(); }));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamDetailName") && !page->text("myTeamDetailName").isEmpty(); }));
    EXPECT_EQ(page->text("myTeamDetailName"), name);
    EXPECT_EQ(page->item("myTeamDetailName")->property("textFormat").toInt(), 0) << "plain text";
    (void)page->grab();
    EXPECT_FALSE(page->waitFor([&] { return fetches > 0; }, 1500));
}

INSTANTIATE_TEST_SUITE_P(Themes, MyTeamPlainNamesTest, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const auto& info) { return pageThemeName(info.param).toStdString(); });
