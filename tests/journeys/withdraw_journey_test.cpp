// A withdrawal as a hurried user makes it: Withdraw double-tapped, so the second tap lands where the
// confirmation sheet's Confirm comes up. The sheet must not take it: the user reads the summary,
// confirms, passes the check, and the sandbox books one withdrawal, which "Details" shows among the withdrawal records.
#include "tests/journeys/journey_fixture.h"

#include "features/asset/apis/withdraw_repository.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include <QTest>

namespace {

class WithdrawJourneyTest : public JourneyTest
{
protected:
    /// From the Assets tab to a filled internal USDT withdrawal of 30 to another user, Withdraw enabled.
    void fillInternalWithdrawal()
    {
        tap(QStringLiteral("bottomTab_asset"));
        ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
        passTourAndNotice();
        tap(QStringLiteral("overviewAction_withdraw"));
        // An internal transfer to another user, in USDT.
        tap(QStringLiteral("withdrawTypeRow1"));
        ASSERT_TRUE(waitShown(QStringLiteral("withdrawCurrencyRow0"))) << shownNames().toStdString();
        int usdt = -1;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int i = 0; usdt < 0 && i < 30 && waitShown(QStringLiteral("withdrawCurrencyRowName%1").arg(i), true, 200); ++i)
                if (text(QStringLiteral("withdrawCurrencyRowName%1").arg(i)) == QLatin1String("USDT"))
                    usdt = i;
            return usdt >= 0;
        }, 10000)) << "no USDT row; shown: " << shownNames().toStdString();
        tap(QStringLiteral("withdrawCurrencyRow%1").arg(usdt));
        ASSERT_TRUE(waitShown(QStringLiteral("withdrawInternalSection"))) << shownNames().toStdString();
        type(QStringLiteral("withdrawUidField"), QStringLiteral("10000000999"));
        type(QStringLiteral("withdrawAmountField"), QStringLiteral("30"));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QJsonObject button = ask({{"cmd", "find"}, {"name", "withdrawButton"}});
            return button.value("enabled").toBool() && text(QStringLiteral("withdrawFee")) == QLatin1String("Free");
        }, 15000)) << "fee " << text(QStringLiteral("withdrawFee")).toStdString();
    }
    /// The security check passed with the sandbox's codes.
    void passCheck()
    {
        ASSERT_TRUE(waitShown(QStringLiteral("securitySubmit"))) << shownNames().toStdString();
        for (const char* factor : {"emailCode", "mobileCode", "googleCode"})
            if (waitShown(QString::fromLatin1(factor), true, 500))
                type(QString::fromLatin1(factor) + QStringLiteral("FieldTextInput"), QStringLiteral("123456"));
        tap(QStringLiteral("securitySubmit"));
    }
    /// The demo user's withdrawals as the sandbox booked them.
    int bookedWithdrawals()
    {
        constexpr qint64 demo = 10000000001;
        int n = 0;
        for (const SandboxAsset::Bill& b : SandboxAsset::of(sandbox()).book(demo).bills)
            n += b.type == QLatin1String("WITHDRAW");
        return n;
    }

    const QString booking = WithdrawRepository::withdrawPath;
};

TEST_F(WithdrawJourneyTest, ADoubleTapOnWithdrawShowsTheSummaryAndBooksOnce)
{
    startRunner();
    fillInternalWithdrawal();
    if (HasFatalFailure())
        return;

    // The second tap comes while the sheet shows under the finger.
    const QJsonObject taps = ask({{"cmd", "doubleTap"}, {"name", "withdrawButton"}, {"until", "withdrawConfirmButton"}});
    ASSERT_TRUE(taps.value("ok").toBool()) << taps.value("error").toString().toStdString();
    EXPECT_TRUE(taps.value("untilShown").toBool()) << "the sheet came after the second tap: the double tap proves nothing";
    // The summary stays up, and nothing moves on without the user.
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawConfirmSheet")));
    EXPECT_FALSE(waitShown(QStringLiteral("securitySubmit"), true, 1000)) << "the second tap confirmed the summary unseen";
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawConfirmButton"))) << shownNames().toStdString();
    const QString summary = texts(QStringLiteral("withdrawConfirmSheet")).join(QLatin1Char('|'));
    EXPECT_TRUE(summary.contains(QStringLiteral("10000000999"))) << summary.toStdString();
    // The quantity's number and its unit are the row's two texts.
    EXPECT_TRUE(summary.contains(QStringLiteral("Quantity|30|USDT"))) << summary.toStdString();
    EXPECT_EQ(requests("POST", booking), 0);

    tap(QStringLiteral("withdrawConfirmButton"));
    passCheck();
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawResultPage"))) << shownNames().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("withdrawResultAmount")) == QLatin1String("30 USDT"); }, 10000))
        << text(QStringLiteral("withdrawResultAmount")).toStdString();
    EXPECT_EQ(requests("POST", booking), 1) << "one double tap, one withdrawal";

    // "Details" puts the withdrawal records in place of the result, the new withdrawal on top.
    tap(QStringLiteral("withdrawResultButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawRowAmount0"))) << shownNames().toStdString();
    EXPECT_TRUE(text(QStringLiteral("withdrawRowAmount0")).contains(QStringLiteral("30"))) << text(QStringLiteral("withdrawRowAmount0")).toStdString();
    EXPECT_FALSE(waitShown(QStringLiteral("withdrawResultPage"), true, 500)) << "the result is replaced";
}

// The back end books the withdrawal and answers 200 with no body. That is no refusal: the form opens the
// withdrawal records, never the failure page, and frees nothing for a second withdrawal; one is booked.
TEST_F(WithdrawJourneyTest, AnEmptyAnswerAfterBookingOpensTheRecordsWithOneWithdrawal)
{
    startRunner();
    const int before = bookedWithdrawals();
    fillInternalWithdrawal();
    if (HasFatalFailure())
        return;
    SandboxHttpFault empty = SandboxHttpFault::failedAfterHandling(200, 1);
    empty.body = QByteArray();
    sandbox().injectHttpFault(booking, empty);

    tap(QStringLiteral("withdrawButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawConfirmButton"))) << shownNames().toStdString();
    tap(QStringLiteral("withdrawConfirmButton"));
    passCheck();
    ASSERT_TRUE(waitShown(QStringLiteral("withdrawRowAmount0"))) << shownNames().toStdString();
    EXPECT_TRUE(text(QStringLiteral("withdrawRowAmount0")).contains(QStringLiteral("30"))) << text(QStringLiteral("withdrawRowAmount0")).toStdString();
    EXPECT_EQ(count(QStringLiteral("withdrawResultPage")), 0) << "a booked withdrawal is not shown as failed";
    EXPECT_EQ(requests("POST", booking), 1) << "never sent again";
    EXPECT_EQ(bookedWithdrawals() - before, 1);
}

} // namespace
