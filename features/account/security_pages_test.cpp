// The security centre's screens in both themes against the sandbox, signed in as the demo account.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/scan_login_controller.h"
#include "features/account/controller/security_change_password_controller.h"
#include "features/account/controller/security_logout_account_controller.h"
#include "features/account/security_setup.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/blank_routes.h"


namespace {

using namespace account_test;

// Each test loads a page through the harness, finds items by their names, and takes its
// screenshots once the state it wants is reached. The tests are parameterised by theme, so
// expected colours are either fixed values that hold in both themes or looked up for GetParam().
class SecurityPagesTest : public AccountPageTest
{
protected:
    SecurityPagesTest() : AccountPageTest(true) {}
};

TEST_P(SecurityPagesTest, ChangePassword)
{
    ASSERT_TRUE(load("SecurityChangePasswordPage.qml"));
    // Only the email row is waited for. The authenticator and mobile rows are read straight after
    // it, so all three have to be decided by the same moment.
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailCode")->isVisible(); }, 10000));
    EXPECT_TRUE(page->item("googleCode")->isVisible());
    EXPECT_FALSE(page->item("mobileCode")->isVisible());
    EXPECT_EQ(page->text("emailCodeAction"), LtRuntime::textByKey("send_verification_code"));
    // The sent codes' return key moves on; the authenticator's ends the input.
    EXPECT_EQ(page->item("emailCodeField")->property("textInputAction").toString(), "next");
    EXPECT_EQ(page->item("mobileCodeField")->property("textInputAction").toString(), "next");
    EXPECT_EQ(page->item("googleCodeField")->property("textInputAction").toString(), "done");
    page->screenshot(shot("security_change_password"));

    // A tap lands on a position, so the page has to stop moving first.
    ASSERT_TRUE(page->waitForRest());
    page->tap("emailCodeAction");
    ASSERT_TRUE(page->waitFor([&] { return page->text("emailCodeAction") == "60s"; }, 10000));
    // The type is read from the query of the latest request, which ties this page's send action to
    // USER_2008.
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "USER_2008");

    // A short old password fails the password rule; so does a five-digit code.
    page->typeText("oldPasswordTextInput", "old1");
    page->typeText("newPasswordTextInput", "Newpass123");
    // Differs from the new password only in its last digit, so the repeat check fails while the
    // new password is otherwise unchanged.
    page->typeText("confirmPasswordTextInput", "Newpass124");
    page->typeText("googleCodeFieldTextInput", "12345");
    // One tap has to report all three mistakes: the old password "old1", the unequal repeat and
    // the code "12345". The form therefore may not stop at the first field that fails.
    page->tap("changePasswordSubmit");
    EXPECT_TRUE(page->waitFor([&] { return page->text("confirmPasswordError") == LtRuntime::textByKey("error_message_password_twice"); }))
        << page->text("confirmPasswordError").toStdString();
    EXPECT_EQ(page->text("oldPasswordError"), LtRuntime::textByKey("error_message_password_format"));
    EXPECT_EQ(page->text("googleCodeFieldError"), LtRuntime::textByKey("error_message_6_digit_verification_code"));
    // With mistakes on the page, no password change may reach the server.
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updatePasswd").isEmpty());
    page->screenshot(shot("security_change_password_errors"));
    // Takes the place of the real dialog: it keeps the options it was given and finishes at once,
    // so nothing waits for a user's answer.
    struct Capturing : OkDialogPresenter
    {
        std::optional<OkDialogOptions> last;
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override { last = std::move(o); co_return; }
    } dialogs;
    setOkDialogPresenter(&dialogs);
    page->tap("emailHelp");
    // The result is stored, not asserted here, so that the presenter is taken back first. A failed
    // ASSERT at this point would return with the global pointer still aimed at a local object.
    const bool asked = page->waitFor([&] { return dialogs.last.has_value(); });
    setOkDialogPresenter(nullptr);
    ASSERT_TRUE(asked) << "the shared help dialog";
    EXPECT_EQ(dialogs.last->title, LtRuntime::textByKey("dialog_title_dont_receive_verification_code"));
}

