// The pictures and colours of the application and identity sheets, read from the items in both
// themes: the recommend and promotion pictures ship, links and action pills take the accent, a
// done item draws its tick, PIN boxes carry a border and dots, the submitted picture fills its box.
#include "features/account/account_fixture_test.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"
#include "features/visa/widgets/visa_confirm_identity_sheet.h"
#include "features/visa/widgets/visa_pin_sheets.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"

#include <QJsonArray>

namespace {

using namespace account_test;

const QString kLooksWidgets = QStringLiteral("qrc:/App/features/visa/widgets/");
const QColor kAccent("#00BDDE");

// Shared set-up for tests that each register some of the controllers removed below and load one
// sheet or page. The test parameter is the theme, so each body runs once per theme.
class VisaApplyLooksTest : public AccountPageTest
{
protected:
    VisaApplyLooksTest() : AccountPageTest(true) {}
    void TearDown() override
    {
        // The page goes first, so no item on it is still bound to a controller when that
        // controller is removed. The removes also run for types the finished test did not
        // register.
        page.reset();
        Get::remove<VisaApplyVirtualCardController>();
        Get::remove<VisaConfirmIdentityController>();
        Get::remove<VisaModifyPinController>();
        Get::remove<VisaCardDetailController>();
        AccountPageTest::TearDown();
    }
    bool ready(const QString& name) { return page->item(name)->property("status").toInt() == ThemedImage::Ready; }
    // An item without a color property yields an invalid QColor, which equals no real colour, so
    // the expectation fails instead of passing by chance.
    QColor colour(const QString& name) { return page->item(name)->property("color").value<QColor>(); }
};

} // namespace

TEST_P(VisaApplyLooksTest, ApplicationSheetPicturesAndLinks)
{
    for (const bool physical : {false, true}) {
        SCOPED_TRACE(physical ? "physical" : "virtual");
        // The old harness is destroyed before the new one is built. Assigning make_unique alone
        // would construct the second while the first is still alive.
        page.reset();
        page = std::make_unique<PageHarness>();
        // In the second pass this drops the controller of the virtual variant, so the put below
        // registers one built for the physical card.
        Get::remove<VisaApplyVirtualCardController>();
        auto* c = Get::put(new VisaApplyVirtualCardController(physical));
        // The sheet's data is awaited before the QML loads, so the pictures are read from a sheet
        // that starts with its data in place.
        await(c->_ensureSheetDataReady());
        ASSERT_TRUE(page->load(kLooksWidgets + "VisaApplyVirtualCardSheet.qml"));
        ASSERT_TRUE(answeredAndAtRest());
        if (!physical) {
            EXPECT_TRUE(ready("visaApplyRecommendIcon"));
        }
        EXPECT_TRUE(ready("visaApplyPromoIcon"));
        // Only the end of the source is compared, so the check does not depend on the folder the
        // picture comes from.
        EXPECT_TRUE(page->item("visaApplyPromoIcon")->property("source").toString().endsWith(physical ? "icon_clock.svg" : "icon_info.svg"));
        EXPECT_EQ(colour("visaApplyTopUp"), kAccent);
    }
}

