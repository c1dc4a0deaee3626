// The password rules as the user types: sign-up ticks its four rules while one still fails; reset and
// change name the one format rule under the field; all three refuse the same passwords.
#include "features/account/account_fixture_test.h"

#include "features/account/models/authorize_models.h"

namespace {

using namespace account_test;

// Shared helpers for the three tests. ticked() and ruleTexts() read whatever page is loaded at
// that moment, so they fit the sign-up page, which draws the rule list; the reset page has none.
class PasswordRulesPagesTest : public AccountPageTest
{
protected:
    PasswordRulesPagesTest() : AccountPageTest(true) {}

    /// The ticked rules, by flag, in the order shown.
    QStringList ticked()
    {
        // The flags are walked in a fixed order and the result is compared as an ordered list, so
        // expected lists must keep this order: {"hasUppercase", "hasLowercase"} matches, the
        // reverse does not. A rule counts as ticked when its row has a direct child named
        // "ruleTicked"; a deeper descendant would be missed.
        QStringList out;
        for (const char* flag : {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber"}) {
            const QQuickItem* row = page->item(QStringLiteral("rule_") + flag);
            for (QQuickItem* child : row->childItems())
                if (child->objectName() == QLatin1String("ruleTicked"))
                    out << flag;
        }
        return out;
    }
    /// The rule texts as shown.
    QStringList ruleTexts()
    {
        QStringList out;
        for (QObject* o : page->findAll(QStringLiteral("ruleText")))
            out << o->property("text").toString();
        return out;
    }
    // Builds a fresh harness each time, so no typed text or error is carried over from an earlier
    // page. The wait runs only when the load succeeded.
    bool loadSignUp()
    {
        RegisterReq req;
        req.userName = "new@ravu.test";
        page = std::make_unique<PageHarness>();
        return load("RavuRegisterPasswordPage.qml", {{"registerReq", QVariant::fromValue(req)}}) && page->waitForRest();
    }
    /// Replaces the field's text with the given one, key by key.
    void retype(const QString& input, const QString& text)
    {
        // Emptying the field first matters: typing alone would add to the text left by the
        // previous case.
        page->setText(input, QString());
        page->typeText(input, text);
    }
};

TEST_P(PasswordRulesPagesTest, SignUpTicksEachRuleWhileOneFails)
{
    // One stage of typing: the field's whole text after the stage, and the flags expected to be
    // ticked then, in the order ticked() returns them.
    struct Step
    {
        const char* typed;
        QStringList met;
    };
    // Each text must extend the one before it, because only the added tail is typed. "aBcdefg" has
    // 7 characters and leaves the length rule open; the "1" that follows makes 8 and meets length
    // and number together.
    const QList<Step> steps{
        {"a", {"hasLowercase"}},
        {"aB", {"hasUppercase", "hasLowercase"}},
        {"aBcdefg", {"hasUppercase", "hasLowercase"}},
        {"aBcdefg1", {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber"}},
    };
    const QStringList texts{"The password consists of letters + numbers + special symbols", "Contains at least one uppercase letter",
                            "Contains at least one lowercase letter", "Contain at least one number"};

    ASSERT_TRUE(loadSignUp());
    ASSERT_TRUE(page->item("registerPasswordRules")->isVisible()) << "the rules are there before the first key";
    EXPECT_EQ(ruleTexts(), texts);
    EXPECT_TRUE(ticked().isEmpty());
    QString typed;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        // Types just the new characters: with "aB" already in the field, mid(2) of "aBcdefg" sends
        // "cdefg".
        page->typeText("registerPasswordTextInput", QString::fromLatin1(step.typed).mid(typed.size()));
        typed = step.typed;
        ASSERT_TRUE(page->waitForRest());
        EXPECT_EQ(ticked(), step.met);
        EXPECT_EQ(page->item("registerPasswordRules")->isVisible(), step.met.size() < 4) << "shown only while a rule fails";
        if (step.met.size() == 3)
            page->screenshot(shot("password_rules_register"));
    }
    page->screenshot(shot("password_rules_register_met"));
}

TEST_P(PasswordRulesPagesTest, ResetNamesTheFormatUnderTheNewPassword)
{
    ASSERT_TRUE(load("ResetPasswordConfirmPage.qml", {{"faResultId", "r"}, {"userName", "bob@x.io"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->exists("resetPasswordRules")) << "the reset step draws no rule list";
    const QString format = LtRuntime::textByKey("error_message_password_format");
    struct Case
    {
        const char* typed;
        QString error;
    };
    // The valid second case proves that the error clears again after a failure. "aBc defg1" and
    // "aBcdefg1+" contain upper case, lower case and a digit at 9 characters, so the space and the
    // plus sign are what gets them refused.
    const QList<Case> cases{
        {"aBcdefg", format},
        {"aBcdefg1", ""},
        {"aBc defg1", format},
        {"aBcdefg1+", format},
        {"aB1", format}, // too short; the box takes at most 20 characters, so none is too long
        {"abcdefg1", format},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // The confirm field stays empty and nothing is submitted, so the error checked below has
        // to come from typing alone.
        retype("resetNewPasswordTextInput", k.typed);
        ASSERT_TRUE(page->waitForRest());
        EXPECT_EQ(page->text("resetNewPasswordError"), k.error);
        // Wrapped in QLatin1String to compare the characters; two bare const char pointers would
        // compare addresses.
        if (QLatin1String(k.typed) == QLatin1String("aBc defg1"))
            page->screenshot(shot("password_rules_reset"));
    }
}

// One submit rule on the three pages: a password meeting the four visible rules but holding a sign
// outside the allowed set is refused on each, and nothing is sent.
TEST_P(PasswordRulesPagesTest, SignUpResetAndChangeRefuseTheSamePasswords)
{
    const QString format = LtRuntime::textByKey("error_message_password_format");
    for (const char* typed : {"aBc defg1", "aBcdefg1+", "aBcdéfg12"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(loadSignUp());
        page->typeText("registerPasswordTextInput", typed);
        page->typeText("registerConfirmTextInput", typed);
        ASSERT_TRUE(page->waitForRest());
        EXPECT_FALSE(page->item("registerPasswordRules")->isVisible()) << "the four rules are met";
        page->tap("registerPasswordNext");
        // Sign-up reports the refusal under the confirm field, with its own message key, and only
        // after Next is tapped, hence the wait. Reset, below, already shows the format error
        // before its submit is tapped.
        EXPECT_TRUE(page->waitFor([&] { return page->text("registerConfirmError") == LtRuntime::textByKey("ACCOUNT_1006"); }))
            << page->text("registerConfirmError").toStdString();

        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(load("ResetPasswordConfirmPage.qml", {{"faResultId", "r"}, {"userName", "bob@x.io"}}));
        page->typeText("resetNewPasswordTextInput", typed);
        page->typeText("resetConfirmPasswordTextInput", typed);
        ASSERT_TRUE(page->waitForRest());
        EXPECT_EQ(page->text("resetNewPasswordError"), format);
        page->tap("resetSubmit");

        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(load("SecurityChangePasswordPage.qml"));
        page->typeText("oldPasswordTextInput", "Oldpass123");
        page->typeText("newPasswordTextInput", typed);
        page->typeText("confirmPasswordTextInput", typed);
        ASSERT_TRUE(page->waitForRest());
        page->tap("changePasswordSubmit");
        EXPECT_TRUE(page->waitFor([&] { return page->text("newPasswordError") == format; })) << page->text("newPasswordError").toStdString();
        // Drops the change page at the end of each round, so no page is still alive when the
        // requests are examined after the loop.
        page.reset();
    }
    // Examined once, after every password has been submitted on each page; a single request to one
    // of these endpoints fails the test.
    EXPECT_TRUE(sandbox().requests("/v1/user/reg").isEmpty());
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/resetPasswd").isEmpty());
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updatePasswd").isEmpty());
}

// TEST_P bodies run only for instantiated parameters; without this line none of the tests above
// would run.
INSTANTIATE_PAGE_THEMES(PasswordRulesPagesTest);

} // namespace
