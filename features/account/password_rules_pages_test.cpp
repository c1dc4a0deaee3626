// The password rules of sign-up and reset as the user types: the same four rows on both pages, each
// ticked once met, never hidden, so the confirmation field below them stays where it is.
#include "features/account/account_fixture_test.h"

#include "features/account/models/authorize_models.h"

namespace {

using namespace account_test;

class PasswordRulesPagesTest : public AccountPageTest
{
protected:
    PasswordRulesPagesTest() : AccountPageTest(false) {}

    /// The ticked rules, by flag, in the order shown.
    QStringList ticked()
    {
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
    qreal sceneY(const QString& name) { return page->item(name)->mapToScene(QPointF()).y(); }
};

TEST_P(PasswordRulesPagesTest, SignUpAndResetTickEachRuleAsTyped)
{
    struct Screen
    {
        const char* file;
        QVariantMap arguments;
        const char* field;
        const char* rules;
        const char* below; // the field under the rules, which must not move
        const char* shot;
    };
    RegisterReq req;
    req.userName = "new@ravu.test";
    const QList<Screen> screens{
        {"RavuRegisterPasswordPage.qml", {{"registerReq", QVariant::fromValue(req)}}, "registerPassword", "registerPasswordRules",
         "registerConfirm", "password_rules_register"},
        {"ResetPasswordConfirmPage.qml", {{"faResultId", "r"}, {"userName", "bob@x.io"}}, "resetNewPassword", "resetPasswordRules",
         "resetConfirmPassword", "password_rules_reset"},
    };
    // What the user has typed so far, and the rules met by then.
    struct Step
    {
        const char* typed;
        QStringList met;
    };
    const QList<Step> steps{
        {"a", {"hasLowercase"}},
        {"aB", {"hasUppercase", "hasLowercase"}},
        {"aBcdefg", {"hasUppercase", "hasLowercase"}},
        {"aBcdefg1", {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber"}},
        {"aBcdefg1xxxxxxxxxxxx", {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber"}},
    };
    const QStringList texts{"The password consists of letters + numbers + special symbols", "Contains at least one uppercase letter",
                            "Contains at least one lowercase letter", "Contain at least one number"};

    for (const Screen& s : screens) {
        SCOPED_TRACE(s.file);
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(load(s.file, s.arguments));
        ASSERT_TRUE(page->waitForRest());
        const QString input = QString::fromLatin1(s.field) + "TextInput";
        ASSERT_TRUE(page->item(s.rules)->isVisible()) << "the rules are there before the first key";
        EXPECT_EQ(ruleTexts(), texts);
        EXPECT_TRUE(ticked().isEmpty());
        const qreal below = sceneY(s.below);
        QString typed;
        for (const Step& step : steps) {
            page->typeText(input, QString::fromLatin1(step.typed).mid(typed.size()));
            typed = step.typed;
            SCOPED_TRACE(step.typed);
            ASSERT_TRUE(page->waitForRest());
            EXPECT_TRUE(page->item(s.rules)->isVisible());
            EXPECT_EQ(ticked(), step.met);
            EXPECT_EQ(sceneY(s.below), below) << "the field under the rules moved";
            const QString error = QString::fromLatin1(s.field) + "Error";
            if (page->exists(error)) {
                EXPECT_NE(page->text(error), LtRuntime::textByKey("error_message_password_format"))
                    << "the rules say it; a second text under the field would repeat it";
            }
        }
        page->screenshot(shot(s.shot));
    }
}

INSTANTIATE_PAGE_THEMES(PasswordRulesPagesTest);

} // namespace
