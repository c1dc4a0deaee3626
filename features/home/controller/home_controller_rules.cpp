/*
 * Holds the small rules that turn raw values into home's display texts, the product order and the
 * network kind. Apart from setNetType, which stores its result in a property, they depend on their
 * arguments alone. The product sort rests on _getProductPriority, which in turn uses
 * _isDailyProduct, and the yield text passes through convertToPercentageTx.
 */
#include "common/service/home_standing.h"
#include "features/home/controller/home_controller_support.h"
#include "platform/core/property_update.h"

// ---- pure rules ------------------------------------------------------------------------------

QString HomeController::getVipName(int level)
{
    return HomeStanding::nameOf(level);
}

QString HomeController::vipRateFor(const QList<TeamVipConfigEntity>& configs, int level)
{
    // The first entry for the level decides, even when its rate is missing or not positive; later
    // entries for that level are not tried.
    for (const TeamVipConfigEntity& c : configs) {
        if (c.level.value_or(-1) != level)
            continue;
        if (!c.profitRate || !(*c.profitRate > 0))
            return QStringLiteral("--");
        // Rounds to a whole percent, halves away from zero: 0.125 becomes 12.5 and then "13%".
        return QString::number(std::llround(*c.profitRate * 100)) + QLatin1Char('%');
    }
    return QStringLiteral("--");
}

bool HomeController::_isDailyProduct(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("daily")) || lower.contains(QStringLiteral("活期"));
}

// A lower number comes first. The tests run in order, so a name with both "daily" and "90" counts
// as daily. When the list has a 360 product the other ranks move down by one: daily 2, 180 3, 90
// 4, 30 5, the rest 6.
int HomeController::_getProductPriority(const QString& lowerName, bool has360)
{
    if (lowerName.contains(QLatin1String("360")))
        return 1;
    const int shift = has360 ? 1 : 0;
    if (_isDailyProduct(lowerName))
        return 1 + shift;
    if (lowerName.contains(QLatin1String("180")))
        return 2 + shift;
    if (lowerName.contains(QLatin1String("90")))
        return 3 + shift;
    if (lowerName.contains(QLatin1String("30")))
        return 4 + shift;
    return 5 + shift;
}

QList<int> HomeController::_sortProductList(const QStringList& names)
{
    bool has360 = false;
    for (const QString& n : names)
        has360 = has360 || n.toLower().contains(QLatin1String("360"));
    QList<int> order;
    for (int i = 0; i < names.size(); ++i)
        order.append(i);
    // Sorts positions, not names, and stays stable so that equal ranks keep their incoming order.
    // For "30 days", "Daily", "360 days" the ranks are 5, 2, 1 and the result is 2, 1, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return _getProductPriority(names.at(a).toLower(), has360) < _getProductPriority(names.at(b).toLower(), has360);
    });
    return order;
}

QString HomeController::aiYieldText(const QString& dailyReturnRate)
{
    const auto rate = Decimal::parse(dailyReturnRate.trimmed());
    if (!rate)
        return QStringLiteral("0.00");
    // Uses decimal arithmetic, so rounding sees the exact product: "0.0123" times 365 is 4.4895,
    // shown as "4.49". The result carries no percent sign.
    const Decimal yearly = (*rate * Decimal::fromString("365")).setScale(2, Decimal::Rounding::HalfUp);
    return convertToPercentageTx(yearly.toPlainString());
}

QString HomeController::convertToPercentageTx(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : QStringLiteral("0.00");
}

// The order of the tests is the precedence: "wifi" together with "vpn" gives "vpn". With none of
// the three kinds the result is empty.
QString HomeController::netTypeFor(const QStringList& kinds)
{
    if (kinds.contains(QLatin1String("vpn")))
        return QStringLiteral("vpn");
    if (kinds.contains(QLatin1String("wifi")))
        return QStringLiteral("wifi");
    if (kinds.contains(QLatin1String("mobile")))
        return QStringLiteral("mobile");
    return {};
}

void HomeController::setNetType(const QStringList& kinds)
{
    const QString type = netTypeFor(kinds);
    updateProperty(this, _netType, type, &HomeController::netTypeChanged);
}
