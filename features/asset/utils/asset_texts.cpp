/*
 * Turns asset figures held as text into the strings the screens show. The pie share is computed in
 * Decimal, so that exact quotients stay exact, while the pledge card texts go through double and
 * are rounded for display. Hidden totals and rows return their mask before any conversion is done.
 * Rates, fiat and the current time are passed in by the caller rather than looked up here.
 */
#include "features/asset/utils/asset_texts.h"

#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/utils/amount_value.h"

#include <cmath>

namespace asset_texts {

int cryptoPrecision(const QString& cryptoCode, const std::optional<TokenModel>& cryptoToken)
{
    if (cryptoCode == QLatin1String("USDT"))
        return 2;
    return tokenPrecision(cryptoToken);
}

int tokenPrecision(const std::optional<TokenModel>& cryptoToken)
{
    // A precision that is missing or outside 0 to 30 is replaced by 8, not clamped: 31 gives 8.
    if (cryptoToken && cryptoToken->maxPrecision && *cryptoToken->maxPrecision >= 0 && *cryptoToken->maxPrecision <= 30)
        return static_cast<int>(*cryptoToken->maxPrecision);
    return 8;
}

int visaPrecision(const std::optional<QString>& source)
{
    // The sign is dropped so that small negative amounts get the finer precision too: -0.004 gets
    // 8 decimals, while 0.01 and zero get 2.
    const Decimal v = amountOrZero(source).abs();
    return !v.isZero() && v < Decimal::fromString("0.01") ? 8 : 2;
}

QString amountText(const std::optional<QString>& source, int precision)
{
    return StringDecimalExtension::formatDownOrZeroStr(source.value_or(QString()), precision);
}

QString fiatTotalText(const std::optional<QString>& usdtAmount, bool hidden, const FiatCurrency& fiat,
                      const ConvertMap& rates)
{
    if (hidden)
        return kMaskedTotal;
    if (!usdtAmount)
        return kNoValue;
    return CurrencyService::getFiatAmount(*usdtAmount, QStringLiteral("usdt"), fiat, rates, false);
}

QString fiatRowLine(const QString& amount, const QString& coin, const FiatCurrency& fiat, const ConvertMap& rates,
                    bool hidden, const QString& separator)
{
    if (hidden)
        return kMaskedRow;
    // The no-value marker is not an amount, so it skips the conversion; the "≈" and the symbol are
    // still added around it.
    const QString figure = amount == kNoValue ? kNoValue : CurrencyService::getFiatAmount(amount, coin, fiat, rates, false);
    return QStringLiteral("≈") + figure + separator + fiat.symbol.value_or(QString());
}

QString fiatTotalLine(const QString& fiatText, const QString& fiatCode, bool hidden)
{
    // When hidden, the text is passed on bare: fiatTotalText has already returned the mask for it,
    // which takes no "≈" or code.
    if (hidden)
        return fiatText;
    return QStringLiteral("≈") + fiatText + QStringLiteral(" ") + fiatCode;
}

QString pieShareText(const QString& amountText, const QString& totalText)
{
    const Decimal total = amountOrZero(totalText);
    const Decimal amount = amountOrZero(amountText);
    if (amount.isZero())
        return QStringLiteral("0%");
    Decimal share;
    if (!total.isZero()) {
        // Exact when the quotient ends within 40 digits, otherwise cut to 5 decimals.
        const Decimal longQ = amount.divide(total, 40, Decimal::Rounding::Down);
        share = longQ * total == amount ? longQ : amount.divide(total, 5, Decimal::Rounding::Down);
    }
    if (!(share > Decimal::fromString("0.0001")))
        return QStringLiteral("<0.01%");
    const Decimal percent = share * Decimal(100);
    const QString text = DecimalNumberFormatExtension::format(percent, 2, 0, false, RoundingMode::round);
    // Rounding can lift a part up to the whole: 99.999 of 100 is 99.999 percent, which rounds to
    // 100 and is shown as ">99.99%". Comparing amount with total keeps a true 100% as it is.
    const Decimal shown = Decimal::fromString(text);
    if (shown >= Decimal(100) && amount < total)
        return QStringLiteral(">99.99%");
    return text + QStringLiteral("%");
}

namespace {
double toDouble(const QString& t)
{
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}
QString fixed2(double d)
{
    QString s = QString::number(d, 'f', 2);
    // A small negative such as -0.001 is printed as "-0.00"; the sign is dropped so that zero does
    // not look negative.
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}
} // namespace

QString pledgeNum(const QString& text)
{
    return fixed2(toDouble(text));
}

QString pledgePercent(const QString& text)
{
    QString s = QString::number(toDouble(text) * 100.0, 'f', 0);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s + QStringLiteral("%");
}

QString pledgeSignedNum(const QString& text)
{
    const double d = toDouble(text);
    return (d > 0 ? QStringLiteral("+") : QString()) + fixed2(d);
}

bool pledgeNegative(const QString& text)
{
    return toDouble(text) < 0;
}

PledgeCardTexts pledgeCardTexts(const AiPledgeAccountOverviewData& d)
{
    PledgeCardTexts t;
    t.pledged = pledgeNum(d.vevozPledgeAsset);
    t.available = pledgeNum(d.availablePledgeAsset);
    t.buffer = pledgeNum(d.riskBufferAsset);
    t.used = pledgeNum(d.usedPledgeAsset);
    t.utilization = pledgePercent(d.utilizationRate);
    t.peak = pledgePercent(d.maxUtilizationRate);
    t.pnl = pledgeSignedNum(d.vevozPnl);
    t.pnlNegative = pledgeNegative(d.vevozPnl);
    return t;
}

QString formatWithThousands(qint64 n)
{
    const QString digits = QString::number(std::max<qint64>(0, n));
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        out.append(digits.at(i));
        // Counts the digits still to come, so 1234567 gets a comma after the 1 and after the 4:
        // "1,234,567".
        const qsizetype after = digits.size() - i - 1;
        if (after > 0 && after % 3 == 0)
            out.append(QLatin1Char(','));
    }
    return out;
}

QString vevozTrustCountText(const QDateTime& now)
{
    const QDateTime start(QDate(2026, 3, 20), QTime(0, 0), Qt::LocalTime);
    // The count starts at 5000 and grows by 1.2 an hour: 90 minutes give 1.8, floored to 1, so
    // "5,001+". Before the start the minutes are negative, and the lower bound below holds the
    // count at 5000.
    const qint64 minutes = start.msecsTo(now) / 60000; // truncated toward zero
    const qint64 count = static_cast<qint64>(std::floor(double(minutes) / 60.0 * 1.2)) + 5000;
    return formatWithThousands(std::max<qint64>(count, 5000)) + QStringLiteral("+");
}

QString vevozTodayText(const QDate& date)
{
    // Month and day carry no leading zero: 5 March 2026 gives "2026.3.5".
    return QStringLiteral("%1.%2.%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace asset_texts
