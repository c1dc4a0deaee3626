// The user's preferences as they reach the screens: night mode and red-for-rise chosen in the
// preference settings, then the home, the spot trade tab and the pair's K-line draw their change
// figure in the rise or fall colour of that choice and their texts in the night colours.
#include "tests/journeys/journey_fixture.h"

#include "common/theme/app_colors.h"

#include <QColor>
#include <QRegularExpression>
#include <QTest>

namespace {

class PreferenceJourneyTest : public JourneyTest
{
protected:
    QColor colorOf(const QString& name)
    {
        return QColor(ask({{"cmd", "prop"}, {"name", name}, {"prop", "color"}}).value("value").toString());
    }
    /// Back through the app bar until the item shows.
    void backTo(const QString& name)
    {
        for (int i = 0; i < 4 && !waitShown(name, true, 1500); ++i) {
            const QString back = waitShown(QStringLiteral("commonAppBarBack"), true, 500) ? QStringLiteral("commonAppBarBack")
                                                                                          : QStringLiteral("newBackButton");
            tap(back);
        }
        ASSERT_TRUE(waitShown(name)) << shownNames().toStdString();
    }
    /// The change figure named name is drawn in the rise colour for a gain and the fall colour for a loss.
    void expectRiseFall(const QString& name, const char* screen)
    {
        QString change;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            change = text(name);
            return !change.isEmpty() && change.contains(QRegularExpression(QStringLiteral("[1-9]")));
        }, 15000)) << screen << ": no change figure, " << change.toStdString();
        const QColor want = change.startsWith(QLatin1Char('-')) ? night.negative() : night.positive();
        EXPECT_EQ(colorOf(name).name(), want.name()) << screen << ": " << change.toStdString();
    }

    AppColors night{Brightness::dark};
};

TEST_F(PreferenceJourneyTest, NightModeAndRedForRiseReachTheHomeTheTradeTabAndTheKLine)
{
    night.changeUpDownColors(false);
    const AppColors day(Brightness::light);
    startRunner();
    ASSERT_TRUE(waitShown(QStringLiteral("homeTotalText")));
    EXPECT_EQ(colorOf(QStringLiteral("homeTotalText")).name(), day.textPrimary().name());

    tap(QStringLiteral("homeUserButton"));
    tap(QStringLiteral("userHomeEntry_preferenceSetting"));
    tap(QStringLiteral("preferenceTheme"));
    tap(QStringLiteral("okDialogOk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(QStringLiteral("preferenceTheme")).contains(QStringLiteral("Night Mode")); }, 10000))
        << texts(QStringLiteral("preferenceTheme")).join(QLatin1Char('|')).toStdString();
    tap(QStringLiteral("preferenceColor"));
    tap(QStringLiteral("colorCardRedUp"));
    ASSERT_TRUE(waitShown(QStringLiteral("colorPreference"), false));
    backTo(QStringLiteral("bottomTab_home"));

    // The home: the day's change of the total, and the total itself.
    expectRiseFall(QStringLiteral("assetTrendChange"), "home");
    EXPECT_EQ(colorOf(QStringLiteral("homeTotalText")).name(), night.textPrimary().name()) << "home";

    // The spot trade tab: the pair's change and its name.
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();
    expectRiseFall(QStringLiteral("spotChange"), "spot trade");
    EXPECT_EQ(text(QStringLiteral("spotSymbol")), QStringLiteral("BTC/USDT"));
    EXPECT_EQ(colorOf(QStringLiteral("spotSymbol")).name(), night.textPrimary().name()) << "spot trade";

    // The pair's K-line: its change and its fiat price.
    tap(QStringLiteral("klineLink"));
    ASSERT_TRUE(waitShown(QStringLiteral("marketCurrentHeader"))) << shownNames().toStdString();
    expectRiseFall(QStringLiteral("klineChange"), "K-line");
    EXPECT_EQ(colorOf(QStringLiteral("klineFiat")).name(), night.textPrimary().name()) << "K-line";
}

} // namespace