TEST_P(SecurityPagesTest, SharedVerificationPage)
{
    ASSERT_TRUE(load("SecurityVerificationPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->item("emailCode")->isVisible()) << "the base page has no business type of its own";
    // The radius scales with the screen through w(30), while the button's height below is a plain
    // 48.
    EXPECT_EQ(page->item("securitySubmitArea")->property("radius").toDouble(), ScreenUtil::instance().w(30));
    EXPECT_EQ(page->item("securitySubmit")->height(), 48);
    page->screenshot(shot("security_verification_empty"));
}

TEST_P(SecurityPagesTest, ScanConfirmAndRetry)
{
    // The location is left empty on purpose, to reach the "-" shown in its place.
    const QVariantMap info{{"clientIp", "203.0.113.24"}, {"clientIpAddr", ""}, {"clientDeviceName", "Chrome on macOS"}};
    ASSERT_TRUE(load("ScanLoginConfirmPage.qml", {{"qrKey", "k1"}, {"scanInfo", info}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("ipValue"), "203.0.113.24");
    EXPECT_EQ(page->text("locationValue"), "-") << "an empty location";
    EXPECT_EQ(page->text("deviceValue"), "Chrome on macOS");
    page->screenshot(shot("scan_login_confirm"));
    // A label longer than its half-width button keeps to one line inside it.
    page->item("scanAuthorize")->setProperty("text", QString("Authorize Login ").repeated(4));
    // The text set above is 16 characters repeated 4 times, 64 in all, too long for half the
    // width. It has to stay within the button without wrapping.
    QQuickItem* label = page->item("scanAuthorizeLabel");
    EXPECT_LE(label->width(), page->item("scanAuthorize")->width());
    EXPECT_EQ(label->property("lineCount").toInt(), 1);
    // Drops the old page before the next harness is built. Assigning alone would construct the new
    // one first, with both alive for a moment.
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("ScanLoginRetryPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("expiredTitle"), LtRuntime::textByKey("expired_qr_code"));
    page->screenshot(shot("scan_login_retry"));
}

TEST_P(SecurityPagesTest, CentreHome)
{
    ASSERT_TRUE(load("SecurityCenterHomePage.qml"));
    // The level depends on the account's bound items, so the word is waited for. The description
    // and rows below are read once it is there.
    ASSERT_TRUE(page->waitFor([&] { return page->text("securityLevelWord") == LtRuntime::textByKey("ravu_double_auth_high"); }, 3000));
    EXPECT_EQ(page->text("securityLevelDescription"), LtRuntime::textByKey("bind_all_authentication_level_3"));
    EXPECT_EQ(page->findAll("bindItemStatus").size(), 5);
    // The label is the translated text followed by a full-width colon, which is not ASCII and so
    // is decoded from UTF-8.
    EXPECT_EQ(page->text("securityLevelLabel"), LtRuntime::textByKey("ravu_security_level") + QString::fromUtf8("："));
    // The same green in both themes, unlike the arrow below, whose colour comes from the theme's
    // palette.
    EXPECT_EQ(page->item("securityLevelWord")->property("color").value<QColor>(), QColor(0xFF2AB26C));
    EXPECT_EQ(page->item("bindItemArrow")->property("colorFilter").value<QColor>(),
              AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).textSecondary());
    // The named back arrow, 24 × 24; the rows' and the header's text sizes are fixed.
    QQuickItem* back = page->item("newBackButtonIcon");
    EXPECT_EQ(back->property("source").toString(), "assets/images/common/icon_nav_back.svg");
    EXPECT_EQ(QSizeF(back->width(), back->height()), QSizeF(24, 24));
    EXPECT_EQ(page->item("bindItemTitle")->property("pixelSize").toDouble(), 16);
    EXPECT_EQ(page->item("securityLevelWord")->property("pixelSize").toDouble(), 14);
    page->screenshot(shot("security_center_home"));
}

TEST_P(SecurityPagesTest, SettingsTab)
{
    // This is a widget and not a page, so it is loaded by its full resource address instead of
    // through load().
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/SecuritySetting.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->text("settingLevelWord") == LtRuntime::textByKey("ravu_double_auth_high"); }, 3000));
    // Six rows here, against the five bind items on the centre's home page.
    EXPECT_EQ(page->findAll("settingRowTitle").size(), 6);
    EXPECT_EQ(page->text("settingLevelLabel"), LtRuntime::textByKey("ravu_security_level") + QString::fromUtf8("："));
    // Fixed sizes: titles and the level word 14, the tip 12 in the fixed grey.
    EXPECT_EQ(page->item("settingRowTitle")->property("pixelSize").toDouble(), 14);
    EXPECT_EQ(page->item("settingLevelWord")->property("pixelSize").toDouble(), 14);
    EXPECT_EQ(page->item("twoFaBindTip")->property("color").value<QColor>(), QColor(0xFF808080));
    // The rows' colours come with their items: the theme's title colour, the fixed grey status.
    const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_EQ(page->item("settingRowTitle")->property("color").value<QColor>(), colors.textPrimary());
    EXPECT_EQ(page->item("settingRowStatus")->property("color").value<QColor>(), QColor(0xFF808080));
    page->screenshot(shot("security_setting_tab"));
}

TEST_P(SecurityPagesTest, ResultPage)
{
    // The argument named "0" selects the message: 10 gives the changed email text here, and 0
    // gives the bound authenticator text in the next test.
    ASSERT_TRUE(load("SecurityGASuccessPage.qml", {{"0", 10}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("successMessage"), LtRuntime::textByKey("security_modify_email_success"));
    EXPECT_EQ(page->text("successButtonLabel"), LtRuntime::textByKey("back_to_security_center"));
    page->screenshot(shot("security_result"));
}

TEST_P(SecurityPagesTest, ResultPageReturnsToTheCentreTheWithdrawalOpened)
{
    blank_routes::add({"/withdraw", "/security/centerHome", "/security/gaSuccess"});
    // Pushed in this order, the centre lies directly below the result page and the withdrawal
    // below that, as if the user had come from a withdrawal.
    for (const char* route : {"/withdraw", "/security/centerHome", "/security/gaSuccess"})
        Router::instance().push(route);
    // The page is loaded only once the last push has taken effect, since its button acts on this
    // stack.
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    ASSERT_TRUE(load("SecurityGASuccessPage.qml", {{"0", 0}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("successMessage"), LtRuntime::textByKey("security_bind_ga_success"));
    EXPECT_EQ(page->text("successButtonLabel"), "Return to Security Center");
    page->tap("successButton");
    EXPECT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() == "/security/centerHome"; }))
        << Router::instance().stackNames().join(",").toStdString();
    // The current route alone cannot tell going back from opening a second centre. The full stack
    // can: a new centre pushed on top would leave four entries instead of these two.
    EXPECT_EQ(Router::instance().stackNames(), QStringList({"/withdraw", "/security/centerHome"}));
}

TEST_P(SecurityPagesTest, AuthenticatorScreens)
{
    ASSERT_TRUE(load("SecurityGAHomePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("gaChangeRow")->isVisible(); }, 10000));
    EXPECT_EQ(page->text("gaHomeState"), LtRuntime::textByKey("tips_already_bound_ga"));
    page->screenshot(shot("security_ga_home"));
    page.reset();

    page = std::make_unique<PageHarness>();
    // isUpdateBind opens the page as the second half of a replacement, which is why the code field
    // checked below is visible on it.
    ASSERT_TRUE(load("SecurityGASecretKeyPage.qml", {{"isUpdateBind", true}, {"faResultId", "r1"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->text("gaSecretKeyText").size() == 16; }, 10000));
    EXPECT_TRUE(page->item("gaUpdateCode")->isVisible());
    // Steps 1 and 2 carry their pictures, 4 and 5 a phone's screen, 3 a copy icon beside the key.
    for (const char* picture : {"ga_step_open_app", "ga_step_enter_key"}) {
        QQuickItem* image = page->item(picture);
        // Status 1 is Image.Ready in Qt Quick. A picture that is missing or cannot be read ends in
        // another status and times out here.
        EXPECT_TRUE(page->waitFor([&] { return image->property("status").toInt() == 1; })) << picture;
        // A loaded picture can still be laid out with no height, so its size is checked as well.
        EXPECT_GT(image->height(), 0) << picture;
    }
    EXPECT_EQ(page->text("gaStepAccountNameLabel"), "Account Name");
    EXPECT_EQ(page->text("gaStepAccountNameValue"), "Morventa");
    EXPECT_EQ(page->text("gaStepAddButton"), "Add");
    EXPECT_EQ(page->item("gaCopyKey")->property("path").toString(), "assets/images/common/ic_copy.svg");
    // The withdrawal-lock notice leads with the warning badge, not a typed "!".
    ASSERT_TRUE(page->waitFor([&] { return page->item("gaLockNotice")->isVisible(); }));
    EXPECT_TRUE(page->item("ravuTipsMessageIcon")->property("source").toString().contains("icon-tips-warn"));
    EXPECT_FALSE(page->text("ravuTipsMessageText").startsWith("!"));
    page->screenshot(shot("security_ga_secret_key"));
    page.reset();

    page = std::make_unique<PageHarness>();
    // The secret is handed over as an argument, so this form is tested without going through the
    // key page first.
    ASSERT_TRUE(load("SecurityGAFormPage.qml", {{"gaFaBizType", "BIND"}, {"googleSecret", "JBFHX9CSUMMI2IFV"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailCode")->isVisible(); }, 10000));
    EXPECT_TRUE(page->item("googleCode")->isVisible()) << "binding always asks for the new app's code";
    ASSERT_TRUE(page->waitForRest()); // the rows settle into place before the tap
    page->tap("emailCodeAction");
    ASSERT_TRUE(page->waitFor([&] { return page->text("emailCodeAction") == "60s"; }, 10000));
    // Binding asks for its code as USER_2013, where the password page above uses USER_2008.
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "USER_2013");
    page->screenshot(shot("security_ga_form"));
}

TEST_P(SecurityPagesTest, EmailForm)
{
    ASSERT_TRUE(load("SecurityEmailFormPage.qml", {{"emailFaBizType", "UPDATE_BIND"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("oldEmailCode")->isVisible(); }, 3000));
    EXPECT_EQ(page->item("commonAppBar")->property("title").toString(), LtRuntime::textByKey("security_verification"))
        << "the mobile form's title, as its twin";
    EXPECT_TRUE(page->item("googleCode")->isVisible());
    // The first tap comes before an address is typed and must send nothing. The same tap after
    // typing has to go through, so the refusal leaves the action usable.
    page->tap("newEmailCodeAction");
    EXPECT_TRUE(sandbox().requests("/v1/user/msg/doSendCode").isEmpty()) << "no address typed";
    page->typeText("newEmailTextInput", "new@ravu.test");
    page->tap("newEmailCodeAction");
    ASSERT_TRUE(page->waitFor([&] { return page->text("newEmailCodeAction") == "60s"; }, 3000));
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "USER_2006");
    // "Tap to send" in the accent colour, a running countdown muted.
    EXPECT_EQ(page->text("oldEmailCodeAction"), LtRuntime::textByKey("send_verification_code"));
    // Only the new address's code was sent, so the page shows both states together: this action
    // idle in the fixed accent colour, the other counting in the theme's muted one. It also shows
    // that one countdown does not start the other.
    EXPECT_EQ(page->item("oldEmailCodeAction")->property("color").value<QColor>(), QColor(0xFF00ADCB));
    EXPECT_EQ(page->item("newEmailCodeAction")->property("color").value<QColor>(),
              AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).textTertiary());
    page->screenshot(shot("security_email_form"));
}

TEST_P(SecurityPagesTest, AccountClosing)
{
    ASSERT_TRUE(load("SecurityLogoutAccountPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    page->tap("agree1");
    // The shared text button, off until both ticks are on.
    ASSERT_TRUE(page->waitFor([] {
        auto* c = Get::tryFind<SecurityLogoutAccountController>();
        return c && c->agree1();
    }));
    // One tick is not enough: the button needs both.
    EXPECT_FALSE(page->item("closeAccountButton")->isEnabled());
    page->tap("agree2");
    ASSERT_TRUE(page->waitFor([] {
        auto* c = Get::tryFind<SecurityLogoutAccountController>();
        return c && c->agree1() && c->agree2();
    }));
    // Looked up once the page has created it and both ticks have arrived. The pointer is not used
    // after the page is dropped further down.
    auto* ctl = Get::tryFind<SecurityLogoutAccountController>();
    ASSERT_TRUE(ctl);
    EXPECT_TRUE(ctl->agree1() && ctl->agree2());
    // The ticks are the shared checkbox with the radio pictures of the theme.
    const QString suffix = GetParam() == PageTheme::Dark ? "_dark.svg" : ".svg";
    EXPECT_EQ(page->item("agree1BoxPicture")->property("path").toString(), "assets/images/common/ic_radio_checked" + suffix);
    // Unticked through the controller instead of a tap, so this checks that the picture follows
    // the state. settle() gives the bindings time to update before it is read.
    ctl->changeAgree2(false);
    page->settle();
    EXPECT_EQ(page->item("agree2BoxPicture")->property("path").toString(), "assets/images/common/ic_radio_unchecked" + suffix);
    // Ticked again because the button check below needs both ticks.
    ctl->changeAgree2(true);
    page->settle();
    EXPECT_TRUE(page->item("closeAccountButton")->isEnabled());
    page->screenshot(shot("security_logout_account"));
    {
        // The headings are a plain 14: a wider phone leaves them as they are.
        const auto size = [&] { return page->item("closeAccountBeforeHeading")->property("font").value<QFont>().pointSizeF(); };
        const double before = size();
        // ScreenUtil is shared by the whole program, so the wider size is taken back right after
        // the check. Otherwise it would change the measurements that follow.
        ScreenUtil::instance().configure(414, 896);
        page->settle();
        EXPECT_DOUBLE_EQ(size(), before);
        ScreenUtil::instance().resetForTest();
        page->settle();
    }
    // The risk dialog: the error icon beside "Risk Warning" as its title, "Delete account" on red as its confirm.
    struct Capturing : OkDialogPresenter
    {
        std::optional<OkDialogOptions> last;
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override { last = std::move(o); co_return; }
    } dialogs;
    setOkDialogPresenter(&dialogs);
    // The dialog is asked for within this call, so the presenter can be taken back on the next
    // line without waiting.
    ctl->handleConfirm();
    setOkDialogPresenter(nullptr);
    ASSERT_TRUE(dialogs.last.has_value());
    // The warning icon is part of the title widget, so the dialog's own tip picture stays off.
    EXPECT_FALSE(dialogs.last->hasTipImg);
    // Both addresses are copied out here, because each widget is then loaded on a harness of its
    // own, after this page is gone.
    const QUrl titleUrl = dialogs.last->titleWidget.source, okUrl = dialogs.last->okWidget.source;
    page.reset();
    page = std::make_unique<PageHarness>();
    // Loaded alone in an area 300 wide and 40 high, the width that the centring check below counts
    // with.
    ASSERT_TRUE(page->load(titleUrl, {}, {{300, 40}, true}));
    QQuickItem* icon = page->item("riskWarningIcon");
    QQuickItem* title = page->item("riskWarningText");
    EXPECT_EQ(QSizeF(icon->width(), icon->height()), QSizeF(22, 22));
    EXPECT_EQ(title->property("text").toString(), LtRuntime::textByKey("risk_warning"));
    // The icon is 22 high, so y = 11 is its middle. It has to lie within one pixel of the title's
    // middle.
    EXPECT_NEAR(icon->mapToScene({0, 11}).y(), title->mapToScene({0, title->height() / 2}).y(), 1);
    // The left edge of the icon and the right edge of the text add up to the width when the pair
    // is centred: 90 and 210 give 300. A pair shifted by 10 would give 320.
    EXPECT_NEAR(icon->mapToScene({0, 0}).x() + title->mapToScene({title->width(), 0}).x(), 300, 1) << "centred";
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(okUrl, {}, {{140, 40}, true}));
    EXPECT_EQ(page->item("closeAccountConfirm")->property("color").value<QColor>(), QColor(0xFFEF454A));
    page->screenshot(shot("security_logout_account_confirm"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("SecurityLogoutVerificationPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailCode")->isVisible(); }, 10000));
    // Closing the account asks for its check items under type 131, and turning the mobile off in
    // MobileScreens under 128.
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "131");
    // Five digits, one short, so the form has to stop before it asks for a result.
    page->typeText("emailCodeFieldTextInput", "12345");
    page->tap("securitySubmit");
    EXPECT_TRUE(page->waitFor([&] { return page->text("emailCodeFieldError") == LtRuntime::textByKey("error_message_6_digit_verification_code"); }))
        << page->text("emailCodeFieldError").toStdString();
    // The error text has already appeared, so the submit was handled, and it was handled without a
    // request.
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty());
    page->screenshot(shot("security_logout_verification"));
}

TEST_P(SecurityPagesTest, EmailHome)
{
    ASSERT_TRUE(load("SecurityEmailHomePage.qml"));
    // The address comes from the signed-in account, so waiting for it also makes sure the bound
    // state below is the loaded one.
    ASSERT_TRUE(page->waitFor([&] { return page->text("emailHomeAddress") == "demo@ravu.test"; }, 10000));
    EXPECT_TRUE(page->item("emailChangeRow")->isVisible());
    EXPECT_EQ(page->text("emailHomeState"), LtRuntime::textByKey("tips_already_bound_email"));
    EXPECT_EQ(page->item("emailHomePicture")->width(), 110);
    page->screenshot(shot("security_email_home"));
}

TEST_P(SecurityPagesTest, MobileScreens)
{
    ASSERT_TRUE(load("SecurityMobileHomePage.qml"));
    // Only checks that some number is shown, not which one.
    ASSERT_TRUE(page->waitFor([&] { return !page->text("mobileHomeNumber").isEmpty(); }, 10000));
    EXPECT_TRUE(page->item("mobileChangeRow")->isVisible());
    EXPECT_EQ(page->item("mobileHomePicture")->width(), 110);
    ASSERT_TRUE(page->waitForRest()); // the switch's thumb slides to its place
    page->screenshot(shot("security_mobile_home"));
    page.reset();

    page = std::make_unique<PageHarness>();
    // "DISABLE" opens the shared enabling page for turning the mobile off, and the type in the
    // request below shows that the mode was taken over.
    ASSERT_TRUE(load("SecurityMobileEnablePage.qml", {{"mobileFaBizType", "DISABLE"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailCode")->isVisible(); }, 10000));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "128");
    page->screenshot(shot("security_mobile_enable"));
}

// Supplies the themes: each TEST_P above runs once per theme and reads its own through GetParam().
// Without it the tests would have no values to run with.
INSTANTIATE_PAGE_THEMES(SecurityPagesTest);

} // namespace
