// The team level, income analysis, report, reward detail, release record, date panel and level
// rule pages in the app's navigator against the sandbox, in both themes, signed in as the demo
// account: the level page from the AI team page with its figures, one invite-detail request per
// refresh while it fails, the report rated once per user, and a reward bill of the capital flow
// with its order id copied.
#include "common/constant/router_name.h"
#include "features/my_team/my_team_page_fixture_test.h"
#include "common/network/network_fixture_test.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/my_dialog_utils.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_capital_flow_controller.h"
#include "features/my_team/api/my_team_repository.h"
#include "features/my_team/controller/my_team_team_records_controllers.h"
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "features/my_team/utils/team_level_logic.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "platform/core/clock.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/my_team/sandbox_my_team.h"
#include "tests/support/page_harness.h"

#include <QColor>
#include <QImage>
#include <QJSValue>
#include <QJsonArray>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// Opens the team level, income analysis, release record, reward detail, level rule and date panel
// screens through the router and checks them against the sandbox in each theme. The tests share
// one pattern: set faults or switches first, navigate, wait until the page's state object is in
// the locator and has ended its load, then compare state, drawn items and the sandbox's request
// log. The log matters as much as the screen, since several tests prove that a request was not
// sent or not repeated. Two tests at plain level check the income reader and the date range
// without a page.
class TeamLevelPagesTest : public MyTeamPageTest
{
protected:
    // The number of requests the sandbox has logged for the path, failed ones included, which is
    // what lets a test see a repeated or a needless call.
    int count(const QString& path) { return int(sandbox().requests(path).size()); }
    // Falls back to "0" when the user information carries no id, so the caller always gets a
    // number as text.
    QString userId() { return QString::number(Get::find<UserService>()->userInfo().userId().value_or(0)); }
};

} // namespace

