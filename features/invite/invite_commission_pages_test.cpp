// The commission and rebate pages in the app's navigator against the sandbox, in both themes, with
// their rings, sheets and page-number row; and the walk from the commission page to the rebate
// records a user takes.
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/invite/controller/invite_commission_controller.h"
#include "features/invite/controller/invite_rebate_detail_controller.h"
#include "features/invite/controller/reward_detail_page_controller.h"
#include "features/invite/invite_test_support.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/invite/sandbox_invite_rebate.h"
#include "tests/support/page_harness.h"

#include <QColor>
#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>

namespace {

// Holds what the themed tests and the single walk share. The theme parameter is added one class
// further down, so the walk runs once and not once per theme.
class CommissionPagesBase : public InviteNavigatorTest
{
protected:
    void beforeNavigator() override { demo_session::registerSignInServices(); }
    /// Scrolls the flickable so the item sits in its upper third.
    void reveal(const QString& flickable, const QString& name)
    {
        // The item has to exist and be visible before it can be scrolled to. When it is not, the
        // failed assertion ends this helper before the list is touched.
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        auto* list = page->find<QQuickItem>(flickable);
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // Measured inside the content item, so the result does not depend on how far the list is
        // scrolled at the moment.
        const double y = item->mapToItem(content, QPointF(0, 0)).y();
        // A ListView may move its origin away from 0 as rows of unequal height are laid out, so
        // both scroll limits are counted from originY.
        const double origin = list->property("originY").toDouble();
        const double top = origin, bottom = origin + list->property("contentHeight").toDouble() - list->height();
        // An item at 1000 in a 600-high list gives contentY 800, which puts it 200 below the top
        // edge. When the content is shorter than the list, bottom lies above top; the inner max
        // raises it, because std::clamp requires its upper limit not to be below the lower one.
        list->setProperty("contentY", std::clamp(y - list->height() / 3, top, std::max(top, bottom)));
        page->settle();
    }
};

// Runs its tests once per theme, with the theme taken from the test parameter.
class CommissionPagesTest : public CommissionPagesBase, public ::testing::WithParamInterface<PageTheme>
{
protected:
    PageTheme theme() const override { return GetParam(); }
};

TEST_P(CommissionPagesTest, CommissionPageFullWithTooltipAndEmpty)
{
    signInDemo();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_NE(c, nullptr);
    // The users, the chart data and the basic info arrive with separate answers, so one of them
    // being there says nothing about the others.
    ASSERT_TRUE(page->waitFor([&] { return c->users().size() == 20 && c->veVozPieChartData && c->rebateBasicInfo; }));
    EXPECT_EQ(textOf("commissionInviteLevel"), "Lv.1") << "the card names the level an invitation starts at";
    EXPECT_EQ(textOf("commissionRateBadge_0"), "Lv.2");
    // The outlines are gradients: a card runs from cyan at its left edge to green at its right,
    // a level badge from light cyan to blue.
    {
        const QImage shot = page->grab();
        // The grabbed image is counted in device pixels and item positions in logical ones, hence
        // the factor on both coordinates.
        const qreal dpr = shot.devicePixelRatio();
        // Samples half a unit inside the left or right edge at mid-height, where the outline is. A
        // missing item is reported with EXPECT, because ASSERT cannot be used in a lambda that
        // returns a value.
        const auto edge = [&](const QString& name, bool right) {
            QQuickItem* item = shown(name);
            EXPECT_NE(item, nullptr) << name.toStdString();
            if (!item)
                return QColor();
            const QPointF p = item->mapToScene(QPointF(right ? item->width() - 0.5 : 0.5, item->height() / 2));
            return shot.pixelColor(QPoint(int(p.x() * dpr), int(p.y() * dpr)));
        };
        const struct
        {
            const char* name;
            bool right;
            QColor near;
        } rows[] = {{"commissionInviteCardBorder", false, QColor("#00BDDE")},  {"commissionInviteCardBorder", true, QColor("#05C28C")},
                    {"commissionRatesBorder", false, QColor("#00BDDE")},       {"commissionRatesBorder", true, QColor("#05C28C")},
                    {"commissionRateBadgeBorder_0", false, QColor("#67EDFF")}, {"commissionRateBadgeBorder_0", true, QColor("#1BABF4")}};
        for (const auto& r : rows) {
            const QColor got = edge(r.name, r.right);
            // Adds up the differences of the three channels. The limit of 60 forgives blending at
            // the edge but not a wrong direction: the card's two end colours are 5 + 5 + 82 = 92
            // apart, so a reversed or single-coloured outline fails on one side.
            const int d = std::abs(got.red() - r.near.red()) + std::abs(got.green() - r.near.green()) + std::abs(got.blue() - r.near.blue());
            EXPECT_LT(d, 60) << r.name << (r.right ? " right " : " left ") << got.name().toStdString();
        }
    }
    EXPECT_EQ(textOf("commissionRateValue_1"), "54%");
    expectReadable({"commissionInviteNow"});
    EXPECT_EQ(page->find<QQuickItem>("commissionInviteNowLabel")->property("color").value<QColor>(), QColor(Qt::white));
    // The hints are a set of flags, so the digits bit is masked out and compared on its own, and
    // other hints may be set beside it.
    EXPECT_EQ(page->find<QObject>("commissionSearch")->property("inputMethodHints").toInt() & Qt::ImhDigitsOnly, Qt::ImhDigitsOnly);
    page->screenshot(shot("commission_page_top"));

    reveal("commissionList", "commissionAiBlock");
    advance(1600); // the rings' entry
    // Sets the selected slice directly instead of tapping, as where a slice lies on the ring
    // depends on the figures.
    shown("commissionAiChart")->setProperty("tapped", 0);
    shown("commissionRebateChart")->setProperty("tapped", 1);
    ASSERT_TRUE(page->waitFor([&] { return shown("pieTooltip") != nullptr; }));
    // On this page the slice's tooltip is the near-black card with a white label in both themes.
    for (QObject* tip : page->findAll("pieTooltip"))
        EXPECT_EQ(tip->property("color").value<QColor>(), QColor(0x1F, 0x20, 0x23));
    for (QObject* name : page->findAll("pieTooltipName"))
        EXPECT_EQ(name->property("color").value<QColor>(), QColor(Qt::white));
    page->screenshot(shot("commission_page_donuts"));
    reveal("commissionList", "commissionSegments");
    expectReadable({"commissionTab_0", "commissionTab_1"});
    page->screenshot(shot("commission_page_users"));
}

TEST_P(CommissionPagesTest, CommissionPageEmptyForAFreshAccount)
{
    signInFresh();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    // An empty user list looks the same before and after loading, so the wait is for two values
    // that are set once their answers are in.
    ASSERT_TRUE(page->waitFor([&] { return c && c->totalInvitedUser.has_value() && c->inviteProfileInfo.has_value(); }));
    page->screenshot(shot("commission_page_empty_top"));
    reveal("commissionList", "commissionSegments");
    page->screenshot(shot("commission_page_empty"));
}

TEST_P(CommissionPagesTest, RebatePageSignedOutInAndOnTheWayUp)
{
    openRoute("/home/inviteRebateDetailPage");
    auto* c = Get::tryFind<InviteRebateDetailController>();
    ASSERT_NE(c, nullptr);
    // Signed out, the VIP table is the part of the page that still loads, so its 8 rows show that
    // the page is ready.
    ASSERT_TRUE(page->waitFor([&] { return c->vipRows().size() == 8; }));
    EXPECT_EQ(textOf("rebateRates"), "--/--");
    EXPECT_EQ(textOf("rebateCodeValue"), "--");
    EXPECT_TRUE(textOf("rebateSpecialNotice").startsWith("*Special Note: If the activity is adjusted")) << "the rules end with the note";
    {
        // The top picture spans the column; its height keeps the picture's proportions.
        auto* picture = page->find<QQuickItem>("rebateTopPicture");
        const QSizeF natural = picture->property("naturalSize").toSizeF();
        // The expected height below divides by this width, and a picture that failed to load would
        // have none.
        ASSERT_GT(natural.width(), 0);
        EXPECT_DOUBLE_EQ(picture->width(), picture->parentItem()->width());
        EXPECT_NEAR(picture->height(), picture->width() * natural.height() / natural.width(), 0.01);
        EXPECT_LT(picture->height(), picture->width()) << "a wide picture, not a square one blown up";
    }
    page->screenshot(shot("rebate_page_signed_out"));
    reveal("rebateScroll", "rebateRecordSection");
    ASSERT_NE(shown("rebateLoginLink"), nullptr);
    page->screenshot(shot("rebate_page_signed_out_records"));
    // The signed-out page has to be gone before signing in, so that the next route opens a new
    // page with a new controller.
    Router::instance().back();
    ASSERT_TRUE(page->waitForStackIdle());

    signInDemo();
    openRoute("/home/inviteRebateDetailPage");
    // Looked up again, because the pointer from above belonged to the page that was just closed.
    c = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return c && c->basicInfo && c->inviteUserRecordList && c->overviewData; }));
    EXPECT_EQ(textOf("rebateLevelText"), "LV.7");
    EXPECT_EQ(textOf("rebateRates"), "45%/9%");
    advance(1600);
    expectReadable({"rebateInviteNow"});
    // This page's invitee cards keep the square-ish corners of its overview (the commission page's round by 8).
    ASSERT_TRUE(page->waitFor([&] { return page->find<QQuickItem>("pieLegend_0") != nullptr; }));
    EXPECT_DOUBLE_EQ(page->find<QQuickItem>("pieLegend_0")->property("radius").toDouble(), 4);
    page->screenshot(shot("rebate_page_signed_in"));
    c->switchOverviewTab(1);
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateMaxLevel") != nullptr; }));
    // What scrolls up goes out of sight at the bar's edge instead of under its title and back arrow.
    auto* scroll = page->find<QQuickItem>("rebateScroll");
    // The scroll area begins where the title bar ends, so its top edge in the scene is the height
    // of the strip to compare.
    const int barBottom = int(scroll->mapToScene({0, 0}).y());
    scroll->setProperty("contentY", 0);
    page->settle();
    // The reference picture of the bar is taken with the content at its top, where nothing can
    // have slid beneath it.
    const QImage barAtTop = page->grab().copy(0, 0, 375, barBottom);
    reveal("rebateScroll", "rebateOverviewBox");
    // Proves that the content really moved. Without it, two pictures of an unscrolled page would
    // match and the comparison below would say nothing.
    ASSERT_GT(scroll->property("contentY").toDouble(), 100);
    EXPECT_EQ(page->grab().copy(0, 0, 375, barBottom), barAtTop) << "the page's content shows under the bar";
    page->screenshot(shot("rebate_page_top_level"));

    // The VIP table: level names stay put while the four columns scroll beside them.
    reveal("rebateScroll", "rebateVipTable");
    auto* vipScroll = shown("rebateVipScroll");
    ASSERT_NE(vipScroll, nullptr);
    // The columns have to be wider than their view, or the sideways scroll tested below would have
    // nowhere to go.
    EXPECT_GT(vipScroll->property("contentWidth").toDouble(), vipScroll->width());
    // Both positions are noted before scrolling. After a scroll of 100 the level name must be
    // where it was and the cell exactly 100 further left.
    const double levelX = shown("rebateVipLevel_0")->mapToScene({0, 0}).x();
    const double cellX = shown("rebateVipCell_0_0")->mapToScene({0, 0}).x();
    EXPECT_TRUE(textOf("rebateVipCell_0_0").endsWith("%")) << textOf("rebateVipCell_0_0").toStdString();
    page->screenshot(shot("rebate_vip_table"));
    vipScroll->setProperty("contentX", 100);
    page->settle();
    EXPECT_EQ(shown("rebateVipLevel_0")->mapToScene({0, 0}).x(), levelX);
    EXPECT_EQ(page->find<QQuickItem>("rebateVipCell_0_0")->mapToScene({0, 0}).x(), cellX - 100);
    vipScroll->setProperty("contentX", 0);

    // The demo account is at the top level, where the card shows the maximum notice. It is moved
    // to level 3 in the sandbox and only the basic info is loaded again, which brings up the
    // progress bars.
    sandbox_invite::setRebateLevel(sandbox(), UserService::lastUserId(), 3);
    await(c->loadBasicInfo());
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateProgress") != nullptr; }));
    page->screenshot(shot("rebate_page_upgrade"));
    {
        // The strip's picture behind it, the brand button, the dashed underline and the highlight's own size.
        EXPECT_TRUE(QFile::exists(":/assets/image/svg/icon_new_invite_lv.svg"));
        EXPECT_TRUE(shown("rebateLevelStripPicture")->property("source").toString().endsWith("icon_new_invite_lv.svg"));
        EXPECT_EQ(page->find<QQuickItem>("rebateInviteNow")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->brand());
        // The underline draws its own dashes, so the pattern can be read from its properties: 3
        // drawn, 3 left out, 1 thick.
        QQuickItem* dashes = page->find<QQuickItem>("rebateRateUnderline");
        ASSERT_NE(dashes, nullptr);
        for (const auto& [property, value] : {std::pair{"dash", 3.0}, std::pair{"gap", 3.0}, std::pair{"thickness", 1.0}})
            EXPECT_DOUBLE_EQ(dashes->property(property).toDouble(), value) << property;
        const QString subtitle = page->find<QQuickItem>("rebateSubtitle")->property("text").toString();
        EXPECT_TRUE(subtitle.contains("font-weight:600") && subtitle.contains("font-size:"))
            << subtitle.toStdString();
        // The three runs are written together, without added blanks.
        EXPECT_TRUE(subtitle.contains("up to<span") && subtitle.contains("75%~90%</span>Rebate Ratio")) << subtitle.toStdString();
        // The tier texts are painted in the accent gradient, not one colour.
        for (const char* name : {"rebateLevelTitle", "rebateLevelText", "rebateStripTitle", "rebateStripLevel"})
            EXPECT_EQ(page->find<QQuickItem>(name)->property("colors").toList().size(), 2) << name;
        // Bar pieces: the first is rounded left, square right while the second follows it; the second
        // is rounded left only when it starts the bar.
        const QList<QObject*> firsts = page->findAll("rebateBarFirst");
        const QList<QObject*> seconds = page->findAll("rebateBarSecond");
        // The two lists are read in pairs by index, which holds only while each bar contributes
        // one piece to both.
        ASSERT_EQ(firsts.size(), seconds.size());
        for (qsizetype i = 0; i < firsts.size(); ++i) {
            auto* a = qobject_cast<QQuickItem*>(firsts[i]);
            auto* b = qobject_cast<QQuickItem*>(seconds[i]);
            EXPECT_TRUE(a->property("roundLeft").toBool());
            // With the second piece hidden, the first one is also the bar's end and may be rounded
            // on the right, so that side is checked only when both show.
            if (b->isVisible()) {
                EXPECT_FALSE(a->property("roundRight").toBool()) << i;
            }
            EXPECT_EQ(b->property("roundLeft").toBool(), !a->isVisible()) << i;
            // The volumes together can go past the target, as with 50000 of 40000, and the second
            // piece must then be cut at the bar's width. The 0.01 allows for fractions in the
            // layout.
            EXPECT_LE(b->x() + b->width(), b->parentItem()->width() + 0.01) << "nothing past the bar's end";
        }
    }
    reveal("rebateScroll", "rebateRecordSection");
    page->screenshot(shot("rebate_page_records"));
    // Thin lines part the four scrolled columns: three per row, header included.
    const QList<QObject*> lines = page->findAll("rebateRecordCellLine");
    // Four columns have three gaps, and the header adds one row: 20 records give 3 * 21 = 63
    // lines. findAll also returns hidden lines, so only visible ones are counted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](QObject* l) { return qobject_cast<QQuickItem*>(l)->isVisible(); }),
              3 * (c->records().rows.size() + 1));

    // The sheets of the page.
    tapShown("rebateRecordPeriod");
    // Being shown is not enough, as the sheet may still be sliding in. The wait for an idle stack
    // keeps the screenshot and the next tap from hitting a moving target.
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_period"));
    tapShown("selectDateClose");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") == nullptr; }));
    tapShown("rebateRecordLevel");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_level"));
    tapShown("selectLevelClose");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") == nullptr; }));
    reveal("rebateScroll", "rebateLevelCard");
    tapShown("rebateRateTips");
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateRateTipSheet") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_rate_tips"));
}

