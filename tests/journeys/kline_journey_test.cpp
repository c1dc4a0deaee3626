// The K-line page as a user reads it: BOLL on the candles and MACD below, at two intervals. The
// chart reports what its last paint drew of each series, so a legend that updates over a chart that
// draws nothing fails here.
#include "tests/journeys/journey_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

class KlineJourneyTest : public JourneyTest
{
protected:
    QJsonObject drawn() { return ask({{"cmd", "prop"}, {"name", "klineChart"}, {"prop", "drawnSeries"}}).value("value").toObject(); }
    // The interval tab that reads label, or -1.
    int intervalTab(const QString& label)
    {
        for (int i = 0; i < 8; ++i)
            if (texts(QStringLiteral("klineInterval_%1").arg(i)).contains(label))
                return i;
        return -1;
    }
};

TEST_F(KlineJourneyTest, BollAndMacdDrawEveryLineAtEachInterval)
{
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();
    tap(QStringLiteral("klineLink"));
    ASSERT_TRUE(waitShown(QStringLiteral("kLineMainPage"))) << shownNames().toStdString();
    ASSERT_TRUE(waitShown(QStringLiteral("klineMain_BOLL"))) << shownNames().toStdString();
    tap(QStringLiteral("klineMain_BOLL"));
    tap(QStringLiteral("klineSecondary_MACD"));

    // A visible stretch of candles draws a few dozen segments of each line at least.
    const char* series[] = {"BOLL.UP", "BOLL.MB", "BOLL.DN", "MACD.DIF", "MACD.DEA", "MACD.BAR"};
    for (const QString& interval : {QStringLiteral("15m"), QStringLiteral("1h")}) {
        SCOPED_TRACE(interval.toStdString());
        const int tab = intervalTab(interval);
        ASSERT_GE(tab, 0) << "no " << interval.toStdString() << " tab";
        tap(QStringLiteral("klineInterval_%1").arg(tab));
        QJsonObject lines;
        const bool all = QTest::qWaitFor([&] {
            lines = drawn();
            for (const char* s : series)
                if (lines.value(QLatin1String(s)).toInt() < 20)
                    return false;
            return true;
        }, 20000);
        EXPECT_TRUE(all) << "drawn: " << QJsonDocument(lines).toJson(QJsonDocument::Compact).toStdString();
    }
}

} // namespace