// Follows the way a user takes, from the AI team controller to the level page, then reads the
// figures, the measured layout and the lines that differ between the themes.
TEST_P(TeamLevelPagesTest, LevelPageFromTheAiTeamPageShowsTheDemoFigures)
{
    auto* ai = new AIAssetController();
    Get::put(ai);
    // The level page is handed figures this controller holds, so they have to be in before it is
    // opened; the check for zero earnings requests below rests on that.
    ASSERT_TRUE(page->waitFor([&] { return !ai->teamLevelText().isEmpty(); })) << "the team's figures of the AI team page";
    ai->openTeamLevel();
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    MyTeamUserLevelState* s = nullptr;
    // The invite details are kept by level and are awaited in addition to the load itself. Level 8
    // reads as SVIP2 in these tests, so 9 is SVIP3, the level to reach next.
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamUserLevelState>()) && !s->isLoading() && s->inviteDetails().contains(9); }));
    EXPECT_FALSE(s->showEmpty());
    EXPECT_EQ(s->levelName(), "SVIP2") << "the notice's level replaces the one the link carried";
    EXPECT_EQ(s->levelRate(), "60%");
    EXPECT_EQ(s->progressTitle(), "Meet all the following conditions to upgrade to SVIP3");
    EXPECT_TRUE(s->updateText().contains("daily at ")) << s->updateText().toStdString();
    EXPECT_EQ(count(AiRepository::teamPerformancePath), 0) << "the AI team page passed the team's earnings";
    EXPECT_TRUE(s->earningsText().endsWith("12,846.12 USDQ")) << s->earningsText().toStdString();
    const QVariantList cards = s->conditionCards();
    ASSERT_EQ(cards.size(), 3) << "SVIP3 asks for no direct referrals";
    const QVariantMap invite = cards[0].toMap();
    EXPECT_EQ(invite.value("kind"), "invite");
    // One of three is reached, so the card has to be unfinished.
    EXPECT_EQ(invite.value("ratio"), "1/3");
    EXPECT_FALSE(invite.value("finished").toBool());
    EXPECT_EQ(invite.value("tempInvite").toMap().value("elements").toList().size(), 2);
    EXPECT_TRUE(cards[1].toMap().contains("tempTeam"));
    EXPECT_EQ(s->tableRows().size(), 11);
    EXPECT_EQ(s->barSegments().size(), 3);
    page->settle();
    page->screenshot(shot("team_level_loaded"));
    {
        // The frosted card lets the header's blurred gradient through near its top, fading further down;
        // the wordmark is drawn from a source three times its size.
        QQuickItem* frost = page->find<QQuickItem>("myTeamUserLevelCardFrost");
        ASSERT_NE(frost, nullptr);
        // The grab is in device pixels while item positions are in logical ones, hence the ratio:
        // at a ratio of 2, the point (30, 40) is the pixel (60, 80).
        const QImage shotImage = page->grab();
        const qreal ratio = shotImage.devicePixelRatio();
        // Reads the colour a tenth of the way across the card at the given share of its height.
        // Within this block the name hides the fixture's at(), which checks the route.
        const auto at = [&](double fy) {
            const QPointF p = frost->mapToScene(QPointF(frost->width() * 0.1, frost->height() * fy));
            return shotImage.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
        };
        const QColor high = at(0.03), low = at(0.97);
        // The differences of the three colour channels are added up, so a slight tint in each is
        // enough: 6, 6 and 5 make 17 and pass, while an evenly filled card gives 0.
        EXPECT_GT(std::abs(high.green() - low.green()) + std::abs(high.red() - low.red()) + std::abs(high.blue() - low.blue()), 12)
            << high.name().toStdString() << " " << low.name().toStdString();
        QQuickItem* logo = page->find<QQuickItem>("myTeamUserLevelLogo");
        ASSERT_NE(logo, nullptr);
        // Status 1 is Image.Ready; the source size below means nothing before the picture has
        // loaded.
        EXPECT_EQ(logo->property("status").toInt(), 1);
        EXPECT_GE(logo->property("sourceSize").toSizeF().height(), 3 * logo->height());
    }
    {
        // Stated gaps and widths, read from the items.
        const auto rect = [&](const char* name) {
            QQuickItem* i = page->find<QQuickItem>(name);
            // A missing or hidden item gives an empty rectangle. The two assertions below catch
            // that for the legend and the element groups, where zeros could otherwise be compared
            // with zeros.
            return i && i->isVisible() ? i->mapRectToScene(QRectF(0, 0, i->width(), i->height())) : QRectF();
        };
        const auto lastChildRight = [&](const char* name) {
            QQuickItem* row = page->find<QQuickItem>(name);
            qreal right = 0;
            // Takes the furthest right edge among the children that are shown and have a width,
            // which leaves out helpers without a size such as a Repeater. A missing row gives 0.
            for (QQuickItem* c : row ? row->childItems() : QList<QQuickItem*>())
                if (c->isVisible() && c->width() > 0)
                    right = std::max(right, c->mapRectToScene(QRectF(0, 0, c->width(), c->height())).right());
            return right;
        };
        const QRectF legend = rect("myTeamUserLevelLegend"), line = rect("myTeamTempInviteLine"),
                     elements = rect("myTeamTempInviteElements"), title = rect("myTeamUserLevelTableTitle");
        ASSERT_FALSE(legend.isEmpty());
        ASSERT_FALSE(elements.isEmpty());
        // Each entry pairs a measured value with the stated one, and half a pixel of difference is
        // allowed. The title entry is really an upper limit: a width of 240 is compared with
        // itself, while 270 is cut to 250 and fails against 270.
        struct Gap { const char* what; double value, stated; } gaps[] = {
            {"legend spread: the last item, with its 10 after it, ends the row", lastChildRight("myTeamUserLevelLegend"), legend.right()},
            {"team line to the element groups", elements.top() - line.bottom(), 20},
            {"element groups spread across the box", lastChildRight("myTeamTempInviteElements"), elements.right()},
            {"level table title fits the 280 box less the icon", std::min(title.width(), 250.0), title.width()},
        };
        for (const Gap& g : gaps)
            EXPECT_NEAR(g.value, g.stated, 0.5) << g.what;
        // Measured only when the ratio is on screen; without it there is no gap to compare.
        if (const QRectF ratio = rect("myTeamTempTeamRatio"), bar = rect("myTeamTempTeamBar"); !ratio.isEmpty()) {
            EXPECT_NEAR(bar.top() - ratio.bottom(), 5, 0.5) << "temporary team results: ratio to bar";
        }
    }

    // The table scrolls sideways.
    auto* table = page->find<QQuickItem>("myTeamUserLevelTable");
    ASSERT_NE(table, nullptr);
    // Content wider than the view is what makes the table scroll sideways.
    EXPECT_GT(table->property("contentWidth").toReal(), table->width());
    // Temporary conditions: the team line carries its dot; in the dark theme the lines are painted
    // with the gradient, in the light theme drawn in the highlight colour.
    const bool dark = GetParam() == PageTheme::Dark;
    int shownLines = 0;
    for (QObject* o : page->findAll("highlightGradient")) {
        auto* painted = qobject_cast<QQuickItem*>(o);
        // The parent decides whether the line is in use. The gradient's own visibility cannot
        // serve here, because it is the very thing that differs by theme and is checked below.
        if (!painted->parentItem()->isVisible())
            continue;
        ++shownLines;
        EXPECT_EQ(painted->isVisible(), dark);
        EXPECT_GT(painted->height(), 0);
    }
    // Without at least one line in use, the loop above would have compared nothing.
    EXPECT_GT(shownLines, 0);
    bool dotted = false;
    for (int level = 0; level <= 10; ++level)
        if (QQuickItem* line = page->find<QQuickItem>(QStringLiteral("myTeamLevelTempSvip%1").arg(level)); line && line->isVisible())
            dotted = line->childItems().size() == 2 && line->childItems().first()->width() == 4;
    EXPECT_TRUE(dotted);
    auto* list = page->find<QQuickItem>("myTeamUserLevelList");
    ASSERT_NE(list, nullptr);
    auto* content = list->property("contentItem").value<QQuickItem*>();
    // The point 60 above the table, in content coordinates, becomes the top of the view, so the
    // table is pictured with some of the page above it.
    list->setProperty("contentY", table->mapToItem(content, QPointF(0, -60)).y());
    page->settle();
    page->screenshot(shot("team_level_grid"));
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    page->settle();
    page->screenshot(shot("team_level_table"));
    // The test put this controller in the locator by hand, so it also takes it out.
    Get::remove<AIAssetController>();
}