// Lengths are design units: on a wider phone the commission and rebate pages' bars, buttons, cards and icons grow with it.
TEST_P(CommissionPagesTest, LengthsFollowTheScreenWidth)
{
    ScreenUtil::instance().configure(414, 896);
    // The screen setup is shared by the whole process. The guard puts it back even when a failed
    // assertion leaves the test early, so the tests that follow do not run at this size.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const ScreenUtil& su = ScreenUtil::instance();
    // Confirms that the scale is really above 1. At a scale of 1 the checks below would also pass
    // for lengths that do not scale at all.
    ASSERT_GT(su.w(16), 16);
    struct Case
    {
        const char* item;
        const char* property;
        double value;
    };
    // Reads a property by name as a number, so one table can cover lengths, radii and even an enum
    // value such as the elide mode.
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            auto* item = page->find<QQuickItem>(c.item);
            ASSERT_NE(item, nullptr) << c.item;
            EXPECT_NEAR(item->property(c.property).toDouble(), c.value, 0.01) << c.item << "." << c.property;
        }
    };
    signInDemo();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return c->users().size() == 20; }));
    // Expected values use the same three scales as the pages: w for widths, h for heights and r
    // for radii. They may differ on a screen whose proportions are not those of the design.
    check({{"commissionTitleBar", "height", su.h(48)},
           {"commissionBack", "width", su.w(32)},
           {"commissionInviteNow", "height", su.h(48)},
           {"commissionInviteNow", "radius", su.r(8)},
           {"commissionSegments", "height", su.h(36)},
           {"commissionAiCard", "radius", su.r(8)},
           {"commissionRebateCard", "radius", su.r(8)},
           {"commissionUserAvatar", "radius", su.w(13)},
           {"commissionCopyLinkValue", "elide", Qt::ElideRight}});
    // The link row: the label's part stays within 130, the value within the rest before its copy icon.
    auto* linkRow = page->find<QQuickItem>("commissionCopyLink")->parentItem()->parentItem();
    auto* linkLabel = page->find<QQuickItem>("commissionCopyLinkLabel");
    // The label may take 130 less 22, so at most 108 design units. The value gets what is left of
    // the row after the label, a gap of 8 and 22 for the copy icon.
    EXPECT_LE(linkLabel->width(), su.w(130) - su.w(22) + 0.01);
    EXPECT_LE(page->find<QQuickItem>("commissionCopyLinkValue")->width(),
              linkRow->width() - linkLabel->width() - su.w(8) - su.w(22) + 0.01);
    openRoute("/home/inviteRebateDetailPage");
    auto* r = Get::tryFind<InviteRebateDetailController>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return r->vipRows().size() == 8; }));
    check({{"rebateLevelCard", "radius", su.r(12)},
           {"rebateTierIcon", "width", su.w(20)},
           {"rebateInviteNow", "height", su.h(46)},
           {"rebateOverviewBox", "radius", su.r(12)},
           {"rebateRateUnderline", "dash", su.w(3)},
           {"rebateRateUnderline", "thickness", su.h(1)}});
    // Record cells exist only once there are rows, so the rows are awaited before the column
    // widths are read.
    ASSERT_TRUE(page->waitFor([&] { return !r->records().rows.isEmpty(); }));
    check({{"rebateRecordCell_0", "width", su.w(120)}, {"rebateRecordCell_3", "width", su.w(100)}});
    // The rules title stands 24 below the record section.
    auto* section = page->find<QQuickItem>("rebateRecordSection");
    auto* rulesTitle = page->find<QQuickItem>("rebateRulesTitle");
    // The title's position is mapped into the section's parent, so that both values are counted
    // from the same zero before they are subtracted.
    EXPECT_NEAR(rulesTitle->mapToItem(section->parentItem(), QPointF(0, 0)).y() - (section->y() + section->height()), su.h(24), 0.01);
    // A filter's label stands before its chip, which fills the rest of the half.
    auto* box = page->find<QQuickItem>("rebateRecordPeriodBox");
    ASSERT_NE(box, nullptr);
    // The chip has to start beyond the bare gap of 8, which proves that the label before it takes
    // up room. Its right edge must then meet the end of its half.
    EXPECT_GT(box->x(), su.w(8));
    EXPECT_NEAR(box->x() + box->width(), page->find<QQuickItem>("rebateRecordPeriod")->width(), 0.01);
}

