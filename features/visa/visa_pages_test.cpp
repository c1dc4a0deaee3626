// The card screens in both themes against the sandbox's demo cards: the card tab closed and open
// with its detail panel and limits, guides and application statuses, the top-up reminder, the
// fund records full and empty, the bill detail, the profile, management and by-link pages, and
// the balance dialog.
#include "features/account/account_fixture_test.h"
#include "features/visa/controller/visa_asset_tab_state.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/controller/visa_flow_details_controller.h"
#include "features/visa/controller/visa_fund_flow_page_controller.h"
#include "features/visa/controller/visa_manager_card_controller.h"
#include "features/visa/controller/visa_profile_controller.h"
#include "features/visa/apis/visa_repository.h"
#include "common/constant/router_name.h"
#include "common/theme/screen_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/clock.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/visa/sandbox_visa.h"
#include "tests/support/demo_session.h"


namespace {

using namespace account_test;

// Ends in a slash because loadVisa() appends a bare file name to it. The dialogs and the payment
// sheet sit under widgets/ instead, so the tests give page->load() their full URL.
const QString kVisaPages = QStringLiteral("qrc:/App/features/visa/pages/");

// Fixture for the card screens. The helpers look up the controller and the user on each call
// instead of keeping them, so they stay right after a page is replaced or another demo account
// signs in during a test.
class VisaPagesTest : public AccountPageTest
{
protected:
    VisaPagesTest() : AccountPageTest(true) {}
    void TearDown() override
    {
        // The page goes first, so that none of its QML is still bound to the controller when that
        // leaves the locator. The base teardown comes last.
        page.reset();
        // The selected card and the limit type live in this controller and outlast a page change,
        // so a leftover instance would carry one test's choices into the next. The profile and
        // management controllers need no such line: they leave with their page, as
        // ProfileManagementAndLinkPages checks.
        Get::remove<VisaAssetController>({}, true);
        AccountPageTest::TearDown();
    }
    QObject* loadVisa(const QString& file, const QVariantMap& props = {}) { return page->load(kVisaPages + file, props); }
    // For use once the card tab has been loaded; the tests do not ask for the controller before
    // that.
    VisaAssetController* controller() { return VisaAssetController::find(); }
    // Follows the session: after signIn(kFresh) it is the fresh account's id. A test must
    // therefore sign in before it picks a sandbox book with it, or it would edit the previous
    // user's book.
    qint64 userId() { return user().getUserId(); }
};

} // namespace

