// The passkey user-name page against the in-process sandbox: the saved names as prefill and
// suggestions, the checks of the typed name, the device check, and where each answer of the
// name's pre-check leads; the page itself in both themes.
#include "features/account/account_fixture_test.h"

#include "common/utils/login_history_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/account_setup.h"
#include "features/account/controller/phone_merge_controller.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <gtest/gtest.h>

namespace {

using account_test::AccountPageTest;
using account_test::AccountSandboxTest;

/// A device that offers passkeys; a sign-in on it is cancelled.
class PasskeyDevice : public PasskeyAuthenticator
{
public:
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
        throw PasskeyError(PasskeyError::Kind::cancelled, "cancelled", "cancelled");
        co_return PasskeyAssertionResponse{};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest) override
    {
        throw PasskeyError(PasskeyError::Kind::cancelled, "cancelled", "cancelled");
        co_return PasskeyRegistrationResponse{};
    }
};

class PasskeyUsernameTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        SnackBarState::instance().resetForTest();
        addAccountRoutes(Router::instance());
    }
    void TearDown() override
    {
        SnackBarState::instance().resetForTest();
        AccountSandboxTest::TearDown();
    }
    QString lastSnack() const
    {
        const auto calls = SnackBarState::instance().calls();
        return calls.isEmpty() ? QString() : calls.last().text;
    }
    int prechecks() { return sandbox().requests("/v1/uaa/webauthn/login/begin").size(); }
};

TEST_F(PasskeyUsernameTest, TypedNamesAreCheckedBeforeAnythingIsSent)
{
    const std::vector<std::pair<QString, const char*>> cases{
        {"", "placeholder_input_username"},
        {"12", "invalid_phone_email"},
        {"123", "error_message_mobile_format"},
        {"1234", nullptr},
        {"1234567890123456", "error_message_mobile_format"},
        {"a@", "error_message_email_format"},
        {"a@b.io", nullptr},
        {"alice", "invalid_phone_email"},
        {"12ab", "invalid_phone_email"},
    };
    for (const auto& [input, key] : cases)
        EXPECT_EQ(PasskeyUsernameController::_validateInput(input), key ? lt(key) : QString()) << input.toStdString();

    // An invalid name shows its error and sends nothing; typing clears the error.
    PasskeyUsernameController names;
    names.onInit();
    names.setText("alice");
    names.next();
    EXPECT_EQ(names.errorText(), lt("invalid_phone_email"));
    names.setText("alice@");
    EXPECT_TRUE(names.errorText().isEmpty());
    EXPECT_EQ(prechecks(), 0);

    // The field takes only what a password may hold.
    EXPECT_TRUE(PasskeyUsernameController::isAllowedText("a.b_c@d-e.io"));
    EXPECT_FALSE(PasskeyUsernameController::isAllowedText("a b@c.io"));
    EXPECT_FALSE(PasskeyUsernameController::isAllowedText(QString::fromUtf8("é@c.io")));
}

TEST_F(PasskeyUsernameTest, TheNewestSavedNameIsFilledInAndTheOthersAreSuggested)
{
    PasskeyUsernameUtil::savePasskeyUsername("older@ravu.test");
    PasskeyUsernameUtil::savePasskeyUsername("newer@ravu.test");
    PasskeyUsernameController names;
    names.onInit();
    EXPECT_EQ(names.text(), "newer@ravu.test");
    EXPECT_TRUE(names.nextEnabled());
    EXPECT_TRUE(names.hasText());
    EXPECT_FALSE(names.suggestionsOpen()) << "closed until the field has the focus";

    names.setFocused(true);
    names.setText("OLD");
    EXPECT_TRUE(names.suggestionsOpen());
    EXPECT_EQ(names.suggestions(), QStringList{"older@ravu.test"}) << "matched in any letter case";

    names.selectUsername("older@ravu.test");
    EXPECT_EQ(names.text(), "older@ravu.test");
    EXPECT_FALSE(names.suggestionsOpen());

    names.clearInput();
    EXPECT_FALSE(names.nextEnabled());
    EXPECT_FALSE(names.hasText());
    EXPECT_EQ(names.suggestions(), (QStringList{"newer@ravu.test", "older@ravu.test"}));
    EXPECT_TRUE(names.suggestionsOpen()) << "all saved names while the field has the focus";

    // Losing the focus closes the list a little later, so a tap on a row lands first.
    names.setFocused(false);
    EXPECT_TRUE(names.suggestionsOpen());
    advance(200);
    EXPECT_FALSE(names.suggestionsOpen());
}