TEST_P(CommissionPagesTest, PageNumberRowCentresFewPagesAndScrollsMany)
{
    // The row is loaded by itself in its own harness, which is reused for both counts, so no page
    // or controller is involved.
    PageHarness row;
    for (int count : {8, 20}) {
        ASSERT_TRUE(row.load(QUrl("qrc:/App/features/invite/widgets/RecordPageNumberRow.qml"),
                             {{"width", 360}, {"pageCount", count}, {"currentPage", count == 8 ? 1 : 12}}));
        row.settle();
        // Exactly one of the two layouts shows: 8 pages fit the 360 width and are centred, while
        // 20 do not fit and scroll. For 20 pages the current one is 12, away from both ends.
        EXPECT_EQ(row.item("recordPagesCentred")->isVisible(), count == 8);
        EXPECT_EQ(row.item("recordPagesScrolling")->isVisible(), count == 20);
        if (count == 8) {
            EXPECT_LT(row.item("recordPrev")->opacity(), 0.5) << "no page before the first";
        }
        row.screenshot(shot(QStringLiteral("rebate_page_numbers_%1").arg(count)));
    }
}

TEST_P(CommissionPagesTest, RingsGrowInOnlyWhileShown)
{
    PageHarness pie;
    // Legend and tooltip are fixed texts here, since the test looks at the movement and the ring
    // takes its sizes from the values.
    const auto slice = [](double value, const char* color, const char* name) {
        return QVariantMap{{"value", value}, {"color", color}, {"name", name}, {"legend", "0.00%"}, {"tooltip", "0.00%"}};
    };
    const QVariantList slices{slice(0.4, "#FF26CEEB", "Direct"), slice(0.3, "#FF5F77FF", "Indirect"), slice(0.2, "#FFFECA39", "Tier")};
    ASSERT_TRUE(pie.load(QUrl("qrc:/App/features/invite/widgets/InviteCommissionPieChartWidget.qml"),
                         {{"width", 343}, {"chart", QVariantMap{{"empty", false}, {"total", "0.9"}, {"slices", slices}}}}));
    QQuickItem* ring = pie.item("pieRing");
    QObject* entry = pie.root()->findChild<QObject*>("pieEntry");
    ASSERT_NE(entry, nullptr);
    // Nothing has moved yet, because the animation follows the virtual clock and that stands still
    // until advance().
    EXPECT_EQ(ring->property("sweep").toDouble(), 0.0);
    advance(750);
    // After 750 ms the ring is past half but not finished. This value is kept to show that hiding
    // the chart stops the growth right there.
    const double half = ring->property("sweep").toDouble();
    EXPECT_GT(half, 0.5);
    EXPECT_LT(half, 1.0);

    qobject_cast<QQuickItem*>(pie.root())->setVisible(false);
    EXPECT_FALSE(entry->property("running").toBool()) << "hidden, it schedules no frames";
    // 2000 ms is more than the growth still needed. If time counted while hidden, the ring would
    // be full when it comes back; instead it goes on from the same point and finishes within the
    // next 800 ms.
    advance(2000);
    EXPECT_EQ(ring->property("sweep").toDouble(), half);
    qobject_cast<QQuickItem*>(pie.root())->setVisible(true);
    advance(800);
    EXPECT_EQ(ring->property("sweep").toDouble(), 1.0);
    EXPECT_FALSE(entry->property("running").toBool()) << "at rest once grown";

    // The same figures again do not start over; new ones do.
    pie.root()->setProperty("chart", QVariantMap{{"empty", false}, {"total", "0.9"}, {"slices", slices}});
    EXPECT_EQ(ring->property("sweep").toDouble(), 1.0);
    QVariantList changed = slices;
    // Dropping the 0.2 slice leaves 0.4 + 0.3, matching the new total of 0.7. These figures
    // differ, so the sweep falls back to 0 and grows again.
    changed.removeLast();
    pie.root()->setProperty("chart", QVariantMap{{"empty", false}, {"total", "0.7"}, {"slices", changed}});
    EXPECT_EQ(ring->property("sweep").toDouble(), 0.0);
    advance(1600);
    EXPECT_EQ(ring->property("sweep").toDouble(), 1.0);
}