// The steps build on each other: the frozen second card is opened and closed, then the first card
// is opened and left open, because the measurements need its panel on screen.
TEST_P(VisaPagesTest, CardTabClosedOpenAndLimits)
{
    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    // The card balances load one after another, so every request so far can be answered while the
    // limits are still to come: wait for them as well.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaCard1") && page->text("visaBalance") != "0.00"
                                           && page->text("visaLimitAmount") != "0.0 USDT"; }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("visaBalance"), "432.65");
    EXPECT_EQ(page->text("visaCardTypeLabel0"), "Virtual Card (2)");
    EXPECT_EQ(page->text("visaCardTypeLabel1"), "Physical Card (2)");
    EXPECT_EQ(page->text("visaCard0Number"), "5312 **** **** 4821");
    // The scheme name keeps clear of the number, however long it is.
    QQuickItem* number = page->item("visaCard0Number");
    QQuickItem* brand = page->item("visaCard0Brand");
    EXPECT_EQ(page->text("visaCard0Brand"), "MASTERCARD");
    // Compares edges in scene coordinates, since the two items need not share a parent: the point
    // (width, 0) of the number is its right edge, and the brand's left edge may touch it but not
    // lie before it.
    EXPECT_GE(brand->mapToScene(QPointF(0, 0)).x(), number->mapToScene(QPointF(number->width(), 0)).x());
    // Status 1 is Image.Ready in Qt Quick; a picture still loading reads 2 and a failed one 3.
    EXPECT_EQ(page->item("visaCard0Art")->property("status").toInt(), 1) << "the artwork is drawn";
    EXPECT_EQ(page->text("visaCard1Status"), "Freeze");
    EXPECT_EQ(page->text("visaLimitAmount"), "20000.0 USDT");
    EXPECT_FALSE(page->exists("visaDetailPanel"));
    page->screenshot(shot("visa_card_tab"));

    // A tap opens the panel and selects the card; a second tap leaves it open.
    page->tap("visaCard1");
    // The action follows the card's state: this card is frozen, so its panel offers the unfreeze,
    // while the active first card further down offers the freeze. Waiting for the named action
    // shows that the panel belongs to the right card.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_unfreeze"); }));
    EXPECT_EQ(controller()->selectedCardKey(), "VC-7004");
    EXPECT_EQ(page->text("visaPanelAvailable"), "42.75");
    // The English labels do not fit the narrow panel at the regular sizes: the measured compact layout.
    EXPECT_TRUE(page->item("visaDetailPanel")->property("compact").toBool());
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_card_compact_panel"));
    page->tap("visaCard1");
    EXPECT_TRUE(page->exists("visaDetailPanel"));
    // The handle is the way to close the panel, since a tap on the card face leaves it open. It
    // changes only the panel: the selected key must survive the closing.
    page->tap("visaCard1Handle");
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("visaDetailPanel"); }));
    EXPECT_EQ(controller()->selectedCardKey(), "VC-7004") << "the handle does not select";
    page->tap("visaCard0");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_freeze"); }));
    page->screenshot(shot("visa_card_open"));

    // The face and its panel as drawn: sizes in design units, fonts, the fixed glass and bar colours.
    const ScreenUtil& su = ScreenUtil::instance();
    // A width of -1 means that the width is not compared, for items that stretch with their
    // surroundings. Each expected value uses the scale its item uses: the pill's height goes by
    // su.w and the arrow by su.sp, so swapping in su.h would fail on a screen whose two scales
    // differ.
    const struct
    {
        const char* name;
        double width, height;
    } boxes[] = {
        {"visaCard0", -1, su.h(216)},      {"visaCard0Logo", su.w(86), su.h(38)},
        {"visaCard0Handle", su.w(28), su.h(40)}, {"visaCard0Panel", su.w(242), su.h(216)},
        {"visaPanelPill_recharge", -1, su.w(28)}, {"visaCard0HandleArrow", su.sp(13), su.sp(13)},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        if (b.width >= 0) {
            EXPECT_DOUBLE_EQ(page->item(b.name)->width(), b.width);
        }
        EXPECT_DOUBLE_EQ(page->item(b.name)->height(), b.height);
    }
    // Has ScreenUtil turn the item's font back into pixels, so the table below can hold plain
    // pixel numbers instead of the unit the font was set in.
    const auto pixels = [&](const char* name) { return su.fontPixels(page->item(name)->property("font").value<QFont>()); };
    for (const auto& [name, size] : {std::pair{"visaCard0Status", 10.0}, std::pair{"visaCard0Type", 12.0},
                                     std::pair{"visaCard0Number", 14.0}}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(pixels(name), size);
    }
    // The spacing is expected as a bare 1.5, not passed through a ScreenUtil scale like the
    // lengths above.
    EXPECT_DOUBLE_EQ(page->item("visaCard0Number")->property("font").value<QFont>().letterSpacing(), 1.5);
    // QColor compares 16-bit channels, so the way the colour is written matters: an alpha of 0.15
    // is stored as 9830, while the nearest 8-bit form, hex 26, would be stored as 9766 and count
    // as a different colour.
    EXPECT_EQ(page->item("visaDetailGlass")->property("color").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.15));
    // The literal is an unsigned int and so picks the QRgb constructor, which ignores the top byte
    // and gives an opaque colour.
    EXPECT_EQ(page->item("visaLimitBar")->property("color").value<QColor>(), QColor(0xFF4A90E2));
    // Recharge, the one filled action, carries a white icon in both themes.
    EXPECT_EQ(page->item("visaAction_recharge")->property("iconColor").value<QColor>(), QColor(Qt::white));
    // The panel's blocks spread down to its bottom padding.
    QQuickItem* content = page->item("visaPanelContent");
    // Adds the content's top and height to get its lower edge. At a scale of 1 that edge lies at
    // 216 - 16 = 200; one pixel of slack allows for rounding in the layout.
    EXPECT_NEAR(content->y() + content->height(), page->item("visaCard0Panel")->height() - su.w(16), 1.0);
    // Open, the handle sits at the panel's left edge and its arrow points right.
    EXPECT_DOUBLE_EQ(page->item("visaCard0Handle")->x() + page->item("visaCard0Handle")->width(),
                     page->item("visaCard0")->width() - su.w(242));

    // The physical tab: the inactive card offers activation; limits stay with the virtual card.
    page->tap("visaCardType1");
    // The name visaCard1 stands for the second card of whichever type is shown, so it existed
    // before the tap as well. Only the changed number proves that the physical cards have taken
    // over the list.
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaCard1Number") == "4093 **** **** 2718"; }));
    page->tap("visaCard1");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_activate"); }));
    EXPECT_EQ(page->text("visaCard1Status"), "Activating");
    page->screenshot(shot("visa_card_physical"));
}

