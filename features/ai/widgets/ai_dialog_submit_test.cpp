// The invitation-code dialogs send one request per tap at most: a second tap while the first is
// pending sends nothing (a remark only sets a note: its second tap sends again). Every way the
// request fails is said and leaves the dialog ready for another try.
#include "common/widgets/common_snack_bar.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "l10n/lt.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/snack_texts.h"

#include <QTest>
#include <memory>

namespace {

/// One dialog: the path its tap sends on, the tap, and whether it is waiting for the answer.
struct Dialog
{
    std::shared_ptr<QObject> owner;
    QString path;
    std::function<void()> tap;
    std::function<bool()> busy;
};

struct DialogCase
{
    const char* name;
    std::function<Dialog()> make;
    /// The binding: a GET whose answer is a flag the dialog reads (a success whose flag is unreadable is a
    /// failure).
    bool bindsInviter;
    /// Requests that two taps send while the first is pending.
    int sentByTwoTaps = 1;
};

std::vector<DialogCase> dialogCases()
{
    return {
        {"remark", [] {
             auto c = std::make_shared<SetNinkNameDialogController>([](QString) {}, 8100);
             c->setText(QStringLiteral("Gym buddy"));
             return Dialog{c, AiRepository::updateNickPath, [c] { c->changeUserParentFather(); }, [c] { return c->busy(); }};
         }, false, 2},
        {"bind code", [] {
             auto c = std::make_shared<BindInvitationCodeDialogController>(std::function<void()>{}, std::function<void()>{},
                                                                           QStringLiteral("create"));
             return Dialog{c, AiRepository::changeParentPath, [c] { c->setup(QStringLiteral("AB12CD34")); },
                           [c] { return c->busy(); }};
         }, true},
        {"guidance", [] {
             auto c = std::make_shared<OrderGuidanceController>(false, std::function<void()>{});
             c->setInviteCode(QStringLiteral("AB12CD34"));
             return Dialog{c, AiRepository::changeParentPath, [c] { c->complete(); }, [c] { return c->busy(); }};
         }, true},
    };
}

class AiDialogSubmitTest : public AiSandboxTest
{
};

} // namespace

TEST_F(AiDialogSubmitTest, ASecondTapWhileTheRequestIsPendingSendsNothingButForARemark)
{
    for (const DialogCase& d : dialogCases()) {
        SCOPED_TRACE(d.name);
        const Dialog dialog = d.make();
        sandbox().clearReceived();
        sandbox().injectHttpFault(dialog.path, SandboxHttpFault::held(1));
        dialog.tap();
        EXPECT_TRUE(dialog.busy());
        dialog.tap();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(dialog.path).size() == d.sentByTwoTaps; }, 5000));
        EXPECT_EQ(sandbox().releaseHeld(dialog.path), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 5000));
        ASSERT_TRUE(sandboxSettled(sandbox()));
        EXPECT_EQ(sandbox().requests(dialog.path).size(), d.sentByTwoTaps);
        sandbox().clearHttpFaults();
    }
}

TEST_F(AiDialogSubmitTest, AFailedRequestIsSaidAndTheNextTapSendsAgain)
{
    SandboxHttpFault unreadableFlag = SandboxHttpFault::withStatus(200, 1);
    unreadableFlag.body = QByteArray(R"({"code": 0, "data": "yes"})");
    for (const DialogCase& d : dialogCases()) {
        std::vector<SubmitFailureCase> failures = submitFailureCases();
        if (d.bindsInviter) {
            failures.push_back({"unreadable flag", unreadableFlag, Lt::of().network_exception_tip()});
        }
        for (const SubmitFailureCase& f : failures) {
            SCOPED_TRACE(std::string(d.name) + ": " + f.what);
            const Dialog dialog = d.make();
            armFailure(sandbox(), dialog.path, f);
            SnackBarState::instance().resetForTest();
            dialog.tap();
            ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(dialog.path) == 1 && !dialog.busy(); }, 5000))
                << "the dialog takes taps again";
            const QStringList said = snack_test::asked(SnackBarKind::error);
            EXPECT_FALSE(said.isEmpty());
            if (QLatin1String(f.what) == QLatin1String("unreadable flag")) {
                EXPECT_TRUE(said.contains(f.shown)) << said.join(u'|').toStdString();
            } else if (d.bindsInviter) {
                // A request that failed is not a refused code: the dialog says only why it failed, the
                // guidance sheet also that the code is invalid.
                EXPECT_EQ(said.contains(Lt::of().error_message_referral_code_format()), QLatin1String(d.name) == QLatin1String("guidance"))
                    << said.join(u'|').toStdString();
            }
            dialog.tap();
            ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(dialog.path) == 2 && !dialog.busy(); }, 5000));
            sandbox().clearHttpFaults();
        }
    }
}
