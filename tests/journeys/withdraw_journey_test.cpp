// A withdrawal as a hurried user makes it: Withdraw double-tapped, so the second tap lands where the
// confirmation sheet's Confirm comes up. The sheet must not take it: the user reads the summary,
// confirms, passes the check, and the sandbox books one withdrawal, which "Details" shows among the withdrawal records.
#include "tests/journeys/journey_fixture.h"

#include "features/asset/apis/withdraw_repository.h"

#include <QTest>

namespace {

using WithdrawJourneyTest = JourneyTest;

TEST_F(WithdrawJourneyTest, ADoubleTapOnWithdrawShowsTheSummaryAndBooksOnce)
{
    const QString booking = WithdrawRepository::withdrawPath;
    startRunner();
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
    EXPECT_TRUE(summary.contains(QStringLiteral("30 USDT"))) << summary.toStdString();
    EXPECT_EQ(requests("POST", booking), 0);

    tap(QStringLiteral("withdrawConfirmButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("securitySubmit"))) << shownNames().toStdString();
    for (const char* factor : {"emailCode", "mobileCode", "googleCode"})
        if (waitShown(QString::fromLatin1(factor), true, 500))
            type(QString::fromLatin1(factor) + QStringLiteral("FieldTextInput"), QStringLiteral("123456"));
    tap(QStringLiteral("securitySubmit"));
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

} // namespace