// Type sizes are plain pixels, lengths design units: on a wider phone the first stay and the second
// grow, on the card tab, the profile and the management page alike.
TEST_P(VisaPagesTest, TypeStaysAndLengthsGrowOnAWidePhone)
{
    // The ScreenUtil instance is shared by the whole test program. A destructor puts it back even
    // when an ASSERT leaves the test early; a plain call at the end would be skipped and the wide
    // screen would leak into later tests.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    // Set before the first page is loaded, so that everything drawn below is laid out at this
    // size.
    ScreenUtil::instance().configure(430, 932);
    const ScreenUtil& su = ScreenUtil::instance();
    // Guards the test's meaning: with a scale near 1, scaled and unscaled sizes would be equal and
    // the checks below could not tell them apart.
    ASSERT_GT(su.scaleWidth(), 1.1);
    // A missing item gives -1, which matches no real size, so the comparison fails with the item's
    // name instead of crashing on a null pointer.
    const auto pixels = [&](const char* name) {
        QQuickItem* item = page->item(name);
        return item ? su.fontPixels(item->property("font").value<QFont>()) : -1.0;
    };
    struct Font { const char* name; double pixels; };
    struct Box { const char* name; double width, height; };
    // Takes fonts in plain pixels and boxes already scaled by the caller; a negative side is not
    // compared, so {"visaEye", su.w(12), -1} checks the width alone. The ASSERT inside returns
    // from this lambda only: a missing box ends its own list, and the test goes on with the next
    // page.
    const auto check = [&](std::initializer_list<Font> fonts, std::initializer_list<Box> boxes) {
        for (const Font& f : fonts)
            EXPECT_DOUBLE_EQ(pixels(f.name), f.pixels) << f.name;
        for (const Box& b : boxes) {
            QQuickItem* item = page->item(b.name);
            ASSERT_TRUE(item) << b.name;
            if (b.width >= 0) {
                EXPECT_DOUBLE_EQ(item->width(), b.width) << b.name;
            }
            if (b.height >= 0) {
                EXPECT_DOUBLE_EQ(item->height(), b.height) << b.name;
            }
        }
    };

    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    // The starting texts "0.00" and "0.0 USDT" mark values that have not arrived yet, so the wait
    // ends once both have been replaced.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaCard1") && page->text("visaBalance") != "0.00"
                                           && page->text("visaLimitAmount") != "0.0 USDT"; }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    check({{"visaOverviewLabel", 14}, {"visaBalance", 28}, {"visaBalanceUnit", 14}, {"visaCardTypeLabel0", 14},
           {"visaCard0Status", 10}, {"visaCard0Type", 12}, {"visaCard0Number", 14}, {"visaCard0Brand", 22},
           {"visaStatTitle", 16}, {"visaLimitTitle", 14}, {"visaLimitAmount", 14}},
          {{"visaCard0", -1, su.h(216)}, {"visaCard0Logo", su.w(86), su.h(38)}, {"visaCard0Handle", su.w(28), su.h(40)},
           {"visaCardTypeBar0", su.w(24), su.h(2)}, {"visaCard0Apple", su.w(24), su.w(24)}, {"visaEye", su.w(12), -1},
           {"visaCard0Google", su.w(24), su.w(24)}});
    // The list ends 24 under the limit statistics, not 24 plus the column's spacing.
    QQuickItem* limits = page->item("visaLimits");
    // What remains of the parent's height below the limits block: its full height less the block's
    // top and the block's own height.
    EXPECT_DOUBLE_EQ(limits->parentItem()->height() - limits->y() - limits->height(), su.h(24));
    // The balance shrinks no further than 12 px, whatever the screen.
    QFont smallest;
    // The property is in points and the rule in pixels, so the value goes through a QFont that
    // fontPixels() can convert.
    smallest.setPointSizeF(page->item("visaBalance")->property("minimumPointSize").toDouble());
    EXPECT_DOUBLE_EQ(su.fontPixels(smallest), 12);
    page->screenshot(shot("visa_card_tab_wide"));

    // The limit period sheet: the app's bottom dialog, 200 high; a row picks its period and closes it.
    auto* tab = page->root()->findChild<VisaAssetTabState*>();
    ASSERT_TRUE(tab);
    tab->openLimitDialog();
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); })) << "the sheet opens";
    // Checks the values the sheet was opened with, not a drawn item. The map is a copy, so it
    // stays valid after the sheet has closed.
    const QVariantMap sheet = Router::instance().top()->page.properties;
    EXPECT_DOUBLE_EQ(sheet.value("fixedHeight").toDouble(), su.h(200));
    EXPECT_TRUE(sheet.value("isScrollControlled").toBool());
    EXPECT_EQ(sheet.value("title").toString(), "Select Limit");
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
    // Held as a plain QObject pointer so that the QVariant passes an ordinary object to QML. The
    // sheet replaces the tab on the test page, yet the controller lives on, as the limitType()
    // calls below rely on.
    QObject* card = controller();
    ASSERT_TRUE(loadVisa("VisaLimitTypeSheet.qml", {{"controller", QVariant::fromValue(card)}}));
    page->tap("visaLimitOption_daily");
    EXPECT_EQ(controller()->limitType(), "daily");
    // Picking a second, different row shows that the tap sets the value: a limit type that was
    // simply there from the start could satisfy one of the two checks, but not both.
    page->tap("visaLimitOption_monthly");
    EXPECT_EQ(controller()->limitType(), "monthly");

    ASSERT_TRUE(loadVisa("VisaProfilePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaProfileRowValue1") == "Mira"; }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    check({{"visaProfileHeading", 14}, {"visaAddressHeading", 14}, {"visaProfileRowLabel0", 14}, {"visaProfileRowValue0", 14}}, {});
    EXPECT_DOUBLE_EQ(page->item("visaProfileHeading")->mapToScene(QPointF(0, 0)).x(), su.w(20));
    EXPECT_DOUBLE_EQ(page->item("visaProfileRowValue0")->y(), su.w(8));

    ASSERT_TRUE(loadVisa("VisaManageCart.qml", {{"routeArguments", QVariantMap{{"tailNumber", "4821"}}}}));
    // canToggle is false until the card's data is in, so it serves as the sign that the page has
    // loaded. It is read from the controller that the page exposes as its manage property.
    ASSERT_TRUE(page->waitFor([&] { return page->root()->property("manage").value<QObject*>()->property("canToggle").toBool(); }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    check({{"visaFreezeLabel", 16}, {"visaManageBrand", 14}, {"visaManageVersion", 12}},
          {{"visaFreezeSwitch", su.w(52), su.w(30)}, {"visaManageLogo", su.w(18), su.w(18)}});

    // Without filling the window the dialog keeps its own width, which is the thing measured here;
    // stretched to the window it could not show its 311 units.
    PageLoadOptions ownSize;
    ownSize.fillWindow = false;
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/visa/widgets/VisaRechargeReminderDialog.qml"), {}, ownSize));
    check({{"visaRechargeReminderTitle", 16}, {"visaRechargeReminderText", 14}}, {{"visaRechargeReminderDialog", su.w(311), -1}});
}

TEST_P(VisaPagesTest, GuidesAndApplicationStatus)
{
    // Another account that may open a card and has applied for a physical one.
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    // A reference into the sandbox's data, taken after the sign-in so that it is the fresh
    // account's book. Both fields are set before the tab loads, because the page learns of them
    // through the answers to its requests.
    SandboxVisa::Book& book = SandboxVisa::of(sandbox()).book(userId());
    book.canOpen = true;
    book.physicalApplyStatus = QStringLiteral("PENDING_REVIEW");

    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    // The section exists from the start and only becomes visible later, so the wait is on its
    // visibility and not on its existence.
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaCardSection")->isVisible(); }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->item("visaGuide")->isVisible());
    EXPECT_DOUBLE_EQ(page->item("visaGuidePicture")->width(), ScreenUtil::instance().w(64));
    // The height goes by the width scale too, which keeps the picture square on a screen whose two
    // scales differ.
    EXPECT_DOUBLE_EQ(page->item("visaGuidePicture")->height(), ScreenUtil::instance().w(64));
    EXPECT_TRUE(page->item("visaApplyEntry")->isVisible());
    EXPECT_EQ(page->text("visaApplyPromo"), "Invest ≥1,000USDT, waive 10USDT card opening fee");
    page->screenshot(shot("visa_card_guides"));
    page->tap("visaCardType1");
    // The stored PENDING_REVIEW reaches the user as this title, which appears only after the
    // switch to the physical cards.
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaApplyTitle") == "Your physical card application has been submitted"; }));
    page->screenshot(shot("visa_card_application_status"));
}

TEST_P(VisaPagesTest, TheOpenCardPromptGivesWayToNoSheet)
{
    // An account that may open a card and holds none: the first card check brings the prompt.
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    SandboxVisa::of(sandbox()).book(userId()).canOpen = true;
    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isDialogOpen(); }, 8000)) << "the open-card prompt";
    ASSERT_TRUE(answeredAndAtRest());
    // The first prompt has to be gone before the sheet opens; otherwise the later wait for an open
    // dialog would be met by the old one.
    ASSERT_TRUE(Router::instance().closeDialog());
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));

    // Asked again while a sheet is up, the prompt closes only a dialog: the sheet stays under it.
    QCoro::Task<QVariant> sheet = Router::instance().bottomSheet(RoutePage{QUrl(kVisaPages + "VisaLimitTypeSheet.qml"), {}});
    // The sheet must be up before the prompt is asked for, or the prompt would not lie on top of
    // it.
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    // Called directly because the card check that brought the first prompt has already run for
    // this tab.
    controller()->showDialogForOpenCard();
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isDialogOpen(); }));
    Router::instance().closeDialog();
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));
    EXPECT_TRUE(Router::instance().isBottomSheetOpen()) << "the sheet under the prompt is still there";
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
}