// The thin ring (hole at 80 % of a radius that keeps 10 free in the 150-high area) and the legend
// cards of both charts: rebate cards round by 8 with Count and Percentage 4 apart, commission cards by 4.
TEST_P(CommissionPagesTest, RingAndLegendCardsKeepTheirSizes)
{
    const QVariantMap slice{{"value", 3}, {"color", "#FF00D9FF"}, {"name", "Level 1"}, {"count", "Count 3"},
                            {"legend", "Percentage 75%"}, {"tooltip", "Count 3 (75%)"}};
    for (const bool rebate : {true, false}) {
        PageHarness pie;
        ASSERT_TRUE(pie.load(QUrl("qrc:/App/features/invite/widgets/InviteCommissionPieChartWidget.qml"),
                             {{"width", 343}, {"rebateCards", rebate},
                              {"chart", QVariantMap{{"empty", false}, {"total", "4"}, {"slices", QVariantList{slice, slice}}}}}));
        QQuickItem* ring = pie.item("pieRing");
        // 150 less 10 at either side leaves a diameter of 130, so a radius of 65. The hole takes
        // 80% of it, 52, and the ring keeps the remaining 13.
        EXPECT_DOUBLE_EQ(ring->width(), 130) << rebate;
        EXPECT_DOUBLE_EQ(ring->property("holeRadius").toDouble(), 52) << rebate;
        EXPECT_DOUBLE_EQ(ring->property("thickness").toDouble(), 13) << rebate;
        EXPECT_DOUBLE_EQ(ring->property("selectedExtra").toDouble(), 0) << "a tapped slice does not pull out";
        QQuickItem* card = pie.item("pieLegend_0");
        EXPECT_DOUBLE_EQ(card->property("radius").toDouble(), rebate ? 8 : 4) << rebate;
        // Depends on the theme, unlike the tooltip card on the commission page, which is the same
        // dark colour in both.
        EXPECT_EQ(card->property("color").value<QColor>(), theme() == PageTheme::Dark ? QColor(0x1F, 0x20, 0x23) : QColor(0xF2, 0xF3, 0xF4))
            << "legend cards sit on the theme's card colour";
        QQuickItem* legend = pie.item("pieLegendText_0");
        if (rebate) {
            QQuickItem* count = pie.item("pieLegendCount_0");
            // The percentage's item includes its own top padding, so that is added to reach where
            // the text starts. The distance from there up to the bottom of the count is the
            // visible gap of 4.
            EXPECT_DOUBLE_EQ(legend->y() + legend->property("topPadding").toDouble() - (count->y() + count->height()), 4);
        }
        EXPECT_DOUBLE_EQ(legend->property("topPadding").toDouble(), rebate ? 4 : 7);
    }
}

