/*
 * Turns amounts and prices into text, and symbol names into lookup keys. Amounts that are cut to
 * two decimals pass through a non-negative count of whole cents, and each caller then puts the
 * sign back from the original amount. Prices pass through Decimal instead, with a number of
 * decimals that the precision lookup can supply per symbol. That lookup and the display-name
 * fallback both rely on the key helpers further down, so a change to the key form reaches them
 * too.
 */
#include "features/event_contract/utils/event_contract_format.h"

#include "platform/decimal/decimal.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The value cut toward zero on its shortest decimal text, so 2048.18 (stored just below) stays
// 2048.18; multiplying by 10^d first would lose the last digit.
Decimal cutDecimal(double value, int decimals)
{
    return Decimal::fromDouble(value, 40, Decimal::Rounding::Down).setScale(decimals, Decimal::Rounding::Down);
}

// The amount in whole cents, cut toward zero. The nudge of 1e-9 keeps an amount such as 0.29,
// stored just below, from losing a cent.
qint64 cents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    // Taking fabs first makes floor cut toward zero for negatives as well: -1.239 gives 123 cents,
    // where flooring the signed value would give -124.
    const double scaled = std::floor((std::fabs(amount) + 1e-9) * 100);
    // A qint64 ends near 9.22e18 and converting a larger double is undefined, so huge amounts are
    // pinned to the maximum.
    if (scaled >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    return qint64(scaled);
}

QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString eventContractGroupThousands(const QString& digits)
{
    // The sign is set aside so that it is not counted as a digit; "-123456" would otherwise become
    // "-,123,456"-like text for lengths divisible by three.
    const bool negative = digits.startsWith(QLatin1Char('-'));
    QString body = negative ? digits.mid(1) : digits;
    for (qsizetype i = body.size() - 3; i > 0; i -= 3)
        body.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + body : body;
}

double eventContractTruncate2(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double v = double(cents(amount)) / 100.0;
    return amount < 0 ? -v : v;
}

QString eventContractFormatUsdtTrunc2Plain(double amount)
{
    const qint64 n = cents(amount);
    return (amount < 0 ? QStringLiteral("-") : QString()) + QString::number(n / 100) + QLatin1Char('.') + twoDigits(n);
}

QString eventContractFormatUsdtRound2Plain(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("0.00");
    // The nudge keeps 12.345 stored as 12.3449... at 12.35.
    const double c = std::round(amount * 100.0 + (amount < 0 ? -1e-7 : 1e-7)) / 100.0;
    return QString::number(c, 'f', 2);
}

QString eventContractFormatUsdtTrunc2(double amount)
{
    const qint64 n = cents(amount);
    return (amount < 0 ? QStringLiteral("-") : QString()) + eventContractGroupThousands(QString::number(n / 100)) +
           QLatin1Char('.') + twoDigits(n);
}

int eventContractPricePrecisionForSymbol(const QList<EventContractSymbolListItem>& symbols,
                                         const std::optional<QString>& symbol, const std::optional<QString>& symbolId)
{
    const auto limited = [](int p) { return std::clamp(p, 0, 18); };
    if (symbolId && !symbolId->trimmed().isEmpty()) {
        bool ok = false;
        const qint64 id = symbolId->trimmed().toLongLong(&ok);
        // An id that is not a number, or that no entry has, is not an error: the search goes on by
        // symbol.
        if (ok) {
            for (const auto& s : symbols) {
                if (s.id == id)
                    return limited(s.pricePrecision);
            }
        }
    }
    const QString key = normalizeApiSymbolKey(symbol.value_or(QString()));
    if (key.isEmpty())
        return 4;
    for (const auto& s : symbols) {
        if (s.apiSymbol() == key)
            return limited(s.pricePrecision);
    }
    // Runs only after the whole list was tried by API symbol, so an exact match late in the list
    // wins over a looser one early in it.
    for (const auto& s : symbols) {
        if (normalizeApiSymbolKey(s.symbol) == key)
            return limited(s.pricePrecision);
    }
    return 4;
}

QString eventContractFormatPriceTruncate(int precision, double price)
{
    if (!std::isfinite(price))
        return QStringLiteral("--");
    const int d = std::clamp(precision, 0, 18);
    const Decimal t = cutDecimal(price, d);
    QString fixed = t.abs().toString();
    const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? fixed : fixed.left(dot);
    const QString fraction = dot < 0 ? QString() : fixed.mid(dot);
    // The sign comes from the cut value and only the whole part is grouped: -1234.567 at precision
    // 2 gives "-1,234.56".
    return (t.sign() < 0 ? QStringLiteral("-") : QString()) + eventContractGroupThousands(whole) + fraction;
}

QString normalizeApiSymbolKey(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    // Dashes must become underscores before the next test, or "btc-usdt" would count as
    // unseparated and end up as "btc-_usdt".
    s = s.toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    // The length test leaves a bare "usdt" alone instead of making it "_usdt". Only the usdt
    // ending is split off; other names without a separator stay in one piece.
    if (!s.contains(QLatin1Char('_')) && s.endsWith(QLatin1String("usdt")) && s.size() > 4)
        return s.left(s.size() - 4) + QStringLiteral("_usdt");
    return eventContractCollapseUnderscores(s);
}

QString eventContractDisplayFromApi(const QList<EventContractSymbolListItem>& symbols, const QString& apiSymbol)
{
    if (apiSymbol.isEmpty() || symbols.isEmpty())
        return {};
    // The comparison is exact, so apiSymbol must already be in API form. An entry with an empty
    // display symbol is passed over and the name is built below.
    for (const auto& s : symbols) {
        if (s.apiSymbol() == apiSymbol && !s.displaySymbol.isEmpty())
            return s.displaySymbol;
    }
    const QStringList parts = eventContractCollapseUnderscores(apiSymbol).split(QLatin1Char('_'));
    if (parts.size() == 2)
        return parts[0].toUpper() + QLatin1Char('/') + parts[1].toUpper();
    return apiSymbol.toUpper();
}

QString eventContractCollapseUnderscores(QString text)
{
    // Every price push asks this of each listed symbol: most have no run to collapse.
    if (!text.contains(QLatin1String("__")))
        return text;
    static const QRegularExpression runs(QStringLiteral("_+"));
    return text.replace(runs, QStringLiteral("_"));
}
