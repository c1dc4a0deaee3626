// The card application and security screens in both themes against the sandbox: the application
// sheet in both layouts (with the balance error and empty), the submitted pages, the cardholder
// form (plain and physical), the verification sheet with one to three sections, and the PIN and
// details sheets.
#include "features/account/account_fixture_test.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"
#include "features/visa/widgets/visa_confirm_identity_sheet.h"
#include "features/visa/widgets/visa_pin_sheets.h"
#include "features/visa/widgets/visa_security_verification_sheets.h"

#include "common/constant/router_name.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"

#include <QJsonArray>

namespace {

using namespace account_test;

// Both prefixes end in a slash because the tests append a bare QML file name to them. The PIN
// sheets are the exception and load through the url constant of their own class.
const QString kWidgets = QStringLiteral("qrc:/App/features/visa/widgets/");
const QString kPagesDir = QStringLiteral("qrc:/App/features/visa/pages/");

// Fixture that pairs a controller in the Get registry with a QML file loaded by the page harness.
// The order in the sheet tests matters: sandbox answers first, then the controller, then the load,
// so that the sheet finds its controller and the controller finds the intended answers.
class VisaApplyPagesTest : public AccountPageTest
{
protected:
    VisaApplyPagesTest() : AccountPageTest(true) {}
    // The page goes first, so that no live QML is left bound to a controller while the controllers
    // are removed. A test registers only some of these types, yet all of them are dropped here so
    // that nothing carries over into the next test; the base teardown comes last.
    void TearDown() override
    {
        page.reset();
        Get::remove<VisaApplyVirtualCardController>();
        // Removed under the base type, because that is the type it is registered with in the
        // verification test.
        Get::remove<VisaCardVerificationBase>();
        Get::remove<VisaModifyPinController>();
        Get::remove<VisaCardDetailController>();
        Get::remove<VisaConfirmIdentityController>();
        AccountPageTest::TearDown();
    }
    // Puts a fresh application controller in place and returns once its sheet data has been
    // awaited. One test calls this several times with different values of physical, so the
    // previous registration is dropped first. Routes that should shape the data must be added
    // before the call.
    VisaApplyVirtualCardController* apply(bool physical)
    {
        Get::remove<VisaApplyVirtualCardController>();
        auto* c = Get::put(new VisaApplyVirtualCardController(physical));
        await(c->_ensureSheetDataReady());
        return c;
    }
    // Sets the answer to the security factor request. Each tuple is type, bind, enable, so {"GA",
    // 1, 0} is a factor that is bound but not switched on. A test may call this again to change
    // the answer midway.
    void answerFa(const QList<std::tuple<const char*, int, int>>& items)
    {
        QJsonArray list;
        for (const auto& [type, bind, enable] : items)
            list.append(QJsonObject{{"type", type}, {"bind", bind}, {"enable", enable}});
        // The list is captured by value because the handler runs after this function has returned.
        sandbox().addRoute("GET", "/v1/user/fa", [list](const SandboxRequest&) { return SandboxReply::ok(list); });
    }
};

} // namespace