// Keeps the invite detail failing and counts its requests through idle frames, a pull to refresh
// and a retry; afterwards it looks at the empty state and at a slow load.
TEST_P(TeamLevelPagesTest, AFailingInviteDetailIsAskedOncePerRefresh)
{
    // Set before the page opens, so that already the first request for the details is refused.
    sandbox().injectHttpFault(MyTeamRepository::inviteDetailPath, SandboxHttpFault::refused(20500, "Busy"));
    Router::instance().toNamed("/myTeam/main/userLevel", {}, {{"myLevel", "8"}});
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    MyTeamUserLevelState* s = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamUserLevelState>()) && !s->isLoading() && count(MyTeamRepository::inviteDetailPath) == 1; }));
    // Frames pass and the cards are read while the details are missing. Neither may start a new
    // request, or a failing server would be asked again with every redraw.
    for (int i = 0; i < 5; ++i) {
        clock().runFrame();
        (void)s->conditionCards();
    }
    page->settle();
    EXPECT_EQ(count(MyTeamRepository::inviteDetailPath), 1) << "a failure is not asked again by itself";

    // The spy listens before the refresh begins, so the signal cannot be missed however fast the
    // answer is.
    QSignalSpy refreshed(s, &MyTeamUserLevelState::refreshFinished);
    s->refresh();
    ASSERT_TRUE(page->waitFor([&] { return refreshed.size() == 1; }));
    page->settle();
    // One request from the opening and one from the pull. Its level is 9, the target that follows
    // the 8 carried by the link.
    EXPECT_EQ(count(MyTeamRepository::inviteDetailPath), 2) << "one request for the level per pull";
    const QUrlQuery q = sandbox().requests(MyTeamRepository::inviteDetailPath).constLast().query;
    EXPECT_EQ(q.queryItemValue("level"), "9");

    // "Please try again" on the empty state asks again too.
    sandbox().clearHttpFaults();
    // With the old fault gone the invite details can load, while the level configuration now
    // fails. The page turns empty, yet the details for level 9 are there, so the two results do
    // not depend on each other.
    sandbox().injectHttpFault(MyTeamRepository::vipConfigListPath, SandboxHttpFault::withStatus(500));
    s->retry();
    ASSERT_TRUE(page->waitFor([&] { return !s->isLoading() && s->showEmpty(); }));
    sandbox().clearHttpFaults();
    EXPECT_TRUE(s->inviteDetails().contains(9));
    page->settle();
    // On a screen 800 high this is 320.
    EXPECT_DOUBLE_EQ(page->item("myTeamUserLevelEmpty")->height(), 0.4 * ScreenUtil::instance().screenHeight()) << "40 % of the screen";
    page->screenshot(shot("team_level_empty"));
    ASSERT_TRUE(page->tapShown("myTeamUserLevelRetry"));
    ASSERT_TRUE(page->waitFor([&] { return !s->isLoading() && !s->showEmpty(); }));

    // While a load with the overlay runs, the page draws what it holds.
    sandbox().injectHttpFault(MyTeamRepository::levelNoticePath, [] { SandboxHttpFault f; f.delayMs = 1500; f.times = 1; return f; }());
    s->retry();
    // Waits for the loading state to begin before settling, so that the picture is not taken of
    // the page as it was before the retry.
    ASSERT_TRUE(page->waitFor([&] { return s->isLoading(); }));
    page->settle();
    page->screenshot(shot("team_level_loading"));
    ASSERT_TRUE(page->waitFor([&] { return !s->isLoading(); }));
}

// The notice arrives with text where the current level should be a number. The load then fails as
// a whole and does not go on with half of the notice.
TEST_P(TeamLevelPagesTest, ANoticeThatDoesNotReadFailsTheLoad)
{
    sandbox().injectHttpFault(MyTeamRepository::levelNoticePath,
                              SandboxHttpFault::bookedAnswering(R"({"currentLevel":"x","futureLevel":9,"isLevelUp":false})"));
    Router::instance().toNamed("/myTeam/main/userLevel", {}, {{"myLevel", "8"}});
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    MyTeamUserLevelState* s = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamUserLevelState>()) && !s->isLoading() && count(MyTeamRepository::levelNoticePath) == 1; }));
    page->settle();
    EXPECT_TRUE(s->showEmpty()) << "nothing of the load is applied";
    // Level 8 came with the route and is read as SVIP2, so the page still has a name to show
    // although the load failed.
    EXPECT_EQ(s->levelName(), "SVIP2") << "the level the link carried stays";
    EXPECT_EQ(count(MyTeamRepository::inviteDetailPath), 0) << "no target level without a notice that reads";
}

TEST_P(TeamLevelPagesTest, ATargetAboveTheTopIsCappedInTheLoadAndTheSection)
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QJsonValue(QJsonObject{{"futureLevelAboveTop", true}});
    // The sandbox has to have the switch on before the page asks for its notice, so the answer is
    // awaited here.
    ASSERT_TRUE(await(ApiClient::instance().post(QStringLiteral("/sandbox/myTeam/level/switches"), std::move(o))));
    Router::instance().toNamed("/myTeam/main/userLevel");
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    MyTeamUserLevelState* s = nullptr;
    // The details arrive under 10, the highest level, whose name is SVIP4; this is the key to wait
    // for and not the higher level the notice names.
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamUserLevelState>()) && !s->isLoading() && s->inviteDetails().contains(10); }));
    EXPECT_EQ(s->progressTitle(), "Meet all the following conditions to upgrade to SVIP4");
    EXPECT_TRUE(s->updateText().contains("SVIP4"));
    for (const SandboxRecord& r : sandbox().requests(MyTeamRepository::inviteDetailPath))
        EXPECT_EQ(r.query.queryItemValue("level"), "10") << "never a level above the top";
    // The switch belongs to the sandbox and not to the page, so the test turns it back itself when
    // it is done.
    ApiClient::PostOptions off;
    off.isShowLoading = false;
    off.data = QJsonValue(QJsonObject{{"futureLevelAboveTop", false}});
    ASSERT_TRUE(await(ApiClient::instance().post(QStringLiteral("/sandbox/myTeam/level/switches"), std::move(off))));
}