TEST_P(CommissionPagesTest, FilterSheetCountsAbsentIdsAsAllAndResets)
{
    // One group has no selection and the other comes with id 7 selected. -1 stands for an entry
    // without an id, and the chips are named by group index and id, so filterChip_1_7 is id 7 of
    // the second group.
    InviteFilterModel status;
    status.title = QStringLiteral("Status");
    status.list = QList<InviteFilterItem>{InviteFilterItem{-1, QStringLiteral("Everything"), true}, InviteFilterItem{3, QStringLiteral("Claimed"), false}};
    InviteFilterModel untitled;
    untitled.selectedId = 7;
    untitled.list = QList<InviteFilterItem>{InviteFilterItem{-1, QString(), true}, InviteFilterItem{7, QStringLiteral("Trading"), false}};

    // The sheet is open as soon as show() is called. Its task is kept and awaited only after the
    // taps, because it does not finish before the sheet has been answered.
    auto sheet = InviteFilterBottomDialog::show({status, untitled});
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteFilterBottomDialog") != nullptr; }) && page->waitForStackIdle());
    // A chip that is not there counts as not selected, so the lambda can be used inside a wait
    // while the sheet is still building.
    const auto selected = [&](const QString& chip) { return shown(chip) && shown(chip)->property("selected").toBool(); };
    EXPECT_TRUE(selected("filterChip_0_-1")) << "no selection marks the chip without an id";
    EXPECT_TRUE(selected("filterChip_1_7"));
    // The entry without an id is labelled "All", whatever name it was given; here that was
    // "Everything".
    EXPECT_EQ(shown("filterChip_0_-1")->findChild<QQuickItem*>("filterChipText")->property("text"), "All");
    tapShown("filterChip_0_3");
    ASSERT_TRUE(page->waitFor([&] { return selected("filterChip_0_3"); }));
    page->screenshot(shot("invite_filter_sheet"));
    // Reset means no selection in either group. It does not go back to the selection the sheet was
    // opened with, or the second group would return to 7.
    tapShown("filterReset");
    ASSERT_TRUE(page->waitFor([&] { return selected("filterChip_0_-1") && selected("filterChip_1_-1"); }));
    tapShown("filterChip_1_7");
    ASSERT_TRUE(page->waitFor([&] { return selected("filterChip_1_7"); }));
    tapShown("filterConfirm");
    const auto answer = await(std::move(sheet));
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(answer->size(), 2);
    // A group left on "All" answers id -1 with an empty name, so the caller gets neither "All" nor
    // "Everything" as a name.
    EXPECT_EQ(answer->at(0).selectedId, -1);
    EXPECT_EQ(answer->at(0).selectedName, "");
    EXPECT_EQ(answer->at(1).selectedId, 7);
    EXPECT_EQ(answer->at(1).selectedName, "Trading");

    auto dismissed = InviteFilterBottomDialog::show({status});
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteFilterBottomDialog") != nullptr; }) && page->waitForStackIdle());
    // A chip is chosen before closing, to show that the close button discards the choice and
    // answers nothing at all, which differs from an answer with no selection.
    tapShown("filterChip_0_3");
    tapShown("filterClose");
    EXPECT_FALSE(await(std::move(dismissed)).has_value());
}