TEST_P(VisaApplyPagesTest, ApplicationSheetInBothLayouts)
{
    // Virtual: ios first with the badge, the android card's own support text; without the card tab
    // it is the first card, free above the threshold.
    apply(false);
    ASSERT_TRUE(page->load(kWidgets + "VisaApplyVirtualCardSheet.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->exists("visaApplyProduct1"));
    EXPECT_EQ(page->text("visaApplySupport0"), "Supports Apple Pay, Google Pay");
    EXPECT_EQ(page->text("visaApplySupport1"), "Supports Google Pay and other payments (Apple Pay not supported)");
    EXPECT_EQ(page->text("visaApplyFee"), "0.00 USDT");
    EXPECT_FALSE(page->item("visaApplyBalanceError")->isVisible());
    page->screenshot(shot("visa_apply_virtual"));

    // Physical, with a balance short of the fee and holdings under the threshold.
    page.reset();
    // The old harness was reset beforehand; assigning alone would construct the new one while the
    // old one still existed.
    page = std::make_unique<PageHarness>();
    // With 12.5 USDT available against a physical fee of 30.00, the balance error has to show. The
    // amount is sent as a string.
    sandbox().addRoute("GET", "/v1/spot/balance/balances", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"assets", QJsonArray{QJsonObject{{"currency", "usdt"}, {"availableAmount", "12.5"}}}}});
    });
    apply(true);
    ASSERT_TRUE(page->load(kWidgets + "VisaApplyVirtualCardSheet.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("visaApplyTitle"), "Physical Card Application");
    EXPECT_EQ(page->text("visaApplyFee"), "30.00 USDT");
    EXPECT_FALSE(page->item("visaApplyFeeWaived")->isVisible());
    EXPECT_TRUE(page->item("visaApplyBalanceError")->isVisible());
    page->screenshot(shot("visa_apply_physical_balance_error"));

    // No parameters at all: no products and a disabled Confirm.
    page.reset();
    page = std::make_unique<PageHarness>();
    sandbox().addRoute("GET", VisaRepository::openParamsPath, [](const SandboxRequest&) {
        return SandboxReply::fail(500, "down");
    });
    apply(false);
    ASSERT_TRUE(page->load(kWidgets + "VisaApplyVirtualCardSheet.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    // The existence test comes first so that item() is not dereferenced for a product that was
    // never created. An absent product and a hidden one both pass.
    EXPECT_FALSE(page->exists("visaApplyProduct0") && page->item("visaApplyProduct0")->isVisible());
    // This is the same text as the waived virtual fee, so it is the missing product above that
    // tells the empty state apart.
    EXPECT_EQ(page->text("visaApplyFee"), "0.00 USDT");
    page->screenshot(shot("visa_apply_empty"));
}

// All four pages load one after another into the same harness, each configured only by the
// properties passed to load().
TEST_P(VisaApplyPagesTest, SubmittedPagesAndCardholderForms)
{
    ASSERT_TRUE(page->load(kPagesDir + "VisaSubmissionSuccessPage.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_submission_success"));
    ASSERT_TRUE(page->load(kPagesDir + "VisaSubmissionSuccessPage.qml",
                           {{"physical", true}, {"routeArguments", QVariantMap{{"cardType", "PHYSICAL"}}}}));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->text("visaSubmissionMessage").startsWith("Your MVT Card physical card"));
    page->screenshot(shot("visa_physical_submission_success"));

    ASSERT_TRUE(page->load(kPagesDir + "VisaCardholderInfoPage.qml", {{"routeArguments", QVariantMap{{"status", true}}}}));
    // The form is filled from loaded data, so the test waits for the name to arrive before it
    // looks at anything else.
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaHolder_firstName")->property("text").toString() == "Mira"; }, 5000));
    EXPECT_FALSE(page->item("visaHolderNameTip")->isVisible());
    page->screenshot(shot("visa_cardholder_form"));
    ASSERT_TRUE(page->load(kPagesDir + "VisaCardholderInfoPage.qml", {{"flag", true}}));
    ASSERT_TRUE(answeredAndAtRest());
    // The name tip separates the two forms: hidden in the plain one above, visible once flag is
    // set.
    EXPECT_TRUE(page->item("visaHolderNameTip")->isVisible());
    page->tap("visaHolderAddressTip");
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaHolderAddressTipDialog")->isVisible(); }));
    page->screenshot(shot("visa_physical_card_form"));
}

TEST_P(VisaApplyPagesTest, VerificationPinAndDetailsSheets)
{
    // Each case pairs a factor answer with its screenshot name. In the last one GA is enabled but
    // not bound.
    const struct
    {
        QList<std::tuple<const char*, int, int>> fa;
        const char* name;
    } cases[] = {
        {{{"EMAIL", 1, 1}}, "visa_verification_one"},
        {{{"EMAIL", 1, 1}, {"GA", 1, 1}}, "visa_verification_two"},
        {{{"EMAIL", 1, 1}, {"MOBILE", 1, 1}, {"GA", 0, 1}}, "visa_verification_mobile"},
    };
    for (const auto& c : cases) {
        answerFa(c.fa);
        page.reset();
        page = std::make_unique<PageHarness>();
        Get::remove<VisaCardVerificationBase>();
        // The explicit template argument registers the controller under its base type. Deduction
        // would use the derived type, and the removals by base type would then miss it.
        auto* v = Get::put<VisaCardVerificationBase>(new VisaSecurityVerificationController("demo@ravu.test", "VC-7001", false));
        ASSERT_TRUE(page->load(kWidgets + "VisaSecurityVerificationSheet.qml"));
        ASSERT_TRUE(page->waitFor([&] { return v->showEmail(); }, 5000));
        ASSERT_TRUE(answeredAndAtRest());
        EXPECT_TRUE(page->text("visaEmailCodeTitle").startsWith("dem***@ravu.test"));
        // The card-details sheet draws an idle send label in its own cyan.
        EXPECT_EQ(page->item("visaEmailCodeAction")->property("color").value<QColor>(), QColor("#00ADCB"));
        // "Didn't receive" stands at the right under the e-mail field; the keyboard moves on, then ends.
        QQuickItem* help = page->item("visaEmailHelp");
        // x is relative to the parent, so x plus width equals the parent's width exactly when the
        // item touches the right edge.
        EXPECT_DOUBLE_EQ(help->x() + help->width(), help->parentItem()->width());
        EXPECT_EQ(page->item("visaEmailCode")->property("inputAction").toString(), "next");
        // This field is read in every case, so it must exist even when the answer lists only
        // EMAIL.
        EXPECT_EQ(page->item("visaGoogleCode")->property("inputAction").toString(), "done");
        EXPECT_EQ(v->emailSendLabel(), "Tap to send");
        page->screenshot(shot(c.name));
    }

    Get::put(new VisaModifyPinController(true, "r-1"));
    ASSERT_TRUE(page->load(QUrl(VisaCreatePinSheet::url)));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->exists("visaCreatePinSheet"));
    page->screenshot(shot("visa_create_pin"));
    // Both PIN sheets use the same controller type, so the creating one is removed before the
    // modifying one is registered.
    Get::remove<VisaModifyPinController>();
    Get::put(new VisaModifyPinController(false, "r-1"));
    ASSERT_TRUE(page->load(QUrl(VisaModifyPinSheet::url)));
    EXPECT_TRUE(page->exists("visaModifyPinSheet"));
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_modify_pin"));

    Get::put(new VisaCardDetailController("5312600011114821", "318", "07/29"));
    ASSERT_TRUE(page->load(kWidgets + "VisaCardDetailSheet.qml"));
    ASSERT_TRUE(answeredAndAtRest());
    // The number is expected in full, with neither masking nor grouping.
    EXPECT_EQ(page->text("visaDetailNumberValue"), "5312600011114821");
    EXPECT_EQ(page->text("visaDetailExpiryValue"), "07/29");
    page->screenshot(shot("visa_card_detail"));
}

TEST_P(VisaApplyPagesTest, IdentitySheetPartlyAndFullyDone)
{
    answerFa({{"EMAIL", 1, 1}, {"MOBILE", 0, 0}, {"GA", 1, 0}});
    auto* c = Get::put(new VisaConfirmIdentityController(true, false, false, QString()));
    ASSERT_TRUE(page->load(kWidgets + "VisaConfirmIdentitySheet.qml"));
    // Factors, holder and the identity requirement are all awaited, since a check made before one
    // of them arrived would see a half-filled sheet.
    ASSERT_TRUE(page->waitFor([&] { return c->emailText() && c->hasHolder() && c->isKycRequired(); }, 5000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->item("visaIdentityEmailDone")->isVisible());
    EXPECT_TRUE(page->item("visaIdentityPhonePill")->isVisible());
    EXPECT_EQ(page->text("visaIdentityHolderPillText"), "Edit");
    EXPECT_TRUE(page->item("visaIdentityKyc")->isVisible());
    EXPECT_FALSE(c->isAllVerified());
    page->screenshot(shot("visa_identity_partly"));

    // Every factor on and no identity check asked for: Apply Now is open; 218 reloads in place.
    page.reset();
    page = std::make_unique<PageHarness>();
    Get::remove<VisaConfirmIdentityController>();
    sandbox().addRoute("GET", VisaRepository::openParamsPath, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"kyc", false}, {"visaOpenFee", 10}});
    });
    // MOBILE is bound but not enabled, which is enough to keep isAllVerified() false below.
    answerFa({{"EMAIL", 1, 1}, {"MOBILE", 1, 0}, {"GA", 1, 1}});
    c = Get::put(new VisaConfirmIdentityController(true, false, false, QString()));
    ASSERT_TRUE(page->load(kWidgets + "VisaConfirmIdentitySheet.qml"));
    // Waiting for the loaded state first means the false that follows comes from the MOBILE switch
    // and not from data still on its way.
    ASSERT_TRUE(page->waitFor([&] { return c->bindStatus() && c->hasHolder(); }, 5000));
    EXPECT_FALSE(c->isAllVerified());
    answerFa({{"EMAIL", 1, 1}, {"MOBILE", 1, 1}, {"GA", 1, 1}});
    // The new answer has to be in place before the event fires, because the reload it triggers
    // reads that route. The same controller and page then move from false to true without being
    // rebuilt.
    EventBus::eventBus().fire(MessageEvent{218, {}});
    ASSERT_TRUE(page->waitFor([&] { return c->isAllVerified(); }, 5000));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_FALSE(page->item("visaIdentityKyc")->isVisible());
    page->screenshot(shot("visa_identity_done"));
}

// TEST_P only defines test patterns; this instantiation supplies the theme parameter they run
// with.
INSTANTIATE_PAGE_THEMES(VisaApplyPagesTest);