// Reads the analysis, opens the report, rates it once and opens it again to see that the rating is
// remembered on the device.
TEST_P(TeamLevelPagesTest, IncomeAnalysisAndTheReportRatedOncePerUser)
{
    // The mark is stored per user on the device. Cleared first, because one left by an earlier run
    // would open the report greyed and without a rating to give.
    KeyValueStorage::instance().putBool(team_level::ratingKey(userId()), false);
    Router::instance().toNamed("/myTeam/main/incomeAnalysis");
    ASSERT_TRUE(at("/myTeam/main/incomeAnalysis"));
    MyTeamIncomeAnalysisState* s = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamIncomeAnalysisState>()) && s->loaded(); }));
    const MyTeamIncomeAnalysisView v = s->view();
    EXPECT_EQ(v.profit, "18.4062");
    EXPECT_EQ(v.diff, "+2.3062");
    EXPECT_TRUE(v.percent.startsWith(QString::fromUtf8("（+")) && v.percent.endsWith(QString::fromUtf8("%）"))) << "full-width brackets";
    EXPECT_EQ(v.personalLevel, "VIP7 -> VIP8");
    // The entries are formatted differently: the fourth keeps one decimal, the first has four.
    EXPECT_EQ(v.legend.at(3).toMap().value("share"), "5.0%") << "parallel earnings: the plain number";
    EXPECT_EQ(v.legend.at(0).toMap().value("share"), "50.0000%");
    EXPECT_EQ(s->pieSections().size(), 4);
    EXPECT_TRUE(v.hasAssessment);
    EXPECT_EQ(sandbox().requests(MyTeamRepository::levelStatisticsPath).constLast().query.queryItemValue("userId"), userId());
    page->settle();
    {
        // The ring at its stated radii, not scaled to the half it sits in.
        QQuickItem* ring = page->find<QQuickItem>("myTeamIncomeRing");
        ASSERT_NE(ring, nullptr);
        const struct { const char* name; double stated; } radii[] = {{"holeRadius", 42}, {"thickness", 40}, {"selectedExtra", 10}};
        for (const auto& r : radii)
            EXPECT_DOUBLE_EQ(ring->property(r.name).toDouble(), r.stated) << r.name;
        // Twice the outer radius: the hole of 42, the ring of 40 and the 10 by which a selected
        // part stands out make 92, so the item needs at least 184 or a selected part would be cut
        // off.
        EXPECT_GE(ring->width(), 2 * (42 + 40 + 10));
    }
    page->screenshot(shot("team_income_analysis"));

    s->openReport();
    // The generating view has to be seen first; the finished text gets a longer wait of 6 seconds
    // below.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiReportGenerating") != nullptr; }));
    page->settle();
    page->screenshot(shot("team_ai_report_generating"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiReportText") != nullptr; }, 6000));
    EXPECT_TRUE(page->item("aiReportText")->property("text").toString().contains("Good"));
    page->settle();
    page->screenshot(shot("team_ai_report"));
    // Asks the sandbox how many reviews it has stored. A failed request gives -1, which no real
    // count can be.
    const auto reviews = [&] {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        const auto d = await(ApiClient::instance().get(QStringLiteral("/sandbox/myTeam/reviews"), std::move(o)));
        return d ? d->value("data").toArray().size() : -1;
    };
    // The check is relative to this number, since the sandbox may already hold reviews from
    // before.
    const int before = reviews();
    ASSERT_TRUE(page->tapShown("aiReportGood"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamThanksDialog") != nullptr && count(MyTeamRepository::reviewsSavePath) > 0; }));
    // The dialog and the sent request do not yet show that the review was stored, so the sandbox's
    // own count is awaited too.
    ASSERT_TRUE(page->waitFor([&] { return reviews() == before + 1; }));
    EXPECT_EQ(sandbox().requests(MyTeamRepository::reviewsSavePath).constLast().body, R"({"reviewResult":true})");
    Router::instance().closeDialog();
    // The dialog has to be gone before the report is opened again, or it would still lie over the
    // sheet.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamThanksDialog") == nullptr; }));

    // Reopened: greyed, and taps do nothing.
    s->openReport();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiReportText") != nullptr; }, 6000));
    EXPECT_TRUE(page->item("aiReportWidget")->property("hasRated").toBool());
    // A rated report draws its pictures under another object name, so finding this one shows that
    // the greyed variant is in use.
    QQuickItem* greyed = page->shown("aiReportGoodRated");
    ASSERT_NE(greyed, nullptr) << "rated: the pictures are drawn in the border colour";
    EXPECT_EQ(greyed->property("tint").value<QColor>(), QColor("#EAEBEC"));
    EXPECT_NE(page->shown("aiReportTitle"), nullptr) << "the dialogs' shared title row";
    page->settle();
    page->screenshot(shot("team_ai_report_rated"));
    ASSERT_TRUE(page->tapShown("aiReportGood"));
    page->settle();
    // Read after the page has settled, so that a request set off by the tap would have had time to
    // arrive.
    EXPECT_EQ(reviews(), before + 1) << "one review per user on the device";
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiReportWidget") == nullptr; }));
}

TEST_P(TeamLevelPagesTest, IncomeAnalysisWithoutDataDrawsZeros)
{
    // Without an analysis the page draws zeros, the grey ring and the empty card.
    sandbox().injectHttpFault(MyTeamRepository::incomeAnalysisPath, SandboxHttpFault::withStatus(500));
    Router::instance().toNamed("/myTeam/main/incomeAnalysis");
    ASSERT_TRUE(at("/myTeam/main/incomeAnalysis"));
    MyTeamIncomeAnalysisState* s = nullptr;
    // loaded() turns true when the load has ended, also when it failed; waiting for data instead
    // would never finish here.
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamIncomeAnalysisState>()) && s->loaded(); }));
    EXPECT_FALSE(s->view().hasAssessment);
    EXPECT_EQ(s->view().profit, "0.00");
    EXPECT_EQ(s->view().diffColor, "#fffc495c") << "no record: the fall colour";
    // A single section makes up the grey ring, where an analysis with data has four.
    EXPECT_EQ(s->pieSections().size(), 1);
    EXPECT_EQ(s->view().legend.at(3).toMap().value("share"), "0%");
    page->settle();
    page->screenshot(shot("team_income_analysis_empty"));
}

