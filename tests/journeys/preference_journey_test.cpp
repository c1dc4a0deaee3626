// The user's preferences as they reach the screens: night mode, red-for-rise and Japanese chosen in
// the preference settings, then the home, the spot trade tab and the pair's K-line draw their change
// figure in the rise or fall colour of that choice, their texts in the night colours and their labels
// in Japanese. The tree's own catalogue is English only, so the Japanese texts come as the stored
// over-the-air translations a user's app keeps.
#include "tests/journeys/journey_fixture.h"

#include "common/theme/app_colors.h"
#include "platform/core/build_settings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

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
        // The figure is live: judge its colour only against the text it had on both sides of the read.
        QString shown;
        QColor want;
        bool steady = false;
        const bool matched = QTest::qWaitFor([&] {
            const QString before = text(name);
            shown = colorOf(name).name();
            steady = before == text(name) && !before.isEmpty();
            change = before;
            want = change.startsWith(QLatin1Char('-')) ? night.negative() : night.positive();
            return steady && shown == want.name();
        }, 10000);
        EXPECT_TRUE(matched) << screen << ": " << change.toStdString() << " drawn in " << shown.toStdString() << ", not "
                             << want.name().toStdString() << (steady ? "" : " (the figure never held still)");
    }

    /// Stores translations of a few labels the three screens show, as the app keeps a fetched bundle.
    void storeJapaneseLabels()
    {
        const QJsonObject ja{{"tab_home", QString::fromUtf8("ホーム")},
                             {"trade_side_buy", QString::fromUtf8("買い")},
                             {"price", QString::fromUtf8("価格")}};
        const QJsonObject bundle{{"projectId", BuildSettings::translationProjectId()},
                                 {"appVersion", QStringLiteral(RAVU_PROJECT_VERSION)},
                                 {"translations", QJsonObject{{"ja", ja}}}};
        const QString dir = homePath() + QStringLiteral("/support/translations");
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/bundle.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(bundle).toJson());
    }
    void chooseJapanese()
    {
        tap(QStringLiteral("preferenceLanguage"));
        ASSERT_TRUE(waitShown(QStringLiteral("languageRow0")));
        const QString japanese = QString::fromUtf8("日本語（Japanese）");
        int row = -1;
        for (int i = 0; row < 0 && i < 60 && waitShown(QStringLiteral("languageRow%1").arg(i), true, 500); ++i) {
            if (text(QStringLiteral("languageRow%1").arg(i)) == japanese)
                row = i;
        }
        ASSERT_GE(row, 0) << "no Japanese row";
        tap(QStringLiteral("languageRow%1").arg(row));
        ASSERT_TRUE(waitShown(QStringLiteral("preferenceLanguagePage"), false));
        ASSERT_TRUE(QTest::qWaitFor([&] { return texts(QStringLiteral("preferenceLanguage")).contains(japanese); }, 10000))
            << texts(QStringLiteral("preferenceLanguage")).join(QLatin1Char('|')).toStdString();
    }
    void expectText(const QString& name, const char* want, const char* screen)
    {
        const QString label = QString::fromUtf8(want);
        EXPECT_TRUE(QTest::qWaitFor([&] { return texts(name).contains(label); }, 10000))
            << screen << ": " << texts(name).join(QLatin1Char('|')).toStdString();
    }

    AppColors night{Brightness::dark};
};

TEST_F(PreferenceJourneyTest, NightModeRedForRiseAndALanguageReachTheHomeTheTradeTabAndTheKLine)
{
    night.changeUpDownColors(false);
    const AppColors day(Brightness::light);
    storeJapaneseLabels();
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
    chooseJapanese();
    backTo(QStringLiteral("bottomTab_home"));
    expectText(QStringLiteral("bottomTab_home"), "ホーム", "home");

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
    expectText(QStringLiteral("spotTradeLeftWidget"), "買い", "spot trade");

    // The pair's K-line: its change and its fiat price.
    tap(QStringLiteral("klineLink"));
    ASSERT_TRUE(waitShown(QStringLiteral("marketCurrentHeader"))) << shownNames().toStdString();
    expectRiseFall(QStringLiteral("klineChange"), "K-line");
    EXPECT_EQ(colorOf(QStringLiteral("klineFiat")).name(), night.textPrimary().name()) << "K-line";
    expectText(QStringLiteral("klinePageTabs"), "価格", "K-line");
}

} // namespace