TEST_P(VisaPagesTest, TopUpReminderOncePerDay)
{
    // The active virtual card has nothing left: its whole balance is held.
    SandboxAsset::of(sandbox()).book(userId()).accountUsdt["VISA"] = Decimal::fromString("12.5");
    // A stored date other than today's makes the reminder due. It has to be in place before the
    // tab loads, since the tab compares it with the current day.
    KeyValueStorage::instance().putString(VisaAssetTabState::reminderDateKey, "2000-01-01", true);
    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaReminder0") && page->item("visaReminder0")->isVisible(); }, 8000));
    // Built from the app's clock, in local time and in the stored format, so the two dates can be
    // compared as strings.
    const QString today = Clock::instance().now().toLocalTime().date().toString("yyyy-MM-dd");
    // The stored date is what keeps the second load of the tab silent, so the test first makes
    // sure that it has been written.
    ASSERT_TRUE(page->waitFor([&] { return KeyValueStorage::instance().getString(VisaAssetTabState::reminderDateKey, {}, true) == today; }));
    EXPECT_FALSE(page->item("visaReminder1")->isVisible()) << "a frozen card gets no reminder";
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isDialogOpen(); })) << "the day's reminder dialog";
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_card_reminder"));
    // A tap on the veil outside the panel closes it.
    const std::optional<RouteInfo> shown = Router::instance().top();
    ASSERT_TRUE(shown);
    // The route is dismissed by its key, so the call is aimed at this very dialog and not at
    // whatever happens to be on top.
    EXPECT_TRUE(Router::instance().dismiss(qint64(shown->key))) << "the veil closes it";
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));

    // The tab opened again the same day: the card still says so, the dialog does not.
    ASSERT_TRUE(loadVisa("VisaAssetTab.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaReminder0") && page->item("visaReminder0")->isVisible(); }, 8000));
    // The absence of the dialog means something only once all answers are in: looked for too
    // early, it would be missing merely because the balances had not arrived.
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_FALSE(Router::instance().isDialogOpen());
}