// A field of the wrong kind throws instead of being filled with a default, so a broken answer
// cannot pass for an analysis full of zeros.
TEST(TeamIncomeAnalysisLoad, AnUnreadableAnswerStopsTheChain)
{
    // Covered against the sandbox in the page test above; here the reader alone.
    EXPECT_THROW(team_level::MyTeamIncomeAnalysisData::fromJson(QJsonObject{{"timeRange", "x"}}), RecordParseError);
}

// Starts from a bill in the capital flow, so that the detail page gets its data the way the app
// hands it over, and ends with the clipboard.
TEST_P(TeamLevelPagesTest, RewardBillOfTheCapitalFlowWithItsRecordsAndTheCopiedOrderId)
{
    auto* flow = new AICapitalFlowListPageController();
    Get::put(flow);
    // A load has to have ended and brought more than two bills; a list that is still empty would
    // make the search below fail for the wrong reason.
    ASSERT_TRUE(page->waitFor([flow] { return flow->loadsEnded() > 0 && flow->count() > 2; }));
    int reward = -1;
    // Stops at the first bill of type 13 and keeps its index, which is what openBill() expects. If
    // there is none it stays -1, and the assertion stops the test before that is used.
    for (int i = 0; i < flow->bills().size() && reward < 0; ++i)
        if (flow->bills().at(i).type.isNumber(13))
            reward = i;
    ASSERT_GE(reward, 0) << "the demo's direct bonus";
    flow->openBill(reward);
    ASSERT_TRUE(at("/myTeam/main/rewardDetail"));
    MyTeamRewardDetailState* s = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamRewardDetailState>()) && s->records().size() == 3; }));
    EXPECT_EQ(s->header().asset, "+ 3.50  USDQ");
    EXPECT_EQ(s->header().type, "Direct bonus");
    EXPECT_EQ(s->records().at(2).toMap().value("amount"), "0.00400000 USDQ") << "8 decimals below 0.01";
    EXPECT_EQ(s->records().at(0).toMap().value("category"), "Direct Push Difference");
    page->settle();
    page->screenshot(shot("team_reward_detail"));
    {
        // Fixed border colours in both themes; 16 around each record's rows, its line at the bottom.
        const QColor light("#EAEBEC");
        // The border is a grouped property, so it is read as an object first and its colour is
        // taken from that.
        EXPECT_EQ(page->item("myTeamRewardHeaderBox")->property("border").value<QObject*>()->property("color").value<QColor>(), light);
        QQuickItem* record = page->item("myTeamRewardRecord0");
        QQuickItem* rows = page->item("myTeamRewardRecordRows0");
        QQuickItem* line = page->item("myTeamRewardRecordLine0");
        EXPECT_EQ(line->property("color").value<QColor>(), light);
        // The line's lower edge falls on the record's lower edge, so it adds nothing to the
        // record's height.
        EXPECT_DOUBLE_EQ(line->y() + line->height(), record->height());
        EXPECT_DOUBLE_EQ(rows->x(), 16);
        EXPECT_DOUBLE_EQ(rows->y(), 16);
        // What is left under the rows: with rows 100 high starting at 16, a record of 132 leaves
        // 16.
        EXPECT_DOUBLE_EQ(record->height() - rows->y() - rows->height(), 16);
    }
    // The amount's explanation: an 18-point title without its line.
    s->showExplanation("amount");
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamExplanationTitle") != nullptr; }));
    EXPECT_DOUBLE_EQ(page->item("teamExplanationTitle")->property("titleSize").toDouble(), 18);
    EXPECT_FALSE(page->item("teamExplanationTitle")->property("needLine").toBool());
    page->settle();
    page->screenshot(shot("team_reward_explanation"));
    Router::instance().closeDialog();
    // Awaited, because an open dialog would take the tap meant for the copy button below it.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamExplanationDialog") == nullptr; }));
    ASSERT_TRUE(page->tapShown("myTeamRewardCopy0"));
    const std::optional<QString> copied = await(Clipboard::instance().getText());
    ASSERT_TRUE(copied);
    // The row shows a label and the id, but only the id is copied. It is therefore compared with
    // the end of the row's text.
    EXPECT_FALSE(copied->startsWith("orderId:"));
    EXPECT_TRUE(s->records().at(0).toMap().value("orderId").toString().endsWith(*copied));
    Get::remove<AICapitalFlowListPageController>();

}