TEST_P(CommissionPagesTest, GallerySectionOfTheInviteKit)
{
    PageHarness gallery;
    PageLoadOptions options;
    // High enough for the section's widgets to be on screen together, so they can be checked and
    // pictured without scrolling.
    options.windowSize = QSize(375, 1500);
    ASSERT_TRUE(gallery.load(QUrl("qrc:/App/features/invite/widgets/InviteKitGallerySection.qml"), {}, options));
    gallery.settle();
    EXPECT_NE(gallery.shown("recordPagesScrolling"), nullptr) << "20 pages scroll";
    ASSERT_NE(gallery.shown("filterChip_0_1"), nullptr);
    EXPECT_TRUE(gallery.shown("filterChip_0_1")->property("selected").toBool());
    gallery.screenshot(shot("invite_kit_gallery"));
}

INSTANTIATE_PAGE_THEMES(CommissionPagesTest);

using CommissionWalkTest = CommissionPagesBase;

TEST_F(CommissionWalkTest, FromInvitedUsersToLevelTwoRebatesAndBackFromSignIn)
{
    signInDemo();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_TRUE(page->waitFor([&] { return c->users().size() == 20; }));

    reveal("commissionList", "commissionSegments");
    tapShown("commissionTab_1");
    // 20 rows are there from the first tab already, so the count alone would pass too early. The
    // tab index and the finished load have to hold as well.
    ASSERT_TRUE(page->waitFor([&] { return c->invitedReferralTabIndex() == 1 && !c->isLoadingMore() && c->users().size() == 20; }));
    for (int pages = 2; pages <= 3; ++pages) {
        // The list's end moves while rows are laid out: scroll to it until the button shows in full.
        auto* list = page->find<QQuickItem>("commissionList");
        ASSERT_TRUE(page->waitFor([&] {
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QQuickItem* more = shown("commissionLoadMore");
            // While the button does not exist, -1 fails the test for a positive position, and the
            // list is sent to its end again on the next try.
            const double bottom = more ? more->mapToScene({0, more->height()}).y() : -1;
            return bottom > 0 && bottom <= list->mapToScene({0, list->height()}).y();
        }));
        page->settle();
        tapShown("commissionLoadMore");
        // The page number moves only when the answer is in, so it tells a finished load from a tap
        // that did nothing.
        ASSERT_TRUE(page->waitFor([&] { return c->currentPage() == pages && !c->isLoadingMore(); })) << pages;
    }
    EXPECT_EQ(c->users().size(), 60);
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.toString(), "pageSize=20&pageNum=3&referralType=INDIRECT");

    reveal("commissionList", "commissionSegments");
    page->typeText("commissionSearch", "2000");
    // Moves the virtual clock over the debounce; without it the search would not be sent, however
    // long the wait below ran.
    advance(InviteCommissionController::searchDebounceMs);
    ASSERT_TRUE(page->waitFor([&] { return !c->isSearching() && !c->searchResults.isEmpty(); }));
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.queryItemValue("uid"), "2000");
    EXPECT_TRUE(textOf("commissionUserUid").contains("2000"));

    // reveal() starts from an item that is already shown, and a list may release rows far outside
    // its view. The list is therefore put back to its start, where the rebate header is, before
    // reveal() looks for it.
    page->find<QQuickItem>("commissionList")->setProperty("contentY", page->find<QQuickItem>("commissionList")->property("originY"));
    reveal("commissionList", "commissionRebateHeader");
    tapShown("commissionRebateHeader");
    ASSERT_TRUE(at("/home/inviteRebateDetailPage"));
    auto* r = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return r && r->rebateRecordList && r->inviteUserRecordList; }));

    reveal("rebateScroll", "rebateRecordSection");
    tapShown("rebateRecordTab_1");
    ASSERT_TRUE(page->waitFor([&] { return r->recordTabIndex() == 1; }));
    tapShown("rebateRecordPeriod");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") != nullptr; }) && page->waitForStackIdle());
    tapShown("selectDatePreset_2"); // 7 Days
    // The tap has to have reached the sheet's state before confirming, or the sheet would answer
    // the option it was opened with.
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDatePreset_2")->property("selected").toBool(); }));
    tapShown("selectDateConfirm");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") == nullptr && textOf("rebateRecordPeriodValue") == "7 Days"; }));
    // The sheet can be gone from view while the navigator is still finishing its closing, and a
    // tap made then could get lost.
    ASSERT_TRUE(page->waitForStackIdle());
    tapShown("rebateRecordLevel");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") != nullptr; }) && page->waitForStackIdle());
    tapShown("selectLevel_2");
    // The level sheet has no confirm step: tapping a level answers and closes it, so the filter is
    // set once the sheet is gone.
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") == nullptr && r->levelFilter == 2; }));
    // There may have been 20 rows before the filter too, so the first row's level is what shows
    // that the filtered answer has arrived.
    ASSERT_TRUE(page->waitFor([&] { return r->records().rows.size() == 20 && r->records().rows.first().toMap()["c4"] == "Level 2"; }));
    EXPECT_EQ(textOf("rebateRecordPeriodValue"), "7 Days");
    EXPECT_EQ(textOf("rebateRecordLevelValue"), "Level 2");

    reveal("rebateScroll", "recordPageNumberRow");
    tapShown("recordPage_3");
    ASSERT_TRUE(page->waitFor([&] { return r->rebatePageIndex() == 3; }));
    // Both filters go along with the page number. The chosen "7 Days" is option 2 of the sheet and
    // is sent as code 3.
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").last().query.toString(), "inviteLevel=2&startTime=3&pageIndex=3&pageSize=20");
    const QVariantList page3 = r->records().rows;
    for (const QVariant& row : page3)
        EXPECT_EQ(row.toMap()["c4"], "Level 2");
    page->screenshot("rebate_walk_page3_light.png");

    sandbox().injectHttpFault("/v1/incentive/invite/rebate/record", SandboxHttpFault::refused(9001, "busy", 1));
    const int asked = sent("/v1/incentive/invite/rebate/record").size();
    tapShown("recordNext");
    // A refused page changes nothing that could be waited for on the page, so the wait is for the
    // request itself. Number, rows and the marked page button must then be as they were before the
    // tap.
    ASSERT_TRUE(page->waitFor([&] { return sent("/v1/incentive/invite/rebate/record").size() == asked + 1; }));
    page->settle();
    EXPECT_EQ(r->rebatePageIndex(), 3);
    EXPECT_EQ(r->records().rows, page3);
    EXPECT_EQ(shown("recordPage_3")->property("current"), true);

    // Signed out, the link signs in and comes back to a fresh rebate page.
    await(AuthorizeController::instance().logout(true));
    ASSERT_TRUE(page->waitFor([&] { return !r->isLogin(); }));
    // Takes the rebate page and the commission page off the stack, so that the route opened below
    // is a new page and not the old one brought back.
    Router::instance().popUntil("/");
    // The leaving page takes its controller with it; the page opened next makes its own.
    ASSERT_TRUE(page->waitFor([] { return Get::tryFind<InviteRebateDetailController>() == nullptr; }) && page->waitForStackIdle());
    openRoute("/home/inviteRebateDetailPage");
    reveal("rebateScroll", "rebateLoginLink");
    tapShown("rebateLoginLink");
    ASSERT_TRUE(at("/login"));
    signInDemo();
    // Signing in through the helper does not go through the login page's own steps, so the
    // navigation that follows a login is started by hand. It must lead back to the page whose link
    // was tapped.
    account_flow::navigateAfterLogin();
    ASSERT_TRUE(at("/home/inviteRebateDetailPage"));
    auto* fresh = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return fresh && fresh->basicInfo && fresh->rebateRecordList; }));
    // The earlier page was left on tab 1 with level 2. Tab 0 and no level here show that none of
    // its state was carried over the sign-in.
    EXPECT_EQ(fresh->recordTabIndex(), 0);
    EXPECT_FALSE(fresh->levelFilter);
}

} // namespace