TEST_P(VisaPagesTest, TheTopUpReminderDialogIsACentredPanelOnADarkVeil)
{
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/visa/widgets/VisaRechargeReminderDialog.qml")));
    // Qt reads an eight-digit colour with the alpha first: hex 99 is 153 of 255, a black veil at
    // 60 percent.
    EXPECT_EQ(page->item("visaRechargeReminderDialog")->property("barrierColor").value<QColor>(), QColor("#99000000"));
    EXPECT_TRUE(page->item("visaRechargeReminderBadge")->isVisible());
    EXPECT_EQ(page->text("visaRechargeReminderTitle"), "Important notice");
    EXPECT_EQ(page->item("visaRechargeReminderText")->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_EQ(page->item("visaRechargeReminderOk")->width(), page->item("visaRechargeReminderDialog")->width() - 40)
        << "the button spans the panel";
    page->screenshot(shot("visa_card_reminder_dialog"));
}

TEST_P(VisaPagesTest, FundRecordsFullAndEmptyAndBillDetail)
{
    // The records ask for the last 30 days of the app's clock; the sandbox dates its bills by its own.
    if (auto* clock = dynamic_cast<VirtualClock*>(&Clock::instance()))
        clock->setNow(QDateTime::fromMSecsSinceEpoch(sandbox().nowMs()));
    // Tapping a bill navigates by route name, so the route table must be set before the tap
    // further down can reach the details page.
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(loadVisa("VisaFundTabPage.qml"));
    // Bill names count from zero, so this waits for the sixth row.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaBill5"); }, 8000));
    EXPECT_EQ(page->text("visaFlowFilterLabel_card"), "**** 4821");
    EXPECT_EQ(page->text("visaBillType0"), "Transaction Authorization Freeze");
    EXPECT_EQ(page->text("visaBillAmount0"), "18.4 USDT");
    EXPECT_EQ(page->text("visaBillStatus0"), "Success") << "a bill carries no status word of its own";
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_fund_records"));
    // The filters are the shared picker entries: id, title as name, the key sent as bizType.
    auto* flow = page->item("visaFundFlowPage")->property("flow").value<VisaFundFlowPageController*>();
    // The conversion gives null when the property holds an object of another class; stopping here
    // keeps the lines below from using it.
    ASSERT_TRUE(flow);
    // An ASSERT, because the loop reads index 26, the last of 27 entries, which a shorter list
    // would not have.
    ASSERT_EQ(flow->bizTypeOptions().size(), 27);
    // Samples the first two entries and the last. "All Types" carries an empty key, so choosing it
    // names no particular type.
    for (const auto& [i, name, key] : {std::tuple{0, "All Types", ""}, std::tuple{1, "Transaction Authorization Freeze", "TRADE_FROZEN_AMOUNT"},
                                       std::tuple{26, "Transfer Amount", "GS_REMITTANCE_PLATFORM_FEE_REFUND"}}) {
        const BottomSheetEntity& o = flow->bizTypeOptions().at(i);
        EXPECT_EQ(o.id, i);
        EXPECT_EQ(o.displayName(), name);
        EXPECT_EQ(o.bizType.toString(), key);
    }
    ASSERT_EQ(flow->cardStatusOptions().size(), 4);
    EXPECT_EQ(flow->cardStatusOptions().at(2).displayName(), "Frozen");
    EXPECT_EQ(flow->cardStatusOptions().at(2).bizType.toString(), "FROZEN");
    // Before anything is picked, the filter stands on the first entry.
    EXPECT_EQ(flow->selectedCardStatus(), flow->cardStatusOptions().first());
    page->tap("visaBill0");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/ravu/visa/flow/details"; }));

    // One bill that exercises the formatting: the incoming type puts a plus before 25.5, the
    // remark splits at the hyphen into SPOT and VISA, with VISA shown as CARD, and the T in the
    // time becomes a space. It has no status field, and the page still shows Success.
    const QJsonObject bill{{"type", "TRANSFER_IN"}, {"amount", 25.5}, {"currency", "usdt"}, {"remark", "SPOT-VISA"},
                           {"createTime", "2024-03-01T08:05:09"}};
    ASSERT_TRUE(loadVisa("VisaFlowDetailsPage.qml", {{"routeArguments", QVariantMap{{"item", bill.toVariantMap()}}}}));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("visaFlowAmount"), "+25.5");
    EXPECT_EQ(page->text("visaFlowStatus"), "Success");
    EXPECT_EQ(page->text("visaFlowValue_from"), "SPOT");
    EXPECT_EQ(page->text("visaFlowValue_to"), "CARD");
    EXPECT_EQ(page->text("visaFlowValue_time"), "2024-03-01 08:05:09");
    EXPECT_EQ(Get::tryFind<VisaFlowDetailsController>(), page->root()->property("detail").value<QObject*>());
    EXPECT_DOUBLE_EQ(page->item("visaFlowStatusIcon")->width(), ScreenUtil::instance().w(16));
    page->screenshot(shot("visa_bill_detail"));

    // A user without cards: no card to pick, nothing asked, the empty state.
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    // The full page above has already asked for bills, so the count is taken just before the empty
    // page loads. An unchanged count afterwards proves that no card means no bill request.
    const qsizetype bills = sandbox().requests("/v1/spot/account/visa/cards/bills").size();
    ASSERT_TRUE(loadVisa("VisaFundTabPage.qml"));
    // The earlier page accounts for one request, so a single one would not show that the page of
    // the new user has asked for its cards.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests("/v1/spot/account/visa/cards").size() >= 2; }, 8000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("visaFlowFilterLabel_card"), "Select Card");
    EXPECT_TRUE(page->item("visaBillsEmpty")->isVisible());
    EXPECT_EQ(sandbox().requests("/v1/spot/account/visa/cards/bills").size(), bills);
    page->screenshot(shot("visa_fund_records_empty"));
}