TEST_F(PasskeyUsernameTest, ADeviceWithoutPasskeysSaysSoAndAsksNothing)
{
    PasskeyUsernameController names;
    names.onInit();
    names.setText(sandbox_accounts::kDemoEmail);
    names.next();
    ASSERT_TRUE(waitFor([&] { return !SnackBarState::instance().calls().isEmpty(); }));
    EXPECT_EQ(lastSnack(), lt("device_not_support_passkey"));
    EXPECT_EQ(prechecks(), 0);
    EXPECT_EQ(names.text(), sandbox_accounts::kDemoEmail) << "the name stays";
}

TEST_F(PasskeyUsernameTest, ThePreCheckLeadsToSignInSignUpOrAnErrorUnderTheField)
{
    PasskeyDevice device;
    ScopedVendor<PasskeyAuthenticator> slot(device);
    const QVariantMap expected{{"isFromPasskey", true}, {"passkeyUserName", sandbox_accounts::kDemoEmail}};
    {
        // An account without a passkey: password sign-in with the name, 1.2 s after the warning.
        PasskeyUsernameController names;
        names.onInit();
        names.setText(sandbox_accounts::kDemoEmail);
        names.next();
        ASSERT_TRUE(waitFor([&] { return !SnackBarState::instance().calls().isEmpty(); }));
        EXPECT_EQ(lastSnack(), lt("passkey_bind_after_login"));
        advance(1199);
        EXPECT_NE(Router::instance().currentRoute(), "/login/b");
        advance(1);
        EXPECT_EQ(Router::instance().currentRoute(), "/login/b");
        EXPECT_EQ(Router::instance().arguments().toMap(), expected);
    }
    {
        // No such account: sign-up, even when the page has gone meanwhile.
        auto names = std::make_unique<PasskeyUsernameController>();
        names->onInit();
        names->setText("nobody@ravu.test");
        names->next();
        ASSERT_TRUE(waitFor([&] { return lastSnack() == lt("passkey_bind_after_register"); }));
        names.reset();
        advance(1200);
        EXPECT_EQ(Router::instance().currentRoute(), "/register/form");
        EXPECT_EQ(Router::instance().arguments().toMap().value("passkeyUserName").toString(), "nobody@ravu.test");
    }
    {
        // Any other answer, or no answer: the error under the field.
        sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin",
                           [](const SandboxRequest&) { return SandboxReply::fail(500, "busy"); });
        PasskeyUsernameController names;
        names.onInit();
        names.setText("1234");
        names.next();
        ASSERT_TRUE(waitFor([&] { return !names.errorText().isEmpty(); }));
        EXPECT_EQ(names.errorText(), lt("verification_failed"));
        EXPECT_EQ(names.text(), "1234");
    }
}

class PasskeyUsernamePageTest : public AccountPageTest
{
protected:
    PasskeyUsernamePageTest() : AccountPageTest(false) {}
};

TEST_P(PasskeyUsernamePageTest, OpensWithTheNewestNameAndSuggestsTheOthers)
{
    PasskeyUsernameUtil::savePasskeyUsername("older@ravu.test");
    PasskeyUsernameUtil::savePasskeyUsername("newer@ravu.test");
    ASSERT_TRUE(load("PasskeyUsernamePage.qml"));
    EXPECT_EQ(page->text("passkeyUsernameTitle"), LtRuntime::textByKey("passkey_login"));
    EXPECT_EQ(page->item("passkeyUserName")->property("text").toString(), "newer@ravu.test");
    EXPECT_TRUE(page->item("passkeyUserNameClear")->isVisible());

    page->tap("passkeyUserNameTextInput");
    ASSERT_TRUE(page->waitFor([&] { return page->item("passkeySuggestions")->isVisible(); }));
    EXPECT_EQ(page->findAll("passkeyNameRow").size(), 1) << "only the names matching the field";
    page->tap("passkeyUserNameClear");
    ASSERT_TRUE(page->waitFor([&] { return page->findAll("passkeyNameRow").size() == 2; }));
    EXPECT_TRUE(page->item("passkeySuggestions")->isVisible());
    page->screenshot(shot("passkey_username"));
    page->tap("passkeyNameRow");
    EXPECT_EQ(page->item("passkeyUserName")->property("text").toString(), "newer@ravu.test");
    EXPECT_FALSE(page->item("passkeySuggestions")->isVisible());

    // A name that fails the checks shows its error under the field; a space cannot be typed.
    page->tap("passkeyUserNameClear");
    page->typeText("passkeyUserNameTextInput", "1 2");
    EXPECT_EQ(page->item("passkeyUserName")->property("text").toString(), "12");
    page->tap("passkeyUserNameNext");
    ASSERT_TRUE(page->waitFor([&] { return page->text("passkeyUserNameError") == LtRuntime::textByKey("invalid_phone_email"); }));
    page->screenshot(shot("passkey_username_error"));
}

INSTANTIATE_PAGE_THEMES(PasskeyUsernamePageTest);

} // namespace
