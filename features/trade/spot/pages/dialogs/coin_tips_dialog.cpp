/*
 * Decides which token notices are due for a symbol and opens them. showTipPopup() asks
 * keysToShow() for the due keys and starts one dialog per key without waiting for it. The decision
 * rests on a flag and a date stored per key, and both are needed: the flag hides a notice just
 * while its date equals today.
 */
#include "features/trade/spot/pages/dialogs/coin_tips_dialog.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

namespace coin_tips {

const QStringList& keys()
{
    static const QStringList k{QStringLiteral("auscm"), QStringLiteral("xfr")};
    return k;
}

namespace {
bool isAuscm(const QString& key) { return key == QLatin1String("auscm"); }
bool isXfr(const QString& key) { return key == QLatin1String("xfr"); }
} // namespace

bool todayNotShow(const QString& key)
{
    // An unknown key reads as false, meaning not hidden; the setters ignore such a key.
    return isAuscm(key) ? SpotTradePrefs::getAuscmTodayNotShow() : isXfr(key) && SpotTradePrefs::getXfrTodayNotShow();
}

void setTodayNotShow(const QString& key, bool on)
{
    if (isAuscm(key))
        SpotTradePrefs::setAuscmTodayNotShow(on);
    else if (isXfr(key))
        SpotTradePrefs::setXfrTodayNotShow(on);
}

QString showTime(const QString& key)
{
    return isAuscm(key) ? SpotTradePrefs::getAuscmShowTime() : isXfr(key) ? SpotTradePrefs::getXfrShowTime() : QString();
}

void setShowTime(const QString& key, const QString& date)
{
    if (isAuscm(key))
        SpotTradePrefs::setAuscmShowTime(date);
    else if (isXfr(key))
        SpotTradePrefs::setXfrShowTime(date);
}

QStringList keysToShow(const QString& symbol, const QDate& today)
{
    QStringList out;
    const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
    // The match is a case-sensitive substring test, so "auscm_usdt" matches "auscm" while
    // "AUSCM_USDT" does not.
    for (const QString& key : keys()) {
        if (!symbol.contains(key))
            continue;
        if (!todayNotShow(key)) {
            out.append(key);
        } else if (showTime(key) != date) {
            // With the flag set and "2024-05-01" stored, a check on 2024-05-01 skips the key; on
            // 2024-05-02 the dates differ, so the flag is cleared and the key is listed.
            setTodayNotShow(key, false); // chosen on an earlier day: it lapses
            out.append(key);
        }
    }
    return out;
}

QDate today() { return Clock::instance().now().toLocalTime().date(); }

} // namespace coin_tips

QCoro::Task<> showCoinTips(QString key)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/CoinTipsDialogFrame.qml"));
    page.properties.insert(QStringLiteral("coin"), key);
    DialogOptions options;
    options.dismissible = false;
    (void)co_await Navigation::await(QStringLiteral("coin tips"), Router::instance().dialog(page, options));
}

void showTips(const QString& key)
{
    // Nothing is awaited, so with two keys due the second dialog is started without waiting for
    // the first to close.
    AppErrorZone::run(showCoinTips(key));
}

void showTipPopup(const QString& symbol)
{
    for (const QString& key : coin_tips::keysToShow(symbol, coin_tips::today()))
        showTips(key);
}
