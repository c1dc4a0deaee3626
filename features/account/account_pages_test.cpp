// Every account screen in both themes against the sandbox, and the whole road through the pages:
// sign up, sign out, and sign in again with two-step verification.
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/theme/screen_util.h"
#include "common/widgets/tag_debouncer.h"
#include "common/utils/navigation.h"
#include <QFont>
#include "app/router/router_stack_binder.h"
#include "features/account/account_fixture_test.h"
#include "features/account/login/saved_accounts.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/utils/login_history_util.h"
#include "platform/preferences/preferences.h"
#include "features/account/account_setup.h"
#include "features/account/controller/login_controller.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/controller/register_controller.h"
#include "features/account/models/fa_models.h"
#include "sandbox/src/accounts/sandbox_accounts.h"

#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using namespace account_test;

// The test parameter is the PageTheme, read through GetParam() where an expected colour differs
// between light and dark. Tests here load one page at a time straight into the harness.
// AccountRoadTest derives from this class and puts the router around the pages instead.
class AccountPagesTest : public AccountPageTest
{
protected:
    AccountPagesTest() : AccountPageTest(false) {}

    // Builds the pre-check answer that both verification pages take as faCheckItem. Its three
    // items, with first numbers 0, 1 and 2, bring up the e-mail, mobile and Google blocks
    // together. The address and number are already masked, so tests can compare whole labels: code
    // "65" and "812****67" become "+65 812****67 ..." on the reset page.
    static QVariant demoCheck()
    {
        FaCheckItemResp check;
        check.faCheckId = "fa-check-x";
        check.email = "de***@ravu.test";
        check.mobile = "812****67";
        check.countryCode = "65";
        check.faItems = QList<FaItems>{FaItems{0, 0, {}}, FaItems{1, 1, {}}, FaItems{2, 2, {}}};
        // Page properties travel in a QVariantMap, so the struct has to be wrapped before it can
        // be handed to QML.
        return QVariant::fromValue(check);
    }
};