TEST_P(VisaApplyLooksTest, IdentityRowsShowTickOrAccentPill)
{
    // One factor is bound and enabled, the other neither, so a single load shows both row states:
    // the email row gets the tick and the phone row the pill. The route is set before the
    // controller exists, so the controller cannot load other factors first.
    QJsonArray fa{QJsonObject{{"type", "EMAIL"}, {"bind", 1}, {"enable", 1}}, QJsonObject{{"type", "MOBILE"}, {"bind", 0}, {"enable", 0}}};
    sandbox().addRoute("GET", "/v1/user/fa", [fa](const SandboxRequest&) { return SandboxReply::ok(fa); });
    auto* c = Get::put(new VisaConfirmIdentityController(true, false, false, QString()));
    ASSERT_TRUE(page->load(kLooksWidgets + "VisaConfirmIdentitySheet.qml"));
    // The row states follow the factor answer, so the test waits up to 5000 ms for the email text
    // before it reads them.
    ASSERT_TRUE(page->waitFor([&] { return c->emailText(); }, 5000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(ready("visaIdentityEmailDone"));
    EXPECT_EQ(colour("visaIdentityPhonePill"), kAccent);
    EXPECT_EQ(colour("visaIdentityPhonePillText"), QColor("white"));
}

TEST_P(VisaApplyLooksTest, PinBoxesAreBorderedAndShowDots)
{
    Get::put(new VisaModifyPinController(true, "r-1"));
    ASSERT_TRUE(page->load(kLooksWidgets + "VisaPinSheet.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    // The expected border comes from the palette of the theme under test, so one expectation
    // serves light and dark.
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_EQ(page->item("visaPinFirstField")->property("normalBorderColor").value<QColor>(), colours.dividerColor());
    QString dot;
    // The input that holds the echo mode is nested inside the field, so its descendants are
    // searched. With no password input among them, dot stays empty and the comparison below fails.
    for (auto* o : page->item("visaPinFirstField")->findChildren<QObject*>())
        if (o->property("echoMode").toInt() == 2 /* Password */)
            dot = o->property("passwordCharacter").toString();
    EXPECT_EQ(dot, QStringLiteral("•"));
}

TEST_P(VisaApplyLooksTest, SubmittedPictureFillsItsBox)
{
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/App/features/visa/pages/VisaSubmissionSuccessPage.qml")));
    ASSERT_TRUE(answeredAndAtRest());
    auto* picture = page->item("exImage_icon_visa_success");
    ASSERT_TRUE(ready("exImage_icon_visa_success"));
    EXPECT_EQ(picture->width(), 60);
    // A natural width of at least 60 means the picture is not enlarged from a smaller source to
    // fill the box.
    EXPECT_GE(picture->property("naturalSize").toSizeF().width(), 60);
}

TEST_P(VisaApplyLooksTest, PhysicalFormTipClosesOnlyFromOutsideAndFlagsAreRound)
{
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/App/features/visa/pages/VisaCardholderInfoPage.qml"), {{"flag", true}}));
    ASSERT_TRUE(answeredAndAtRest());
    // 10 is half of the flag's 20 unit side, which makes the square a circle.
    EXPECT_EQ(page->item("visaHolderNationalityFlag")->property("radius").toReal(), 10);
    page->tap("visaHolderNameTip");
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaHolderNameTipDialog")->isVisible(); }));
    // A tap on the card itself must leave the dialog open. Settling first gives a wrong close time
    // to show before visibility is read.
    page->tap("visaHolderNameTipDialogCard");
    page->settle();
    EXPECT_TRUE(page->item("visaHolderNameTipDialog")->isVisible());
    QTest::mouseClick(page->window(), Qt::LeftButton, {}, QPoint(8, 8)); // on the app bar
    EXPECT_TRUE(page->waitFor([&] { return !page->item("visaHolderNameTipDialog")->isVisible(); }));
}

TEST_P(VisaApplyLooksTest, StatedSizesScaleWithAWideScreen)
{
    // The card screens' stated sizes are design units: a wider phone enlarges them.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    // The scale is set before the page loads. The guard above undoes it on every way out,
    // including a failed ASSERT, which returns from the body at once; otherwise the shared scale
    // would leak into later tests.
    ScreenUtil::instance().configure(430, 932);
    const ScreenUtil& screen = ScreenUtil::instance();
    // Without a real enlargement the comparisons below would also pass for sizes that ignore the
    // scale.
    ASSERT_GT(screen.w(20), 21);
    const auto side = [&](const char* name) { return page->item(name)->width(); };

    ASSERT_TRUE(page->load(QStringLiteral("qrc:/App/features/visa/pages/VisaCardholderInfoPage.qml"), {{"flag", true}},
                           PageLoadOptions{{430, 932}, true}));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_DOUBLE_EQ(side("visaHolderNationalityFlag"), screen.w(20));
    EXPECT_DOUBLE_EQ(page->item("visaHolderNationalityFlag")->property("radius").toReal(), screen.w(10));
    EXPECT_DOUBLE_EQ(side("visaHolderNameTip"), screen.w(20));
    // The card's corner goes through screen.r, while the flag's radius above goes through
    // screen.w.
    EXPECT_DOUBLE_EQ(page->item("visaHolderNameTipDialogCard")->property("radius").toReal(), screen.r(12));

    page.reset();
    page = std::make_unique<PageHarness>();
    Get::put(new VisaCardDetailController("5312600011114821", "318", "07/29"));
    ASSERT_TRUE(page->load(kLooksWidgets + "VisaCardDetailSheet.qml", {}, PageLoadOptions{{430, 932}, true}));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_DOUBLE_EQ(side("visaDetailNumberCopy"), screen.w(16));
}

INSTANTIATE_PAGE_THEMES(VisaApplyLooksTest);