TEST_P(TeamLevelPagesTest, RewardDetailWithoutRecordsShowsTheEmptyPicture)
{
    // The bill travels as JSON text in the route's arguments, so the page can be opened without
    // the capital flow. Type 18 gives the title, and 9 is no known account type.
    Router::instance().toNamed("/myTeam/main/rewardDetail", {},
                               {{"userRewardDetail", R"({"type":18,"amount":"1","createTime":1,"currency":"usdq","accountType":9})"},
                                {"userCommissionTypes", ""}});
    ASSERT_TRUE(at("/myTeam/main/rewardDetail"));
    MyTeamRewardDetailState* s = nullptr;
    // An empty list is also what the page starts with, so the test waits until the records were
    // really asked for before it takes emptiness as the result.
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamRewardDetailState>()) && count(MyTeamRepository::partitionedPath) > 0; }));
    page->settle();
    EXPECT_TRUE(s->records().isEmpty());
    EXPECT_EQ(s->header().type, "Platform Contribution");
    EXPECT_EQ(s->header().account, "") << "an account type outside 1 to 5";
    EXPECT_EQ(s->accountTypeStr(), s->header().account);
    EXPECT_NE(page->shown("myTeamRewardEmpty"), nullptr);
    page->screenshot(shot("team_reward_detail_empty"));
}

