// The lost-authenticator flow, passkeys, the authenticator guide, mobile binding and the profile's
// security tab, in both themes against the sandbox, signed in as the demo account.
#include "features/account/controller/verify_security_item_state.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/controller/passkey_management_controller.h"
#include "features/account/controller/reset_security_info_verification_controller.h"
#include "features/account/security_setup.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "common/theme/app_theme_data.h"
#include <QFont>


namespace {

using namespace account_test;

// Loads the account's QML pages one after another into a page harness, checks named items on them
// and saves a picture of each state, once per theme. A test waits for a page to settle or for a
// certain item before it reads anything, because content can arrive after the load. The harness in
// page is replaced for every further page, while controllers registered in Get can outlive it, so
// the tests also check or clear those registrations. Some controllers are registered before their
// page loads, which lets a test fill in answers or prove that a page left a foreign controller
// alone.
class SecurityResetPagesTest : public AccountPageTest
{
protected:
    SecurityResetPagesTest() : AccountPageTest(true) {}
};


// Takes three harnesses in turn: the reset page, the verification page with a bad code and its
// colours, then the same verification page opened while another controller of its type is already
// registered.
TEST_P(SecurityResetPagesTest, ResetItemAndVerification)
{
    ASSERT_TRUE(load("ResetSecurityItemPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("googleRow")->isVisible(); }, 10000));
    EXPECT_TRUE(page->item("phoneRow")->isVisible());
    page->screenshot(shot("reset_security_item"));
    // The old harness is dropped before the next is made. Assigning straight over it would build
    // the second while the first still exists, because make_unique runs before the assignment
    // destroys the old object.
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("VerifySecurityItemPage.qml", {{"msgType", "USER_2017"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("mobileCode")->isVisible(); }, 10000));
    EXPECT_TRUE(page->item("emailCode")->isVisible());
    EXPECT_EQ(page->text("emailCodeAction"), LtRuntime::textByKey("send_verification_code"));
    // Five digits, one short of the six required, while the mobile code stays empty. The tap must
    // put the length message under the e-mail field.
    page->typeText("emailCodeFieldTextInput", "12345");
    page->tap("verifyNext");
    EXPECT_TRUE(page->waitFor([&] { return page->text("emailCodeFieldError") == LtRuntime::textByKey("error_message_6_digit_verification_code"); }))
        << page->text("emailCodeFieldError").toStdString();
    // The message alone would not prove that the page stopped, so the sandbox's request list has
    // to show that no code was submitted.
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty());
    // Labels in the regular 14 text colour, the send control in the regular 14 accent.
    const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    for (const char* name : {"emailCodeTitle", "mobileCodeTitle", "emailCodeAction"}) {
        QQuickItem* text = page->item(name);
        EXPECT_EQ(text->property("font").value<QFont>().weight(), QFont::Normal) << name;
    }
    EXPECT_EQ(page->item("emailCodeTitle")->property("color").value<QColor>(), colors.textPrimary());
    EXPECT_EQ(page->item("emailCodeAction")->property("color").value<QColor>(), colors.themeNormal());
    // The codes in regular 16: the text in the primary colour, the hint in the secondary one.
    for (const char* name : {"emailCodeFieldTextInput", "mobileCodeFieldTextInput"}) {
        QQuickItem* input = page->item(name);
        EXPECT_EQ(input->property("color").value<QColor>(), colors.textPrimary()) << name;
        // The sizes are compared with each other instead of with fixed numbers, so the check does
        // not depend on how the page scales its text.
        EXPECT_GT(input->property("font").value<QFont>().pointSizeF(),
                  page->item("emailCodeTitle")->property("font").value<QFont>().pointSizeF()) << "16 over the 14 label";
    }
    // The hint colour belongs to an inner object that the item exposes through its field property.
    // The pointer is asserted first because the next check dereferences it.
    auto* emailField = page->item("emailCodeField")->property("field").value<QObject*>();
    ASSERT_TRUE(emailField);
    EXPECT_EQ(emailField->property("hintColor").value<QColor>(), colors.textSecondary());
    page->screenshot(shot("verify_security_item"));
    page.reset();

    // Opened above the sign-in step, the page works on a controller of its own, so the sign-in step
    // keeps its check for when the user returns to it; its own goes with the page.
    auto* signInStep = Get::put(new LoginVerificationController());
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("VerifySecurityItemPage.qml", {{"msgType", "USER_2017"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("mobileCode")->isVisible(); }, 10000));
    // The page already shows its mobile code row, so its own check has arrived. If it had been
    // stored in the untagged controller, this flag and the check item below would have changed.
    EXPECT_FALSE(signInStep->isBindMobile()) << "the sign-in step's check is not overwritten";
    EXPECT_FALSE(signInStep->faCheckItem().has_value());
    page.reset();
    // After the page is gone the untagged registration must still be the very same object, and the
    // one under the tag must have disappeared with the page.
    EXPECT_EQ(Get::tryFind<LoginVerificationController>(), signInStep);
    EXPECT_FALSE(Get::isRegistered<LoginVerificationController>(VerifySecurityItemState::tag()));
    // The test registered this controller itself and no page removes it, so it is taken out here
    // and the other theme's run starts without it.
    Get::remove<LoginVerificationController>();
}

// Goes through step 1 with a prepared controller, step 2 with the controller its page brings, and
// the closing pages. The pointer q is valid for one registration at a time and has to be looked up
// again after step 1 is left.
TEST_P(SecurityResetPagesTest, QuestionnaireStepsDialogsAndPendingReview)
{
    // Registered under the tag before the page loads, so the page works on this object and the
    // setters below act as the user's answers.
    auto* q = Get::put(new ResetSecurityInfoVerificationController(), ResetSecurityInfoVerificationController::tag());
    ASSERT_TRUE(load("InfoVerificationPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->find<QObject>("infoStep1Next")->property("active").toBool());
    page->screenshot(shot("info_verification_empty"));
    CountryInfo sg;
    sg.countryId = 65;
    sg.name = QStringLiteral("Singapore");
    sg.code = QStringLiteral("65");
    q->setLastLoginLocation(sg);
    q->setLastLoginDevice(InfoLoginDevice::mobile);
    q->setFavoritePairSymbols({"btc_usdt", "eth_usdt", "sol_usdt", "eth_btc"});
    q->setOwnedCoinCodes({"btc", "usdt", "eth", "sol", " "});
    q->setTradeSpot(true);
    // Of the answers given here the reason is the one step 1 cannot do without, as the
    // questionnaire test of the controller shows. The others fill the rows for the picture and for
    // the checks below.
    q->setApplyReason(QStringLiteral("I lost the phone with my authenticator."));
    EXPECT_TRUE(page->waitFor([&] { return page->find<QObject>("infoStep1Next")->property("active").toBool(); }));
    EXPECT_TRUE(page->exists("trade_spot_true"));
    // The shared checkbox with the theme's tick pictures; rows of three split by "｜".
    const QString dark = GetParam() == PageTheme::Dark ? "_dark" : "";
    // The suffix is empty in the light theme, so the names are info_security_checked.svg and
    // info_security_checked_dark.svg.
    EXPECT_EQ(page->item("infoCheckBoxPicture")->property("path").toString(),
              "assets/images/account/info_security_checked" + dark + ".svg");
    EXPECT_EQ(page->item("infoColumnSeparator")->property("text").toString(), QString::fromUtf8("\uFF5C"));
    EXPECT_EQ(page->text("lastLoginLocationValue"), "Singapore");
    page->screenshot(shot("info_verification_answered"));
    page.reset();

    // Leaving step 1 ends the questionnaire; step 2 alone starts a fresh one.
    EXPECT_FALSE(Get::isRegistered<ResetSecurityInfoVerificationController>(ResetSecurityInfoVerificationController::tag()));
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("InfoVerificationStep2Page.qml"));
    ASSERT_TRUE(page->waitForRest());
    // The earlier object ended with step 1, so the old pointer must not be used any more. This is
    // the controller that came with the step 2 page.
    q = Get::find<ResetSecurityInfoVerificationController>(ResetSecurityInfoVerificationController::tag());
    EXPECT_TRUE(page->item("hashBlock")->isVisible());
    // A questionnaire with a deposit needs at least one hash. Choosing this row hides the hash
    // boxes and lifts that need, so the name and the ID number below are enough to make the step
    // valid.
    page->tap("notDepositedRow");
    EXPECT_TRUE(page->waitFor([&] { return !page->item("hashBlock")->isVisible(); }));
    page->typeText("kycNameTextInput", "Demo User");
    page->typeText("kycIdNumberTextInput", "S1234567A");
    EXPECT_TRUE(page->waitFor([&] { return q->isStep2Valid(); }));
    page->screenshot(shot("info_verification_step2"));
    page.reset();

    // The names are kept without their extension because the same text names both the page to load
    // and its picture.
    for (const char* file : {"InfoVerificationSubmitConfirmDialogPage", "InfoVerificationSubmitSuccessDialogPage",
                             "InfoVerificationPendingReviewPage"}) {
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(load(QString::fromLatin1(file) + ".qml"));
        ASSERT_TRUE(page->waitForRest());
        page->screenshot(shot(QString::fromLatin1(file)));
        page.reset();
    }
    // Leaves no questionnaire under the tag at the end of the test, whichever of the pages above
    // registered it.
    Get::remove<ResetSecurityInfoVerificationController>(ResetSecurityInfoVerificationController::tag());
}

TEST_P(SecurityResetPagesTest, PickersOfTheQuestionnaire)
{
    // Kind 0 opens the sheet for coins and kind 1 the one for trading pairs, each with a selection
    // written in its own form, such as btc or eth_btc.
    for (int kind : {0, 1}) {
        page = std::make_unique<PageHarness>();
        const QStringList selected = kind == 0 ? QStringList{"btc", "eth"} : QStringList{"eth_btc"};
        ASSERT_TRUE(page->load(kPages + "InfoVerificationMultiSelectSheet.qml", {{"kind", kind}, {"selected", selected}}));
        // Waiting for several rows makes sure the options are there before first() is called
        // below, which must not be used on an empty list.
        ASSERT_TRUE(page->waitFor([&] { return page->findAll("optionRow").size() > 3; }, 10000));
        // 14 above and below the content: the 36 coin mark, or the pair's line.
        auto* row = qobject_cast<QQuickItem*>(page->findAll("optionRow").first());
        // A coin row is exactly 36 + 14 + 14 = 64 high. A pair has no coin mark, so its row has to
        // come out lower than that.
        if (kind == 0)
            EXPECT_EQ(row->height(), 36 + 28);
        else
            EXPECT_LT(row->height(), 36 + 28);
        page->screenshot(shot(kind == 0 ? "info_verification_coins" : "info_verification_pairs"));
        page.reset();
    }
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(kPages + "LoginDevicePicker.qml", {{"selected", 1}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->findAll("deviceCheck").first()->property("visible").toBool());
    page->screenshot(shot("info_verification_device"));
}

TEST_P(SecurityResetPagesTest, PasskeyManagementAndOffer)
{
    {
        // The device is declared before the slot that uses it, so it is destroyed after it. The
        // page is reset inside this block for the same reason: it goes while the authenticator is
        // still in place.
        DevicePasskeys device;
        ScopedVendor<PasskeyAuthenticator> slot(device);
        ASSERT_TRUE(load("PasskeyManagementPage.qml"));
        ASSERT_TRUE(page->waitFor([&] { return page->item("noPasskey")->isVisible(); }, 10000));
        page->screenshot(shot("passkey_management_empty"));
        page->tap("addPasskey");
        ASSERT_TRUE(page->waitFor([&] { return page->findAll("passkeyRow").size() == 1; }, 10000));
        EXPECT_EQ(page->text("passkeyTitle"), "Passkey 1");
        page->screenshot(shot("passkey_management_list"));
        page.reset();
    }

    page = std::make_unique<PageHarness>();
    // The sheet is opened by itself with an id handed to it. Its buttons are not tapped, so
    // nothing is deleted.
    ASSERT_TRUE(page->load(kPages + "DeletePasskeySheet.qml", {{"passkeyId", 501}}));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("passkey_delete_sheet"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("PasskeyBindingPage.qml", {{"userName", "demo@ravu.test"}}));
    ASSERT_TRUE(page->waitForRest());
    const QString dark = GetParam() == PageTheme::Dark ? "_dark" : "";
    const QList<QObject*> icons = page->findAll("passkeyFeatureIcon");
    // Asserted instead of expected, because the loop below reads indexes 0 to 2 and would run past
    // a shorter list.
    ASSERT_EQ(icons.size(), 3);
    // The letter follows the index: i = 1 gives passkey_bind_b.svg in the light theme and
    // passkey_bind_b_dark.svg in the dark one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons.at(i)->property("path").toString(),
                  QStringLiteral("assets/images/account/passkey_bind_%1%2.svg").arg(QChar('a' + i)).arg(dark));
    page->screenshot(shot("passkey_binding"));
}

TEST_P(SecurityResetPagesTest, AuthenticatorDownloadAndTutorial)
{
    ASSERT_TRUE(load("SecurityDownloadGAPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("security_download_ga"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("SecurityGATutorialPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("gaTutorialIndicator"), "1/6");
    EXPECT_EQ(page->item("gaTutorialPrev")->opacity(), 0) << "no way back from the first card";
    page->screenshot(shot("security_ga_tutorial"));
    page->tap("gaTutorialNext");
    ASSERT_TRUE(page->waitFor([&] { return page->text("gaTutorialIndicator") == "2/6"; }));
    page.reset();

    // Each card is loaded by itself, outside the pager, so its size is passed in as properties.
    for (int i = 0; i < 6; ++i) {
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(page->load(QUrl(QStringLiteral("qrc:/App/features/account/widgets/GATutorialCard%1.qml").arg(i + 1)),
                               {{"width", 343}, {"height", 240}}));
        ASSERT_TRUE(page->waitForRest());
        // File and object names count from 1 and the index property from 0: with i = 2 the card is
        // GATutorialCard3 and its index is 2.
        EXPECT_EQ(page->item("gaTutorialCard" + QString::number(i + 1))->property("index").toInt(), i);
        // Sample values read as outlines; cards 4 to 6 carry the product picture.
        for (const char* sample : {"gaTutorialSampleKey", "gaTutorialSampleCode"})
            for (QObject* o : page->findAll(sample))
                EXPECT_DOUBLE_EQ(o->property("opacity").toDouble(), 0.03) << sample;
        EXPECT_EQ(page->item("gaTutorialProduct")->isVisible(), i >= 3) << i;
        page->screenshot(shot(QStringLiteral("security_ga_tutorial_card%1").arg(i + 1)));
        page.reset();
    }
}

TEST_P(SecurityResetPagesTest, MobileBindingForm)
{
    ASSERT_TRUE(load("SecurityMobileBindPage.qml", {{"mobileFaBizType", "UPDATE_BIND"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("emailCode")->isVisible(); }, 10000));
    EXPECT_TRUE(page->item("googleCode")->isVisible()) << "the demo's replacement check asks for e-mail and authenticator";
    EXPECT_FALSE(page->item("mobileCode")->isVisible());
    // A lone plus sign means that no country has filled in its dialling code yet, so the picture
    // waits until something else stands there.
    ASSERT_TRUE(page->waitFor([&] { return page->text("mobileInputBoxCode") != "+"; }, 10000)) << "the preselected country";
    page->screenshot(shot("security_mobile_bind"));
    // The form is submitted with nothing typed, so the message expected below is the one for an
    // empty code and not the one for a wrong length.
    page->tap("mobileBindSubmit");
    EXPECT_TRUE(page->waitFor([&] { return page->text("newMobileCodeFieldError") == LtRuntime::textByKey("ravu_verification_code"); }))
        << page->text("newMobileCodeFieldError").toStdString();
    page->screenshot(shot("security_mobile_bind_errors"));
}

TEST_P(SecurityResetPagesTest, ProfileSecurityTab)
{
    ASSERT_TRUE(load("UserEditProfilePage.qml", {{"TabIndex", "1"}}));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll("settingRowTitle").size() == 6; }, 10000));
    // Either sign is accepted as proof that the account's items were applied: the level word reads
    // high, or the first row's status reads enabled. The row titles counted above do not show this
    // by themselves.
    ASSERT_TRUE(page->waitFor([&] { return page->text("settingLevelWord") == LtRuntime::textByKey("high_level") || page->findAll("settingRowStatus").first()->property("text").toString() == LtRuntime::textByKey("enabled"); }, 10000))
        << "the demo account's items arrive";
    page->screenshot(shot("user_edit_profile_security"));
    // The page was opened on tab 1 through its argument, so the tap also covers the change to the
    // other tab.
    page->tap("profileTab0");
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("profileUserName"), "de***@ravu.test") << "masked until its row is tapped";
    page->screenshot(shot("user_edit_profile"));
}

// The tests above are parameterised by theme, and without this instantiation they would run for no
// theme at all.
INSTANTIATE_PAGE_THEMES(SecurityResetPagesTest);

} // namespace