TEST_P(AccountPagesTest, LoginForm)
{
    ASSERT_TRUE(load("LoginFormPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    page->typeText("loginAccountTextInput", "bob");
    EXPECT_TRUE(page->item("loginEmailSuggestions")->isVisible());
    // Without an "@" in the text six suggestions are offered. RegisterForm covers the narrowing,
    // where "bob@o" leaves one.
    EXPECT_EQ(page->findAll("loginSuggestion").size(), 6);
    EXPECT_FALSE(page->item("loginCountryPicker")->isVisible());
    // The icons are looked up by QML type among each button's direct children. The count after the
    // inner loop matters: without it, a button with no ThemedImage would pass because nothing was
    // checked.
    for (const char* name : {"loginGoogle", "loginApple", "loginPasskey"}) {
        int pictures = 0;
        for (QQuickItem* child : page->item(name)->childItems()) {
            if (child->inherits("ThemedImage")) {
                ++pictures;
                // 1 is the number of Image.Ready in Qt Quick, read as an int through the
                // meta-object. A wrong asset path would leave a different status.
                EXPECT_EQ(child->property("status").toInt(), 1) << name << ": its icon loads";
            }
        }
        EXPECT_EQ(pictures, 1) << name;
    }
    // Stated gaps and sizes: 40 above "Next step", provider buttons 48 high and 12 apart.
    const auto top = [&](const char* name) { return page->item(name)->mapToScene({0, 0}).y(); };
    // Both helpers work in scene coordinates, so edges of items with different parents can be
    // subtracted directly.
    const auto bottom = [&](QQuickItem* it) { return it->mapToScene({0, it->height()}).y(); };
    // Measured from the bottom of the link's parent, not of the link itself, so a change in how
    // the link sits inside its row does not alter the gap.
    EXPECT_EQ(top("loginNext") - bottom(page->item("loginForgotPassword")->parentItem()), 40);
    EXPECT_EQ(page->item("loginGoogle")->height(), 48);
    EXPECT_EQ(top("loginApple") - bottom(page->item("loginGoogle")), 12);
    page->screenshot(shot("login_form"));

    page->setText("loginAccountTextInput", "");
    page->typeText("loginAccountTextInput", "12");
    // "12" is neither an e-mail address nor long enough to count as a phone number, so the tap has
    // to end in the error text and not in a sign-in attempt.
    page->tap("loginNext");
    EXPECT_EQ(page->text("loginAccountError"), LtRuntime::textByKey("invalid_phone_email"));
    // The digit is added to what is already in the box: "12" becomes "123", which is the first
    // length that shows the country picker.
    page->typeText("loginAccountTextInput", "3");
    EXPECT_TRUE(page->item("loginCountryPicker")->isVisible()) << "three digits switch to phone mode";
    page->screenshot(shot("login_form_phone"));
}

// Sizes given in plain pixels stay put on a wider phone; the history row reads "+code account".
TEST_P(AccountPagesTest, LoginFormFixedSizesAndHistoryRow)
{
    // Stored as the history keeps it; the account is longer than its row.
    Preferences::instance()->setString(LoginHistoryUtil::key,
                                       QStringLiteral(R"([{"type":"phone","account":"812%1","countryCode":"65"}])").arg(QString(60, u'9')));
    // The entry has to be stored before this load so that the page can find it. Its account is 812
    // followed by sixty 9s, 63 digits in all, so it matches the "812" typed below and cannot fit
    // in the row.
    ASSERT_TRUE(load("LoginFormPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    // The form can open with the last account already filled in. Emptying it first makes sure the
    // typed digits are the whole text and not an addition to it.
    page->setText("loginAccountTextInput", "");
    page->typeText("loginAccountTextInput", "812");
    ASSERT_TRUE(page->waitFor([&] { return page->item("loginHistory")->isVisible(); }));
    // The space after the code is part of the expected text; it keeps the code apart from the
    // account that follows.
    EXPECT_EQ(page->text("loginHistoryCode"), "+65 ");
    QQuickItem* account = page->item("loginHistoryAccount");
    // Right edges are compared in scene coordinates because the account is nested inside the row.
    // The truncated check after it shows that the text really was cut, and did not just happen to
    // fit.
    EXPECT_LE(account->mapToScene({account->width(), 0}).x(), page->item("loginHistory")->mapToScene({page->item("loginHistory")->width(), 0}).x())
        << "a long account ends inside its row";
    EXPECT_TRUE(account->property("truncated").toBool());
    // A wider screen changes what ScreenUtil's scaling gives, so a title that went through it
    // would no longer measure exactly 24.
    ScreenUtil::instance().configure(414, 896);
    page->settle();
    EXPECT_EQ(page->item("loginTitle")->property("pixelSize").toDouble(), 24) << "bold 24, not scaled";
    // ScreenUtil is one shared instance. Leaving it at 414 by 896 would change the sizes that
    // later tests measure.
    ScreenUtil::instance().resetForTest();
    page->settle();
}

// The return key moves from the account to the password and on; the account's clear button follows
// its text and focus; the controller holds the country list it loaded.
TEST_P(AccountPagesTest, LoginFormKeyboardAndClearButton)
{
    ASSERT_TRUE(load("LoginFormPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    const auto focused = [&](const char* name) { return page->item(name)->hasActiveFocus(); };
    // Looked up after the page has loaded, and asserted before use because the lines below
    // dereference it.
    LoginController* ctl = Get::find<LoginController>();
    ASSERT_NE(ctl, nullptr);
    // The country list arrives asynchronously, so the test waits for the optional to be filled and
    // does not read it at once.
    EXPECT_TRUE(page->waitFor([&] { return ctl->registerCountryResp().has_value(); }));
    page->setText("loginAccountTextInput", "");
    page->typeText("loginAccountTextInput", "bob@x.io");
    // An assert, because the key press below goes to the window, which passes it to the item with
    // the focus. If that were another item, the checks after it would say nothing about the
    // account box.
    ASSERT_TRUE(focused("loginAccountTextInput"));
    EXPECT_TRUE(page->item("loginAccountClear")->isVisible());
    QTest::keyClick(page->item("loginAccountTextInput")->window(), Qt::Key_Return);
    EXPECT_TRUE(page->waitFor([&] { return focused("loginPasswordTextInput"); })) << "next: on to the password";
    EXPECT_FALSE(page->item("loginAccountClear")->isVisible()) << "the account lost the focus";
    page->typeText("loginPasswordTextInput", "Abcdefg1");
    QTest::keyClick(page->item("loginPasswordTextInput")->window(), Qt::Key_Return);
    EXPECT_TRUE(page->waitFor([&] { return !focused("loginPasswordTextInput"); })) << "the password box moves on too";

    page->item("loginAccountTextInput")->forceActiveFocus();
    EXPECT_TRUE(page->waitFor([&] { return page->item("loginAccountClear")->isVisible(); }));
    page->tap("loginAccountClear");
    EXPECT_EQ(page->text("loginAccountTextInput"), "");
    EXPECT_FALSE(page->item("loginAccountClear")->isVisible());
    // The controller's own flag is checked beside the item's visibility, so the two cannot drift
    // apart unnoticed.
    EXPECT_FALSE(ctl->showClearIcon());
}

TEST_P(AccountPagesTest, LoginFormFromPasskey)
{
    ASSERT_TRUE(load("LoginFormPageB.qml", {{"isFromPasskey", true}, {"passkeyUserName", "demo@ravu.test"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("loginAccountTextInput"), "demo@ravu.test");
    EXPECT_FALSE(page->item("loginProviders")->isVisible());
    page->screenshot(shot("login_form_b"));
}

TEST_P(AccountPagesTest, LoginFormFromThirdLogin)
{
    // The number comes in as a property and no key is pressed. Its eight digits still have to put
    // the form in phone mode, which the country picker shows.
    ASSERT_TRUE(load("LoginFormPage.qml", {{"isFromThirdLogin", true}, {"phoneNumber", "81234567"}, {"countryCode", "65"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("loginAccountTextInput"), "81234567") << "the handed-over number, not the history";
    EXPECT_FALSE(page->item("loginRegisterNow")->isVisible());
    // The picker may appear a few event loop turns after the text, so this check is retried and
    // not made once.
    QTRY_VERIFY(page->item("loginCountryPicker")->isVisible());
}

TEST_P(AccountPagesTest, VerificationShowsTheCheckedItems)
{
    // demoCheck() stands in for the answer the sign-in form would have received, so this page can
    // be opened without going through the form.
    ASSERT_TRUE(load("LoginVerificationPage.qml",
                     {{"faCheckItem", demoCheck()}, {"userName", "demo@ravu.test"}, {"password", "x"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->item("emailBlock")->isVisible());
    EXPECT_TRUE(page->item("mobileBlock")->isVisible());
    EXPECT_TRUE(page->item("googleBlock")->isVisible());
    EXPECT_EQ(page->text("emailSendText"), "60s") << "the e-mail code sent by the pre-check counts down";
    // The mobile block still offers "send", which shows that the two countdowns are separate: the
    // running e-mail countdown must not lock the SMS button.
    EXPECT_EQ(page->text("mobileSendText"), LtRuntime::textByKey("send"));
    EXPECT_EQ(page->text("emailLabel"), "de***@ravu.test Email Verification");
    EXPECT_EQ(page->text("mobileLabel"), "812****67 Mobile Verification");
    const auto top = [&](const char* name) { return page->item(name)->mapToScene({0, 0}).y(); };
    QQuickItem* title = page->item("verificationTitle");
    EXPECT_EQ(top("emailBlock") - title->mapToScene({0, title->height()}).y(), 32) << "gap below the title";
    EXPECT_EQ(top("emailCode") - page->item("emailLabel")->mapToScene({0, page->item("emailLabel")->height()}).y(), 8);
    // Unlike the sign-in form's title, which stays at a plain 24, this one follows the screen
    // through sp(). The tolerance of 0.5 leaves room for rounding of the scaled size.
    EXPECT_NEAR(title->property("pixelSize").toDouble(), ScreenUtil::instance().sp(24), 0.5);
    {
        // "Forgot security item" is 12 and stands 16 above the bottom safe area, under "Submit" by 12.
        ScreenUtil::instance().setBottomSafeInset(34);
        // The new inset only moves items once the layout has run again, so the page is settled
        // before anything is measured.
        page->settle();
        QQuickItem* forgot = page->item("forgotSecurityItem");
        EXPECT_EQ(forgot->property("pixelSize").toDouble(), 12);
        // The distance is taken in the page root's coordinates, from the label's bottom edge to
        // the page's bottom edge. With an inset of 34 it must come to 16 + 34 = 50.
        EXPECT_NEAR(page->root()->property("height").toDouble() - forgot->mapToItem(qobject_cast<QQuickItem*>(page->root()), {0, forgot->height()}).y(),
                    16 + 34, 0.5);
        // The button's bottom edge is taken as 48 below its top and not read from its height. A
        // button of another height would therefore fail here even if the visible gap stayed at 12.
        EXPECT_EQ(forgot->mapToScene({0, 0}).y() - page->item("verificationSubmit")->mapToScene({0, 48}).y(), 12);
        // The inset lives in the shared ScreenUtil, so it is put back to 0 before the rest of the
        // page, and later tests, are measured.
        ScreenUtil::instance().setBottomSafeInset(0);
        page->settle();
    }
    {
        // Number keyboards; the return key moves e-mail -> SMS -> authenticator and ends there.
        const auto focused = [&](const char* name) { return page->item(name)->hasActiveFocus(); };
        // The hints are compared for equality, so an extra flag on one of the fields fails as well
        // as a missing one.
        for (const char* field : {"emailCodeTextInput", "mobileCodeTextInput", "googleCodeTextInput"})
            EXPECT_EQ(page->item(field)->property("inputMethodHints").toInt(), int(Qt::ImhDigitsOnly)) << field;
        page->item("emailCodeTextInput")->forceActiveFocus();
        QTest::keyClick(page->item("emailCodeTextInput")->window(), Qt::Key_Return);
        EXPECT_TRUE(page->waitFor([&] { return focused("mobileCodeTextInput"); }));
        QTest::keyClick(page->item("mobileCodeTextInput")->window(), Qt::Key_Return);
        EXPECT_TRUE(page->waitFor([&] { return focused("googleCodeTextInput"); }));
        QTest::keyClick(page->item("googleCodeTextInput")->window(), Qt::Key_Return);
        EXPECT_TRUE(page->waitFor([&] { return !focused("googleCodeTextInput"); }));
    }
    // Moves the test's clock on by one second, so the countdown goes from 60 to 59 without a real
    // wait.
    advance(1000);
    EXPECT_EQ(page->text("emailSendText"), "59s");
    page->screenshot(shot("login_verification"));
    // The help is the shared one-button dialog: the help text, "Confirm", 85 % wide, 20 % to 85 % high.
    struct Capturing : OkDialogPresenter
    {
        std::optional<OkDialogOptions> last;
        // Keeps the options and finishes at once. No dialog is drawn, and the page's code sees the
        // call complete as if the dialog had already been closed.
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override { last = std::move(o); co_return; }
    } dialogs;
    // The presenter is registered as a plain pointer to a local object, so it has to be taken off
    // again before this test body ends.
    setOkDialogPresenter(&dialogs);
    page->tap("emailHelp");
    // The result is kept in a variable and asserted only after the presenter is cleared. An ASSERT
    // at this point would leave the function on failure, with the global pointer still aimed at
    // the destroyed local.
    const bool asked = page->waitFor([&] { return dialogs.last.has_value(); });
    setOkDialogPresenter(nullptr);
    ASSERT_TRUE(asked);
    const OkDialogOptions& help = *dialogs.last;
    EXPECT_EQ(help.title, LtRuntime::textByKey("dialog_title_dont_receive_verification_code"));
    EXPECT_EQ(help.contentWidget.source, QUrl("qrc:/App/features/account/widgets/DontReceiveDynamicCode.qml"));
    EXPECT_EQ(help.okText, LtRuntime::textByKey("sure"));
    EXPECT_FALSE(help.twoButtons);
    ASSERT_TRUE(help.constraints.has_value());
    const double w = ScreenUtil::instance().screenWidth(), h = ScreenUtil::instance().screenHeight();
    // Equal minimum and maximum fix the width, while the height may move between its two limits.
    // On a screen 375 wide both widths are 318.75.
    EXPECT_DOUBLE_EQ(help.constraints->minWidth, w * 0.85);
    EXPECT_DOUBLE_EQ(help.constraints->maxWidth, w * 0.85);
    EXPECT_DOUBLE_EQ(help.constraints->minHeight, h * 0.2);
    EXPECT_DOUBLE_EQ(help.constraints->maxHeight, h * 0.85);

}

TEST_P(AccountPagesTest, ResetVerification)
{
    ASSERT_TRUE(load("ResetPasswordVerificationPage.qml", {{"faCheckItem", demoCheck()}, {"userName", "demo@ravu.test"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->item("googleBlock")->isVisible());
    // The reset step's own labels, not the sign-in step's.
    EXPECT_EQ(page->text("emailLabel"), "de***@ravu.test  Email Verification");
    // The country code from demoCheck() appears here but not in the sign-in step's label. The
    // e-mail label also differs, by two spaces where the sign-in step has one, so the pages cannot
    // share one wording.
    EXPECT_EQ(page->text("mobileLabel"), "+65 812****67 6-Digit Verification Code Sent to Phone");
    // contentWidth is the width the text really takes up. A label that did not wrap would report
    // its full single-line width and stick out of the block.
    EXPECT_LE(page->item("mobileLabel")->property("contentWidth").toDouble(), page->item("mobileBlock")->width())
        << "the long wording wraps inside the margins";
    struct Case
    {
        // The stem of three object names: "googleCode" is the field itself, "googleCodeTextInput"
        // its editor and "googleCodeError" its message.
        const char* field;
        const char* typed;
        // The message expected after typing; an empty string means that no error may be shown.
        QString error;
    };
    // The rows run in order on one page, and each replaces the text left by the one before. The
    // Google field goes from empty to five digits to six, so the last of these also proves that an
    // earlier error disappears.
    const QList<Case> cases{
        {"googleCode", "", "Please enter the Google Authentication Code"},
        {"googleCode", "12345", LtRuntime::textByKey("error_message_6_digit_verification_code")},
        {"googleCode", "123456", ""},
        {"emailCode", "", LtRuntime::textByKey("placeholder_input_email_verification_code")},
        {"mobileCode", "", LtRuntime::textByKey("placeholder_input_mobile_verification_code")},
    };
    for (const Case& k : cases) {
        // Names the field and the typed text in a failure message, since every row of the table
        // runs through the same lines.
        SCOPED_TRACE(std::string(k.field) + " " + k.typed);
        page->setText(QString::fromLatin1(k.field) + "TextInput", k.typed);
        // The flag belongs to the field, not to its inner editor, and is set by hand in place of a
        // user who has been in the box. That lets the empty rows be tested for their message too.
        page->find<QObject>(k.field)->setProperty("touched", true);
        page->settle();
        EXPECT_EQ(page->text(QString::fromLatin1(k.field) + "Error"), k.error);
    }
    page->screenshot(shot("reset_verification"));
}

TEST_P(AccountPagesTest, RegisterForm)
{
    ASSERT_TRUE(load("RegisterFormPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    page->typeText("registerAccountTextInput", "bob@o");
    EXPECT_EQ(page->findAll("registerSuggestion").size(), 1);
    QQuickItem* row = page->item("registerAccount");
    ASSERT_TRUE(page->waitForRest()); // the column lays the panel out on the next frame
    EXPECT_EQ(page->item("registerSuggestions")->mapToScene({0, 0}).y() - row->mapToScene({0, row->height()}).y(), 4)
        << "the suggestions sit 4 under the account row";
    {
        // The account's text is a plain 14: a wider phone leaves it as it is.
        const auto size = [&] { return page->item("registerAccountTextInput")->property("font").value<QFont>().pointSizeF(); };
        // The size is compared with its own earlier value, because the point is that it does not
        // change when the screen does.
        const double before = size();
        ScreenUtil::instance().configure(414, 896);
        page->settle();
        EXPECT_DOUBLE_EQ(size(), before);
        ScreenUtil::instance().resetForTest();
        page->settle();
    }
    page->typeText("registerReferralTextInput", "ab1");
    // Letters are turned to capitals while typing, so the invitation code is already in its final
    // form before the form is sent.
    EXPECT_EQ(page->text("registerReferralTextInput"), "AB1");
    // The account is still "bob@o", so the tap ends in an error and the page stays. The tap starts
    // the throttle all the same, which the next check relies on.
    page->tap("registerCreate");
    EXPECT_FALSE(page->text("registerAccountError").isEmpty());
    EXPECT_TRUE(TagDebouncer::instance().isThrottled("register-form")) << "taps within 500 ms are ignored";
    // Moves the clock to the end of the 500 ms window, after which a tap on the button would count
    // again.
    advance(500);
    EXPECT_FALSE(TagDebouncer::instance().isThrottled("register-form"));
    page->screenshot(shot("register_form"));
    {
        // An e-mail keyboard moving on from the account, a visible-password one ending on the
        // invitation; the clear button follows the account's text and focus.
        const auto focused = [&](const char* name) { return page->item(name)->hasActiveFocus(); };
        const auto hints = [&](const char* name) { return page->item(name)->property("inputMethodHints").toInt(); };
        // Equality on the combined flags pins down the whole keyboard choice: dropping the
        // no-capitals flag, for instance, would fail here.
        EXPECT_EQ(hints("registerAccountTextInput"), int(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase));
        EXPECT_EQ(hints("registerReferralTextInput"), int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData));
        page->item("registerAccountTextInput")->forceActiveFocus();
        EXPECT_TRUE(page->waitFor([&] { return page->item("registerAccountClear")->isVisible(); }));
        QTest::keyClick(page->item("registerAccountTextInput")->window(), Qt::Key_Return);
        EXPECT_TRUE(page->waitFor([&] { return focused("registerReferralTextInput"); }));
        EXPECT_FALSE(page->item("registerAccountClear")->isVisible()) << "no focus, no clear button";
        QTest::keyClick(page->item("registerReferralTextInput")->window(), Qt::Key_Return);
        EXPECT_TRUE(page->waitFor([&] { return !focused("registerReferralTextInput"); }));
    }

    // "Log In" in medium 14, opaque 00B7D4; a phone number brings the chip of flag, code and arrow.
    QQuickItem* login = page->item("registerLogin");
    // fromRgba keeps the alpha byte, so the comparison also covers opacity. A half-transparent
    // label of the same hue would fail.
    EXPECT_EQ(login->property("color").value<QColor>(), QColor::fromRgba(0xFF00B7D4));
    EXPECT_EQ(login->property("font").value<QFont>().weight(), QFont::Medium);
    EXPECT_EQ(login->property("pixelSize").toDouble(), 14) << "a plain 14, not scaled";
    // The account field's cursor is opaque 00ADCB and its clear button 16.
    EXPECT_EQ(page->item("registerAccount")->property("cursorColor").value<QColor>(), QColor(0xFF00ADCB));
    EXPECT_EQ(page->item("registerAccountClear")->width(), 16);
    EXPECT_EQ(page->item("registerAccountTextInput")->property("maximumLength").toInt(), 100) << "e-mail mode";
    // Five backspaces remove the five characters of "bob@o" and the number follows in the same run
    // of keys. The switch from e-mail to phone mode is thus reached by editing, as a user would do
    // it, and lowers the length limit from 100 to 30.
    page->typeText("registerAccountTextInput", QString(5, u'\b') + "13800138000");
    page->settle();
    EXPECT_EQ(page->item("registerAccountTextInput")->property("maximumLength").toInt(), 30) << "phone mode";
    ASSERT_TRUE(page->item("registerCountryArrow")->isVisible());
    EXPECT_EQ(page->item("registerCountryArrow")->property("path").toString(), "assets/ravu_images/common/icon-arrow-down.svg");
    EXPECT_EQ(page->item("registerCountryArrow")->width(), 10);
    bool flagInChip = false;
    // More than one item can carry this name, so the loop looks for one that is both visible and
    // 20 wide. The rows of the country list use 18.
    for (QObject* f : page->findAll("countryFlag"))
        if (auto* i = qobject_cast<QQuickItem*>(f); i && i->isVisible() && i->width() == 20)
            flagInChip = true;
    EXPECT_TRUE(flagInChip);
    page->screenshot(shot("register_form_phone"));
    page->tap("registerPasskey"); // the offer reaches its handler: a wrong name would be a QML error
    page->settle();
}

TEST_P(AccountPagesTest, RegisterFormAfterAProvider)
{
    ASSERT_TRUE(load("RegisterFormPageB.qml", {{"isFromThirdLogin", true}, {"thirdLoginEmail", "g@ravu.test"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("registerAccountTextInput"), "g@ravu.test");
    EXPECT_FALSE(page->item("registerProviders")->isVisible());
    page->screenshot(shot("register_form_b"));
}

TEST_P(AccountPagesTest, RegisterSteps)
{
    // The request object is what links the sign-up steps: each page gets it as a property, so
    // either step can be opened by itself with only the user name filled in.
    RegisterReq req;
    req.userName = "new@ravu.test";
    ASSERT_TRUE(load("RegisterVerificationPage.qml", {{"registerType", "email"}, {"registerReq", QVariant::fromValue(req)}}));
    advance(1000);
    // The countdown stands inside a longer label, so the test looks for "59s" within the text, one
    // second after the start.
    EXPECT_TRUE(page->text("registerResend").contains("59s"));
    page->screenshot(shot("register_verification"));
    // The old page is destroyed before the next harness is made. Assigning straight to page would
    // build the new harness while the old one was still alive, since make_unique runs before the
    // assignment releases anything.
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("RavuRegisterPasswordPage.qml", {{"registerReq", QVariant::fromValue(req)}}));
    // Three characters are enough to bring up the list of rules, which has to help while the
    // password is being typed and not after a failed attempt.
    page->typeText("registerPasswordTextInput", "abc");
    EXPECT_TRUE(page->item("registerPasswordRules")->isVisible());
    page->screenshot(shot("register_password"));
}

TEST_P(AccountPagesTest, ResetSteps)
{
    ASSERT_TRUE(load("ResetPasswordAccountPage.qml"));
    // "bob" is neither an address nor a phone number, so the step has to stop with an error. The
    // message is waited for, as it need not be there right after the tap.
    page->typeText("resetAccountTextInput", "bob");
    page->tap("resetNext");
    EXPECT_TRUE(page->waitFor([&] { return !page->text("resetAccountError").isEmpty(); }));
    page->screenshot(shot("reset_account"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("ResetPasswordConfirmPage.qml", {{"faResultId", "r"}, {"userName", "bob@x.io"}}));
    page->typeText("resetNewPasswordTextInput", "Abcdefg1");
    // The two passwords are equally long and differ only in the last character, so this error can
    // come from nothing but the comparison.
    page->typeText("resetConfirmPasswordTextInput", "Abcdefg2");
    EXPECT_EQ(page->text("resetConfirmPasswordError"), LtRuntime::textByKey("error_message_confirm_password_format"));
    page->screenshot(shot("reset_confirm"));
}

TEST_P(AccountPagesTest, Countries)
{
    // The current code is passed in its display form, with a plus sign and a trailing space.
    // SelectCountryAlert further down gets the bare digits, "49".
    ASSERT_TRUE(load("SelectCountryPage.qml", {{"showCountryCode", true}, {"currentCountryCode", "+65 "}}));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll("countryRow").size() >= 8; }));
    EXPECT_TRUE(page->waitFor([&] { return page->item("searchBarFieldInput")->hasActiveFocus(); }))
        << "the list opens with the keyboard on its search";
    EXPECT_TRUE(page->item("countryIndexBar")->isVisible());
    // Both conditions are needed: the flags must be there and no placeholder may be left,
    // otherwise a half-loaded list would pass.
    EXPECT_TRUE(page->waitFor([&] { return page->findAll("countryFlag").size() >= 8 && page->findAll("countryFlagPlaceholder").isEmpty(); }))
        << "every row shows its flag from the server";
    // The current country is ticked in blackWhite; flags are 18.
    QQuickItem* tick = page->shown("countryTick");
    // shown() gives null when no visible item has the name, so the tick is asserted before its
    // colour is read.
    ASSERT_TRUE(tick);
    // The expected colour comes from the theme data for this run's parameter, not from the page,
    // so a page drawn in the wrong theme is caught.
    EXPECT_EQ(tick->property("color").value<QColor>(),
              AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).blackWhite());
    EXPECT_EQ(page->shown("countryFlag")->width(), 18);
    page->screenshot(shot("select_country"));
    {
        // Dragging along the letters shows the letter under the finger; letting go hides it.
        QQuickItem* touch = page->item("countryIndexTouch");
        QQuickWindow* window = touch->window();
        // Each letter takes up 16 and is hit in its middle: letter 0 is at 8, letter 6 at 16 * 6 +
        // 8 = 104. Counting from A as 0, letter 6 is G.
        const auto at = [&](int letter) { return touch->mapToScene({touch->width() / 2, 16.0 * letter + 8}).toPoint(); };
        QTest::mousePress(window, Qt::LeftButton, {}, at(0));
        EXPECT_TRUE(page->waitFor([&] { return page->item("countryIndexHint")->isVisible(); }));
        EXPECT_EQ(page->text("countryIndexHintText"), "A");
        QTest::mouseMove(window, at(6));
        EXPECT_TRUE(page->waitFor([&] { return page->text("countryIndexHintText") == "G"; }));
        page->screenshot(shot("select_country_index_hint"));
        // Released at the same point where the last move ended, so the hint has to vanish because
        // of the release and not because the finger left the bar.
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(6));
        EXPECT_TRUE(page->waitFor([&] { return !page->item("countryIndexHint")->isVisible(); }));
    }
    page.reset();

    {
        // On a short screen the list scrolls: the top row's letter stays pinned over it, on the page's
        // background; back at the start the first row's own header shows and the pinned one hides.
        page = std::make_unique<PageHarness>();
        // Loaded through the harness directly, because the test needs its own screen size: 560
        // high is too short for the whole list.
        ASSERT_TRUE(page->load(kPages + "SelectCountryPage.qml", {{"routeArguments", QVariantMap{{"showCountryCode", true}}}},
                               {{375, 560}, true}));
        ASSERT_TRUE(page->waitFor([&] { return page->findAll("countryRow").size() >= 8; }));
        QQuickItem* list = page->item("countryList");
        // If everything fitted, scrolling to 100 would prove nothing about the pinned letter, so
        // the overflow is asserted first.
        ASSERT_GT(list->property("contentHeight").toDouble(), list->height());
        EXPECT_FALSE(page->item("countryGroup_pinned")->isVisible());
        list->setProperty("contentY", 100); // inside the B group: A's header and row are 76 high
        EXPECT_TRUE(page->waitFor([&] { return page->item("countryGroup_pinned")->isVisible(); }));
        EXPECT_EQ(page->text("countryGroup_pinnedText"), "B");
        EXPECT_EQ(page->item("countryGroup_pinned")->property("color").value<QColor>(),
                  page->item("selectCountryPage")->property("backgroundColor").value<QColor>());
        page->screenshot(shot("select_country_pinned_letter"));
        list->setProperty("contentY", 0);
        EXPECT_TRUE(page->waitFor([&] { return !page->item("countryGroup_pinned")->isVisible(); }));
    }
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("RegisterCountryPage.qml"));
    // "--" stands in the label until a country is known. Waiting for it to change means the checks
    // below see the filled page.
    ASSERT_TRUE(page->waitFor([&] { return page->text("registerCountryName") != "--"; }));
    EXPECT_EQ(page->item("residenceCountryArrow")->property("path").toString(), "assets/images/common/ic_arrow_down.svg");
    QQuickItem* back = page->item("registerCountryBackIcon");
    EXPECT_EQ(back->property("source").toString(), "assets/images/common/icon_nav_back.svg");
    EXPECT_EQ(QSizeF(back->width(), back->height()), QSizeF(24, 24));
    EXPECT_EQ(page->item("registerCountryBack")->width(), 48);
    EXPECT_EQ(page->item("registerCountryNextLabel")->property("color").value<QColor>(),
              AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).whiteBlack());
    page->screenshot(shot("register_country"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl(kPages + "SelectCountryAlert.qml"), {{"currentCountryCode", "49"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll("countryAlertRow").size() >= 8; }));
    page->typeText("countryAlertSearchTextInput", "ger");
    // The clock is moved on before the filtered list is awaited. The count then has to drop from
    // at least eight rows to exactly one.
    advance(500);
    EXPECT_TRUE(page->waitFor([&] { return page->findAll("countryAlertRow").size() == 1; }));
    page->screenshot(shot("select_country_alert"));
    page.reset();

    page = std::make_unique<PageHarness>();
    // The country map holds a code but nothing about a flag, which is what forces the placeholder
    // picture checked below.
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/MobileInputBox.qml"),
                           {{"country", QVariantMap{{"code", "65"}}}}, {{375, 120}, true}));
    EXPECT_EQ(page->text("mobileInputBoxCode"), "+65");
    EXPECT_EQ(page->item("mobileInputBoxArrow")->property("path").toString(), "assets/ravu_images/common/icon-arrow-down.svg")
        << "a drawn arrow, not a text glyph";
    // No flag: the shared empty-country picture, in both themes.
    EXPECT_EQ(page->item("countryFlagPlaceholder")->property("color").value<QColor>(), QColor::fromRgba(0xFFC4C4C4));
    // The signal is declared in QML, so there is no C++ member to point to; the spy has to use the
    // string form with SIGNAL().
    QSignalSpy taps(page->item("mobileInputBox"), SIGNAL(tapCountry()));
    page->tap("mobileInputBoxCountry");
    EXPECT_EQ(taps.count(), 1);
    page->screenshot(shot("mobile_input_box"));
}

TEST_P(AccountPagesTest, PhoneMerge)
{
    // The masked numbers to show and the full "code-number" pairs are separate inputs. The pairs
    // arrive as JSON inside a string and not as a list.
    ASSERT_TRUE(load("PhoneMergePage.qml", {{"showMobiles", QStringList{"138****0000", "139****1111"}},
                                            {"decodedMobiles", R"(["86-13800000000","65-13911111111"])"},
                                            {"decodedEmail", "g@ravu.test"},
                                            {"oauthType", 1}}));
    EXPECT_EQ(page->findAll("mergeRow").size(), 2);
    EXPECT_EQ(page->item("mergeRowPhone")->property("path").toString(), "assets/images/account/ic_security_info_mobile.svg")
        << "a drawn phone, not a text glyph";
    page->screenshot(shot("phone_merge"));

    // Many numbers: the list scrolls and ends above the buttons.
    QStringList many;
    // Fourteen numbers are made, from "130****0000" to "1313****0000", which is enough to overflow
    // the list.
    for (int i = 0; i < 14; ++i)
        many << QStringLiteral("13%1****0000").arg(i);
    page.reset();
    page = std::make_unique<PageHarness>();
    // decodedMobiles is an empty array here, so the rows can only come from showMobiles. That
    // suffices, since nothing is merged in this part.
    ASSERT_TRUE(load("PhoneMergePage.qml", {{"showMobiles", many}, {"decodedMobiles", "[]"}, {"decodedEmail", "g@ravu.test"}}));
    auto* list = page->item("mergeList");
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
    // The bottom of the list's viewport is compared with the button's top. A list that grew with
    // its content would push past the button.
    EXPECT_LE(list->mapToScene({0, list->height()}).y(), page->item("doNotMerge")->mapToScene({0, 0}).y());
}

TEST_P(AccountPagesTest, SwitchAccountSheet)
{
    // Both accounts are stored before the sheet loads. Nobody is signed in, so both count as other
    // accounts and the current one falls back to "Unknown User", whose first letter is the "U" on
    // the avatar.
    SavedAccounts::save(5, "eve@ravu.test", "", {}, 1);
    SavedAccounts::save(6, "", "", {}, 2);
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/pages/SwitchAccountPage.qml")));
    EXPECT_EQ(page->findAll("otherAccountRow").size(), 2);
    EXPECT_EQ(page->text("currentAccountName"), "Unknown User");
    EXPECT_EQ(page->item("switchAccountEditIcon")->property("path").toString(), "assets/images/common/icon_edit.svg");
    EXPECT_EQ(page->text("switchAccountAvatarLetter"), "U") << "no picture: the letter";
    page->tap("switchAccountEdit");
    EXPECT_EQ(page->text("switchAccountEditDone"), LtRuntime::textByKey("intro_done"));
    EXPECT_EQ(page->item("otherAccountDelete")->property("path").toString(), "assets/images/common/ic_delete.svg");
    page->screenshot(shot("switch_account"));

    // Removal asks in the shared dialog first; Confirm forgets the row.
    struct Capturing : OkDialogPresenter
    {
        std::optional<OkDialogOptions> last;
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override { last = std::move(o); co_return; }
    } dialogs;
    // The pointer goes to a local object, so it is taken off right after the tap and before any
    // ASSERT can leave the function. There is no wait in between, so the page has to ask for the
    // dialog during the tap itself.
    setOkDialogPresenter(&dialogs);
    page->tap("otherAccountDelete");
    setOkDialogPresenter(nullptr);
    ASSERT_TRUE(dialogs.last.has_value());
    EXPECT_EQ(dialogs.last->content, LtRuntime::textByKey("account_logout_delete"));
    // okText is optional; value_or turns a missing label into an empty string, so it shows up as a
    // failed comparison and not as an invalid read.
    EXPECT_EQ(dialogs.last->okText.value_or(QString()), LtRuntime::textByKey("sure"));
    EXPECT_EQ(page->findAll("otherAccountRow").size(), 2) << "nothing goes before Confirm";
    // Calling the stored callback stands for the user's Confirm, since the capturing presenter
    // never draws a button.
    dialogs.last->onTapOk();
    EXPECT_TRUE(page->waitFor([&] { return page->findAll("otherAccountRow").size() == 1; }));
}

TEST_P(AccountPagesTest, Widgets)
{
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/CaptchaDialog.qml"), {}, {{375, 812}, false}));
    page->screenshot(shot("captcha_dialog"));
    page.reset();

    page = std::make_unique<PageHarness>();
    // The returned root object is kept, because the spy has to listen to the button's own signal
    // while the tap goes to the area inside it.
    QObject* button = page->load(QUrl("qrc:/App/features/account/widgets/AuthButton.qml"),
                                 {{"text", "Next step"}, {"active", false}}, {{375, 100}, true});
    ASSERT_TRUE(button);
    QSignalSpy taps(button, SIGNAL(pressed()));
    page->tap("authButtonArea");
    EXPECT_EQ(taps.count(), 1) << "a tap runs the action also in the disabled colours";
    page->screenshot(shot("auth_button"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/WelcomeTitle.qml"), {}, {{375, 60}, true}));
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/PasswordInputBox.qml"), {{"hintText", "pw"}}, {{375, 100}, true}));
    page->typeText("passwordInputBoxTextInput", "Secret1");
    EXPECT_TRUE(page->item("passwordInputBoxEye")->isVisible());
    EXPECT_EQ(page->item("passwordInputBoxEye")->property("path").toString(), "assets/ravu_images/account/ic_input_eye_hidden.svg");
    // Eye 16, a gap of 12, the clear button 16, side by side.
    QQuickItem* eye = page->item("passwordInputBoxEye");
    // Both pointers belong to the page loaded above and may only be used until the next
    // page.reset().
    QQuickItem* clear = page->item("passwordInputBoxClear");
    EXPECT_TRUE(clear->isVisible());
    // The row lays the clear button out on the next frame; a tap before it would land on the clear button.
    ASSERT_TRUE(page->waitFor([&] { return clear->x() > eye->x(); }));
    EXPECT_EQ(clear->mapToScene({0, 0}).x() - eye->mapToScene({eye->width(), 0}).x(), 12);
    EXPECT_EQ(QSizeF(eye->width(), eye->height()), QSizeF(16, 16));
    EXPECT_EQ(QSizeF(clear->width(), clear->height()), QSizeF(16, 16));
    // Measured in the root's coordinates, from the clear button's right edge to the right edge of
    // the box.
    EXPECT_EQ(page->root()->property("width").toDouble() - clear->mapToItem(qobject_cast<QQuickItem*>(page->root()), {clear->width(), 0}).x(), 12)
        << "12 of space right of the clear button";
    page->tap("passwordInputBoxEye");
    // Shown characters take the open eye and keep the text.
    EXPECT_FALSE(page->root()->property("obscure").toBool()) << "the eye tap shows the password";
    EXPECT_EQ(page->text("passwordInputBoxTextInput"), "Secret1");
    // The new icon path is read only after the page has settled, since the binding and the picture
    // follow the change of obscure.
    page->settle();
    EXPECT_EQ(eye->property("path").toString(), "assets/ravu_images/account/ic_input_eye.svg");
    page->screenshot(shot("password_input_box"));
    // Emptying the text takes away both buttons, the eye included, as there is nothing left to
    // reveal or clear.
    page->tap("passwordInputBoxClear");
    EXPECT_EQ(page->text("passwordInputBoxTextInput"), "");
    EXPECT_FALSE(eye->isVisible());
    EXPECT_FALSE(clear->isVisible());
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/account/widgets/DontReceiveDynamicCode.qml"), {}, {{375, 300}, true}));
}

INSTANTIATE_PAGE_THEMES(AccountPagesTest);

// ---- the whole road through the pages ------------------------------------------------------------

class AccountRoadTest : public AccountPagesTest
{
protected:
    // Builds a small app around the account pages. The order counts: the base prepares the page
    // harness, the router gets its routes and its first location, and only then is the view that
    // shows the router's stack loaded.
    void SetUp() override
    {
        AccountPagesTest::SetUp();
        const QUrl home = writeStubHome(dir);
        ASSERT_FALSE(home.isEmpty());
        // The router is shared by the whole process, so routes and history left by an earlier test
        // are dropped before the new ones go in.
        Router::instance().reset();
        Router::instance().setRoutes({GetPage("/", home, RouteTransition::None)});
        // Added after setRoutes, so that the account routes join the stub home in the table and
        // "/" stays the place where a finished sign-in ends.
        addAccountRoutes(Router::instance());
        Router::instance().toNamed("/");
        // Goes back to the home route before opening the sign-in page, so pages of the signed-out
        // user do not stay underneath. The lambda captures nothing, so it may stay registered
        // after this test object is gone.
        AuthorizeController::setLogoutNavigation([] {
            Router::instance().popUntil(QStringLiteral("/"));
            Router::instance().toNamed(QStringLiteral("/login"));
        });
        // Puts the router's own dialog presenter in place, so dialogs really open over the page
        // here, unlike in the tests that only capture the options.
        RouterOkDialogPresenter::install();
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        // The presenter is removed while the page still exists; the base's teardown follows.
        setOkDialogPresenter(nullptr);
        AccountPagesTest::TearDown();
    }

    // Waits up to 8000 ms until the router names the route and the stack is no longer busy. The
    // name alone is not enough: it can change while the transition is still running, and a tap
    // would then land on a moving page.
    bool onRoute(const QString& name)
    {
        return page->waitFor([&] {
            auto* stack = page->find<QQuickItem>("routerStack");
            return Router::instance().currentRoute() == name && !stack->property("busy").toBool();
        }, 8000);
    }

    // Holds the stub home page's file. The folder is deleted together with the fixture, which is
    // after TearDown() has run.
    QTemporaryDir dir;
};

// A sheet's holder takes its height from the sheet: a sheet sized by its holder came to nothing in
// the app, though it looked right loaded on its own.
TEST_P(AccountRoadTest, TheSheetsStandAtTheirHeightInTheSheetHolder)
{
    SavedAccounts::save(5, "eve@ravu.test", "", {}, 1);
    // One row per sheet: the file and its properties, the object name of the sheet, the share of
    // the window height it should take, and a row item that proves it has content.
    const struct
    {
        const char* file;
        QVariantMap properties;
        const char* sheet;
        // A fraction of the window's height: in a window 800 high, 0.9 asks for a sheet of 720.
        double share;
        const char* content;
    } cases[] = {
        {"SwitchAccountPage.qml", {}, "switchAccountPage", 0.9, "otherAccountRow"},
        {"SelectCountryAlert.qml", {{"currentCountryCode", "49"}}, "selectCountryAlert", 0.8, "countryAlertRow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DialogOptions options;
        // Nothing but the explicit closeBottomSheet() below should end the sheet while it is being
        // measured.
        options.dismissible = false;
        // The task is kept and not awaited here, because the sheet has to stay open for the
        // checks.
        QCoro::Task<QVariant> closed = Router::instance().bottomSheet(RoutePage{QUrl(kPages + c.file), c.properties}, options);
        ASSERT_TRUE(page->waitFor([&] { return page->exists(c.sheet) && page->exists(c.content); }));
        ASSERT_TRUE(page->waitForRest());
        auto* sheet = page->find<QQuickItem>(c.sheet);
        const double screen = page->window()->height();
        EXPECT_NEAR(sheet->height(), c.share * screen, 1);
        EXPECT_NEAR(sheet->mapToScene(QPointF(0, sheet->height())).y(), screen, 1) << "it stands on the bottom edge";
        QQuickItem* row = page->item(c.content);
        const double rowTop = row->mapToScene(QPointF(0, 0)).y();
        // The row's top has to lie between the sheet's top edge and the bottom of the window. With
        // a window of 800 and a share of 0.9 that is between 80 and 800.
        EXPECT_TRUE(rowTop > screen - sheet->height() && rowTop < screen) << "its rows are on screen, at " << rowTop;
        page->screenshot(shot(QStringLiteral("sheet_in_holder_") + c.sheet));
        // The sheet is closed before its task is awaited. The wait for the item to disappear then
        // makes sure the next case does not find this sheet still on screen.
        Router::instance().closeBottomSheet();
        await(std::move(closed));
        ASSERT_TRUE(page->waitFor([&] { return !page->exists(c.sheet); }));
    }
}

TEST_P(AccountRoadTest, SignUpSignOutAndSignInWithTwoSteps)
{
    const QString email = QStringLiteral("road.user@ravu.test");
    // From here on pages are reached through the router, and every step waits for its route before
    // touching an item, since the next page's fields do not exist until it has been opened.
    Router::instance().toNamed("/register/form");
    ASSERT_TRUE(onRoute("/register/form"));
    page->typeText("registerAccountTextInput", email);
    page->tap("registerTermsTick");
    page->tap("registerCreate");
    ASSERT_TRUE(onRoute("/register/verification"));
    // The shared one-button reminder: "Got It" closes it.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("okDialogOkBar"); }));
    EXPECT_EQ(page->text("okDialogContent"), LtRuntime::textByKey("tips_email_verification_code_sent"));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("register_verification_sent"));
    // The reminder lies over the page, so it has to be gone before the code is typed.
    page->tap("okDialogOkBar");
    ASSERT_TRUE(page->waitFor([&] { return !page->shown("okDialogOkBar"); }));
    // The sandbox's fixed code serves twice in this test: here for the sign-up and later for the
    // e-mail step of the sign-in.
    page->typeText("pinCodeInput", sandbox_accounts::kFixedCode);
    page->tap("registerVerificationNext");
    ASSERT_TRUE(onRoute("/register/password"));
    page->typeText("registerPasswordTextInput", "Abcdefg1");
    page->typeText("registerConfirmTextInput", "Abcdefg1");
    page->tap("registerPasswordNext");
    ASSERT_TRUE(onRoute("/"));
    // Reaching the home route and being signed in are checked separately, since the route alone
    // would not prove that the session was set up.
    ASSERT_TRUE(page->waitFor([&] { return Get::find<UserService>()->isLogin(); }));

    // Awaited to the end, so the signed-out state can be checked at once. The move to "/login"
    // comes from the navigation callback registered in SetUp().
    await(AuthorizeController::instance().logout());
    EXPECT_FALSE(Get::find<UserService>()->isLogin());
    ASSERT_TRUE(onRoute("/login"));
    // The address was typed only during sign-up, so finding it here shows that it was remembered
    // across the sign-out. Only the password has to be entered below.
    EXPECT_TRUE(page->waitFor([&] { return page->text("loginAccountTextInput") == email; }))
        << "the form offers the last account: " << page->text("loginAccountTextInput").toStdString();
    page->typeText("loginPasswordTextInput", "Abcdefg1");
    page->tap("loginNext");
    ASSERT_TRUE(onRoute("/login/verification"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailBlock")->isVisible(); }));
    // The new account was made with an e-mail address only, so the verification page must not ask
    // for an authenticator code.
    EXPECT_FALSE(page->item("googleBlock")->isVisible());
    page->screenshot(shot("road_verification"));
    page->typeText("emailCodeTextInput", sandbox_accounts::kFixedCode);
    page->tap("verificationSubmit");
    ASSERT_TRUE(onRoute("/"));
    EXPECT_TRUE(Get::find<UserService>()->isLogin());
    // Compares the address from the start of the test with the signed-in user, which closes the
    // circle from sign-up to the second sign-in.
    EXPECT_EQ(Get::find<UserService>()->userInfo().userName(), email);
}

// The verification page's "didn't receive a code" help as it opens over the page.
class VerificationHelpScreens : public AccountRoadTest
{
};

TEST_P(VerificationHelpScreens, TheHelpOpensOverThePageAndConfirmClosesIt)
{
    // The page is opened from its file and not by a route name, so the arguments are wrapped in
    // "routeArguments", the property the page reads them from.
    RoutePage verify{QUrl(kPages + "LoginVerificationPage.qml"),
                     {{"routeArguments", QVariantMap{{"faCheckItem", demoCheck()}, {"userName", "demo@ravu.test"}, {"password", "x"}}}}};
    // The navigation is started without waiting for its result, because the test has to go on
    // working with the page while it is open.
    Navigation::run(QStringLiteral("verify"), Router::instance().to(verify, QStringLiteral("verify")));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("emailHelp") != nullptr; }));
    ASSERT_TRUE(page->waitForRest());
    page->tap("emailHelp");
    ASSERT_TRUE(page->waitFor([&] { return page->shown("okDialogOkBar") != nullptr; }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->shown("dontReceiveDynamicCode")) << "the help text sits in the dialog";
    // This name belongs to the button of the two-button form, so its absence together with the
    // visible bar tells the two forms apart.
    EXPECT_EQ(page->shown("okDialogOk"), nullptr) << "one bar-wide button, no pair";
    EXPECT_NEAR(page->item("okDialog")->width(), page->window()->width() * 0.85, 1) << "85 % of the screen wide";
    page->screenshot(shot("login_verification_help"));
    page->tap("okDialogOkBar");
    // Asks the router and not the page, so the dialog has to be closed in the router's own state
    // and not merely hidden.
    EXPECT_TRUE(page->waitFor([&] { return !Router::instance().isDialogOpen(); }));
}

// VerificationHelpScreens adds nothing to its base except a suite name of its own. That lets the
// help be pictured in the page themes, while AccountRoadTest is instantiated with the light theme
// alone.
INSTANTIATE_PAGE_THEMES(VerificationHelpScreens);

// A parameterised suite runs only where it is instantiated. The name generator puts the theme's
// name into the test name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Themes, AccountRoadTest, ::testing::Values(PageTheme::Light),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });

} // namespace