TEST_P(TeamLevelPagesTest, ReleaseRecordKeepsItsTypeAndRangeForTheNextOpening)
{
    Router::instance().toNamed("/myTeam/main/releaseRecord");
    ASSERT_TRUE(at("/myTeam/main/releaseRecord"));
    // Read without a wait: the state and its ten sample entries are there as soon as the page is.
    auto* s = Get::tryFind<MyTeamReleaseRecordState>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->items().size(), 10);
    // 200 of 1095 days, about 0.183; the page turns the same share into its progress row.
    EXPECT_NEAR(s->items().first().toMap().value("progress").toDouble(), 200.0 / 1095, 1e-9);
    page->settle();
    EXPECT_EQ(page->text("myTeamReleaseDays"), "/1095Days") << "written together";
    EXPECT_EQ(s->items().first().toMap().value("orderText"), QString::fromUtf8("订单ID：5905644")) << "the sample as given";
    EXPECT_EQ(s->items().first().toMap().value("remainingPeriod"), QString::fromUtf8("1,075天"));
    {
        // 10 between the time row and the progress row, the divider in the fixed light line colour.
        QQuickItem* time = page->item("releaseTimeRow");
        QQuickItem* progress = page->item("releaseProgressRow");
        EXPECT_DOUBLE_EQ(progress->y() - (time->y() + time->height()), 10);
        EXPECT_EQ(page->item("releaseDivider")->property("color").value<QColor>(), QColor("#EAEBEC"));
    }
    page->screenshot(shot("team_release_record"));

    ASSERT_TRUE(page->tapShown("myTeamReleaseType"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("rowTwoElement2") != nullptr; }));
    EXPECT_NE(page->shown("leftSingleCheckTitle"), nullptr) << "the dialogs' title row";
    EXPECT_NE(page->shown("rowTwoElementCheck0"), nullptr) << "All, at first";
    ASSERT_TRUE(page->tapShown("rowTwoElement2"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("leftSingleCheckWidget") == nullptr; }));
    // The new choice takes the place of "All" instead of being added to it.
    EXPECT_TRUE(s->options().at(2).selected);
    EXPECT_FALSE(s->options().at(0).selected);

    ASSERT_TRUE(page->tapShown("myTeamReleaseDate"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamDateQuick30") != nullptr; }));
    page->settle();
    EXPECT_EQ(page->item("teamDateQuick30")->property("on").toBool(), true) << "opens on the stored last 30 days";
    EXPECT_EQ(page->item("teamDateQuick7")->property("on").toBool(), false);
    page->screenshot(shot("team_date_panel"));
    {
        // Fixed colours, the same in both themes; the quick labels may shrink to 12.
        const std::initializer_list<std::tuple<const char*, const char*, QString>> fixed{
            {"dateFilterTitle", "color", "#ff070808"}, {"teamDateConfirm", "color", "#ff070808"},
            {"teamDateConfirm", "textColor", "#ffffffff"}, {"teamDateReset", "color", "#fff2f3f4"},
            {"teamDateReset", "textColor", "#ff808080"}};
        for (const auto& [name, property, argb] : fixed)
            EXPECT_EQ(page->item(name)->property(property).value<QColor>().name(QColor::HexArgb), argb) << name << " " << property;
        QQuickItem* label = page->item("teamDateQuickLabel30");
        // Mode 1 is Text.HorizontalFit: the label shrinks when it is wider than its place,
        // whatever its height.
        EXPECT_EQ(label->property("fontSizeMode").toInt(), 1) << "fits its width";
        // The sheet's title has 20 around it; the panel under it keeps 15 from both sides.
        const auto sceneX = [&](const char* name, bool right) {
            QQuickItem* i = page->item(name);
            return i->mapToScene(QPointF(right ? i->width() : 0, 0)).x();
        };
        const qreal sheetLeft = sceneX("showJCModalBottomSheetDialog", false), sheetRight = sceneX("showJCModalBottomSheetDialog", true);
        const struct { const char* what; double value, stated; } insets[] = {
            {"title from the left", sceneX("showJCModalBottomSheetTitle", false) - sheetLeft, 20},
            {"Date from the left", sceneX("dateFilterTitle", false) - sheetLeft, 15},
            {"start box from the left", sceneX("teamDateStart", false) - sheetLeft, 15},
            {"Confirm from the right", sheetRight - sceneX("teamDateConfirm", true), 15},
        };
        for (const auto& g : insets)
            EXPECT_NEAR(g.value, g.stated, 0.5) << g.what;
    }
    ASSERT_TRUE(page->tapShown("teamDateQuick7"));
    ASSERT_TRUE(page->tapShown("teamDateConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("dateTimeFilterView") == nullptr; }));
    // The range is kept by the page's state and not by the panel, which is gone by now; reopening
    // it below shows that a new panel starts from there.
    EXPECT_TRUE(isLastNDay(7, s->startTime(), s->endTime()));
    ASSERT_TRUE(page->tapShown("myTeamReleaseDate"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamDateQuick7") != nullptr; }));
    page->settle();
    EXPECT_TRUE(page->item("teamDateQuick7")->property("on").toBool()) << "the next opening starts from the stored range";
    Router::instance().closeBottomSheet();
}

// Shown without an owner, the date panel hands out its range and leaves its sheet open: closing is
// the owner's. On a narrow panel the quick labels shrink to fit, but not below 12.
TEST_P(TeamLevelPagesTest, TheDatePanelClosesNothingItselfAndItsQuickLabelsStopAt12)
{
    // The task ends only when the sheet closes, so it is kept and waited for after the close at
    // the end. Waiting for it here would hold up the test for good.
    QCoro::Task<QVariant> sheet =
        MyDialogUtils::showJCModalBottomSheet("Date", QUrl("qrc:/App/features/my_team/widget/TeamDateTimeFilterView.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamDateConfirm") != nullptr; }));
    page->settle();
    QQuickItem* panel = page->item("dateTimeFilterView");
    // The signal is declared in QML and has no C++ member to point to, so it is connected by its
    // text signature.
    QSignalSpy confirmed(panel, SIGNAL(confirm(QVariant)));
    ASSERT_TRUE(page->tapShown("teamDateQuick7"));
    ASSERT_TRUE(page->tapShown("teamDateConfirm"));
    ASSERT_EQ(confirmed.count(), 1);
    QVariant data = confirmed.first().first();
    // A value sent from QML may arrive wrapped as a script value or already as a plain variant;
    // after this step it can be read as a map in both cases.
    if (data.canConvert<QJSValue>())
        data = data.value<QJSValue>().toVariant();
    EXPECT_TRUE(data.toMap().value("isLast7").toBool());
    page->settle();
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    ASSERT_NE(page->shown("dateTimeFilterView"), nullptr) << "still shown after Confirm";

    const auto fontPx = [&](const QString& name) {
        // fontInfo gives the size the text is really drawn in after shrinking, while font would
        // only repeat the size that was asked for.
        return page->item(name)->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    };
    const double sp12 = ScreenUtil::instance().sp(12);
    // Narrow enough that the labels would have to shrink below 12 to fit, so what is measured is
    // the lower limit.
    panel->setWidth(240);
    page->settle();
    for (const char* name : {"teamDateQuickLabel7", "teamDateQuickLabel30", "teamDateQuickLabel90"})
        EXPECT_NEAR(fontPx(name), sp12, 0.5) << name;
    // Confirm left the sheet open, so the test closes it as its owner would, and only then can the
    // task be finished.
    Router::instance().closeBottomSheet();
    (void)QCoro::waitFor(sheet);
}

TEST_P(TeamLevelPagesTest, LevelRuleAnalysisAndTestPages)
{
    Router::instance().toNamed("/myTeam/main/levelRule");
    ASSERT_TRUE(at("/myTeam/main/levelRule"));
    // Status 1 is Image.Ready. Before that the picture has no size of its own, and whether it fits
    // the page could not be judged.
    ASSERT_TRUE(page->waitFor([&] { auto* p = page->item("myTeamLevelRulePicture"); return p && p->property("status").toInt() == 1; }));
    page->settle();
    // The picture fits the page: nothing moves under a drag.
    EXPECT_FALSE(page->item("myTeamLevelRuleScroll")->property("interactive").toBool());
    page->screenshot(shot("team_level_rule"));
    Router::instance().toNamed("/myTeam/main/analysis");
    ASSERT_TRUE(at("/myTeam/main/analysis"));
    page->settle();
    // Two short labels fit: the strip is still, yet a Flickable that scrolls when they do not.
    auto* strip = page->item("myTeamAnalysisTabStrip");
    // The Flickable's C++ class is private to Qt, so it is recognised by its class name.
    ASSERT_TRUE(strip && strip->inherits("QQuickFlickable"));
    EXPECT_FALSE(strip->property("interactive").toBool());
    page->screenshot(shot("team_analysis_tabs"));
}

// Sets a screen wider than the design and compares drawn sizes with those ScreenUtil works out; a
// length left unscaled in QML shows up as a difference.
TEST_P(TeamLevelPagesTest, LengthsAndTypeFollowTheScreenWidth)
{
    ScreenUtil::instance().configure(414, 896);
    // The screen settings are shared by the whole process. The guard puts them back even when an
    // assertion leaves the test early.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const ScreenUtil& su = ScreenUtil::instance();
    // At a scale of 1, scaled and plain lengths would be equal and the checks below would pass
    // without proving anything.
    ASSERT_GT(su.w(12), 12);
    struct Case
    {
        const char* item;
        const char* property;
        double value;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            QQuickItem* i = page->item(c.item);
            // Leaves only the lambda, so the items after a missing one in the same list are not
            // checked, but the test goes on to its next page.
            ASSERT_NE(i, nullptr) << c.item;
            EXPECT_NEAR(i->property(c.property).toDouble(), c.value, 0.01) << c.item << "." << c.property;
        }
    };

    Router::instance().toNamed("/myTeam/main/userLevel", {}, {{"myLevel", "8"}});
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    ASSERT_TRUE(page->waitFor([&] { auto* s = Get::tryFind<MyTeamUserLevelState>(); return s && !s->isLoading(); }));
    page->settle();
    check({{"myTeamUserLevelName", "pixelSize", su.sp(20)},
           {"myTeamUserLevelRate", "pixelSize", su.sp(24)},
           {"myTeamUserLevelLogo", "width", su.w(96)},
           {"myTeamUserLevelBadge", "width", su.w(80)},
           {"myTeamUserLevelCard", "x", su.w(16)},
           {"myTeamUserLevelCard", "y", su.h(98)},
           {"myTeamUserLevelCard", "radius", su.r(12)},
           {"myTeamUserLevelBar", "height", su.h(8)}});
    page->screenshot(shot("team_level_wide"));

    Router::instance().toNamed("/myTeam/main/notify");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamNotify_upgradeNotifySwitch"); }));
    page->settle();
    {
        QQuickItem* row = page->item("myTeamNotify_upgradeNotify");
        QQuickItem* toggle = page->item("myTeamNotify_upgradeNotifySwitch");
        // The row's width less the switch's right edge is the space to the right of it.
        EXPECT_NEAR(row->width() - (toggle->x() + toggle->width()), su.w(15), 0.01) << "the switch's inset";
        // The small allowance takes up the rounding of scaled lengths, so a row of exactly this
        // height still passes.
        EXPECT_GE(row->height(), toggle->height() + su.h(24) - 0.01);
    }

    Router::instance().toNamed("/myTeam/main/releaseRecord");
    ASSERT_TRUE(at("/myTeam/main/releaseRecord"));
    page->settle();
    check({{"releaseTimeRow", "height", su.h(14)}, {"myTeamReleaseDays", "pixelSize", su.sp(12)}});
    // The line is the exception to the scaling: it keeps its 0.5 on a wide screen.
    EXPECT_DOUBLE_EQ(page->item("releaseDivider")->height(), 0.5) << "a hairline stays one";

    Router::instance().toNamed("/myTeam/main/rewardDetail", {},
                               {{"userRewardDetail", R"({"type":18,"amount":"1","createTime":1,"currency":"usdq","accountType":9})"},
                                {"userCommissionTypes", ""}});
    ASSERT_TRUE(at("/myTeam/main/rewardDetail"));
    // Both conditions are needed: the request shows that the records were asked for, and the
    // picture that the answer left nothing to list.
    ASSERT_TRUE(page->waitFor([&] { return count(MyTeamRepository::partitionedPath) > 0 && page->shown("myTeamRewardEmpty"); }));
    page->settle();
    // The empty picture's height follows the width scale, not the height scale.
    check({{"myTeamRewardAsset", "pixelSize", su.sp(18)},
           {"myTeamRewardHeaderBox", "radius", su.r(10)},
           {"myTeamRewardEmpty", "x", su.w(40)},
           {"myTeamRewardEmpty", "height", su.w(200)}});
    page->screenshot(shot("team_reward_detail_wide"));

    Router::instance().toNamed("/myTeam/main/incomeAnalysis");
    ASSERT_TRUE(at("/myTeam/main/incomeAnalysis"));
    ASSERT_TRUE(page->waitFor([&] { auto* s = Get::tryFind<MyTeamIncomeAnalysisState>(); return s && s->loaded(); }));
    page->settle();
    // The ring's width is worked out as one length: the radii 42, 40 and 10 add up to 92, which is
    // scaled once and doubled.
    check({{"myTeamIncomeProfit", "pixelSize", su.sp(18)},
           {"myTeamIncomeAiCard", "radius", su.r(10)},
           {"myTeamIncomeRing", "holeRadius", su.w(42)},
           {"myTeamIncomeRing", "thickness", su.w(40)},
           {"myTeamIncomeRing", "width", 2 * su.w(92)}});
}

// Checks the range logic alone, against the real date of today; it fixes which button is lit and
// how picked days are widened to whole ones.
TEST(TeamDateRange, QuickFlagsFollowTheRangeAgainstToday)
{
    TeamDateRangeState r;
    EXPECT_TRUE(r.isLast30());
    const auto [s7, e7] = getSubtractDay(7);
    r.setInitialRange(s7, e7);
    EXPECT_TRUE(r.isLast7());
    EXPECT_FALSE(r.isLast30());
    // Yesterday's last 7 days light no button today.
    r.setInitialRange(s7.addDays(-1), e7.addDays(-1));
    EXPECT_FALSE(r.isLast7() || r.isLast30() || r.isLast90());
    // A start picked six days back with today's end is the last 7 days.
    r.setInitialRange(s7.addDays(3), e7);
    // Today counts as the seventh day, so the start lies six days back. The hour of 15:00 must not
    // matter, since a picked start is moved to the beginning of its day.
    r.setStartDay(QDateTime(QDate::currentDate().addDays(-6), QTime(15, 0)));
    EXPECT_TRUE(r.isLast7());
    r.setStartDay(QDateTime(QDate::currentDate(), QTime(9, 0)));
    EXPECT_EQ(r.result().value("startTime").toDateTime().time(), QTime(0, 0));
    // The end stays at the last millisecond of its day, so a range from today to today still
    // covers the whole day.
    EXPECT_EQ(r.endTime().time(), QTime(23, 59, 59, 999));
    r.reset();
    EXPECT_TRUE(r.isLast30());
    // A total of 0 would mean a division by zero, and "x" is no number; both give a progress of 0
    // instead of an error.
    EXPECT_EQ(MyTeamReleaseRecordState::getProgress("200", "0"), 0);
    EXPECT_EQ(MyTeamReleaseRecordState::getProgress("x", "10"), 0);
}

INSTANTIATE_PAGE_THEMES(TeamLevelPagesTest);