TEST_P(VisaPagesTest, ProfileManagementAndLinkPages)
{
    ASSERT_TRUE(loadVisa("VisaProfilePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaProfileRowValue1") == "Mira"; }, 8000));
    // The row joins the country code and the number behind a plus sign, which is why a missing
    // mobile below leaves just "+ ".
    EXPECT_EQ(page->text("visaProfileRowValue5"), "+65 81234567");
    EXPECT_EQ(page->text("visaAddressRowValue2"), "Singapore");
    EXPECT_DOUBLE_EQ(page->item("newBackButtonIcon")->width(), ScreenUtil::instance().w(20));
    // The page's controller is in the locator while the page lives.
    EXPECT_EQ(Get::tryFind<VisaProfileController>(), page->root()->property("profile").value<QObject*>());
    page->screenshot(shot("visa_profile"));

    // Only an absent value reads "--": an empty name stays empty, a missing mobile gives "+ ".
    sandbox().addRoute("GET", VisaRepository::cardHoldersPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"firstName", ""}}); });
    // The replaced answer reaches the screen only through a new request, so the page is loaded
    // again.
    ASSERT_TRUE(loadVisa("VisaProfilePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaProfileRowValue1").isEmpty(); }, 8000));
    EXPECT_EQ(page->text("visaProfileRowValue0"), "--");
    EXPECT_EQ(page->text("visaProfileRowValue5"), "+ ");
    EXPECT_EQ(page->text("visaAddressRowValue4"), "--");

    ASSERT_TRUE(loadVisa("VisaManageCart.qml", {{"routeArguments", QVariantMap{{"tailNumber", "4821"}}}}));
    // Loading the management page replaces the profile page. The controller's removal may come a
    // moment later, hence the wait instead of a direct check.
    ASSERT_TRUE(page->waitFor([] { return !Get::isRegistered<VisaProfileController>(); })) << "closed with its page";
    ASSERT_TRUE(page->waitFor([&] { return page->root()->property("manage").value<QObject*>()->property("canToggle").toBool(); }, 8000));
    EXPECT_EQ(Get::tryFind<VisaManagerCardController>(), page->root()->property("manage").value<QObject*>());
    EXPECT_EQ(Get::find<VisaManagerCardController>()->tailNumber(), "4821");
    // The picture is named after the card's present state, not after what a tap would do: this
    // active card draws icon_unfreeze_card.png, and the pending one further down draws
    // icon_freeze_card.png.
    EXPECT_TRUE(page->item("visaFreezeSwitch")->property("source").toString().endsWith("/icon_unfreeze_card.png"));
    // The stated look: switch 52 × 30, back arrow 20, label 16, logo 18, "CARD" 14 medium, version 12.
    EXPECT_DOUBLE_EQ(page->item("visaFreezeSwitch")->width(), ScreenUtil::instance().w(52));
    EXPECT_DOUBLE_EQ(page->item("visaFreezeSwitch")->height(), ScreenUtil::instance().w(30));
    EXPECT_DOUBLE_EQ(page->item("newBackButtonIcon")->width(), ScreenUtil::instance().w(20));
    EXPECT_DOUBLE_EQ(page->item("visaManageLogo")->width(), ScreenUtil::instance().w(18));
    for (const auto& [name, size] : {std::pair{"visaFreezeLabel", 16.0}, std::pair{"visaManageBrand", 14.0},
                                     std::pair{"visaManageVersion", 12.0}}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(page->item(name)->property("font").value<QFont>()), size);
    }
    EXPECT_EQ(page->item("visaManageBrand")->property("font").value<QFont>().weight(), QFont::Medium);
    EXPECT_EQ(page->text("visaManageVersion"), "Version 1.0.0");
    EXPECT_EQ(page->item("visaFreezeSwitch")->property("status").toInt(), 1) << "the switch picture is drawn";
    page->screenshot(shot("visa_manage_card"));

    // A pending card counts as frozen: the switch offers the unfreeze.
    SandboxVisa::of(sandbox()).book(userId()).cards.first().status = QStringLiteral("PENDING");
    // The book was changed in the sandbox only, which the open page does not notice; a fresh load
    // asks again and gets the new status.
    ASSERT_TRUE(loadVisa("VisaManageCart.qml", {{"routeArguments", QVariantMap{{"tailNumber", "4821"}}}}));
    // Waits for the picture itself, since it can change only after the card's answer has arrived.
    ASSERT_TRUE(page->waitFor([&] {
        return page->item("visaFreezeSwitch")->property("source").toString().endsWith("/icon_freeze_card.png");
    }, 8000));

    ASSERT_TRUE(loadVisa("VisaDeductionOrderPage.qml"));
    ASSERT_TRUE(page->waitFor([] { return !Get::isRegistered<VisaManagerCardController>(); })) << "closed with its page";
    page->screenshot(shot("visa_deduction_order"));
    // The item travels in the route arguments, so the order id can be read straight after loading,
    // with no answer to wait for.
    ASSERT_TRUE(loadVisa("VisaFundDetailsPage.qml", {{"routeArguments", QVariantMap{{"item", QVariantMap{{"orderId", "T-1"}}}}}}));
    EXPECT_EQ(page->text("visaFundOrderId"), "T-1");
    EXPECT_EQ(Get::tryFind<VisaFundDetailsController>(), page->root()->property("detail").value<QObject*>());
    page->screenshot(shot("visa_fund_details"));
}

TEST_P(VisaPagesTest, SheetsAndBalanceDialog)
{
    // The amounts are passed as finished strings, and the dialog shows them as given: "20.50"
    // keeps its trailing zero.
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/App/features/visa/widgets/VisaAccountBalanceDialog.qml"),
                           {{"rows", QVariantMap{{"total", "120.50"}, {"frozen", "20.50"}, {"available", "100.00"}}}}));
    EXPECT_EQ(page->text("visaBalanceRow_frozen"), "20.50");
    page->screenshot(shot("visa_balance_dialog"));
    // Each option is a map with a title and a selected flag; one of each kind lets the picture
    // show both looks.
    ASSERT_TRUE(loadVisa("VisaOptionSheet.qml", {{"options", QVariantList{QVariantMap{{"title", "All"}, {"selected", true}},
                                                                         QVariantMap{{"title", "Frozen"}, {"selected", false}}}}}));
    page->screenshot(shot("visa_option_sheet"));
    // Loaded without a controller here, just for its picture; choosing a row is covered by the
    // wide-phone test, which passes one in.
    ASSERT_TRUE(loadVisa("VisaLimitTypeSheet.qml"));
    page->screenshot(shot("visa_limit_sheet"));
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/App/features/visa/widgets/VisaUnsupportedPaymentSheet.qml")));
    EXPECT_EQ(page->text("visaUnsupportedMessage"),
              "Your phone system does not support Google Pay, do you still want to open a card?");
    page->screenshot(shot("visa_unsupported_payment_sheet"));
}

// The TEST_P cases above are only patterns: this line creates the actual runs, one set for each
// theme, and must stay for them to run at all.
INSTANTIATE_PAGE_THEMES(VisaPagesTest);
