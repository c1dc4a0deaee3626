#include "features/trade/futures/utils/futures_ws_helper.h"

#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/utils/unit_converter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace FuturesWSHelper {
namespace {
// QString::toDouble goes through the locale's number reader, which costs more than the rest of a
// level; an amount is a plain ASCII decimal, and anything else still goes to Qt's reader.
double readAmount(const QString& text, bool* ok)
{
    char buffer[48];
    const qsizetype n = text.size();
    if (n > 0 && n < qsizetype(sizeof buffer)) {
        bool plain = true;
        for (qsizetype i = 0; i < n && plain; ++i) {
            const char16_t c = text.at(i).unicode();
            plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
            buffer[i] = char(c);
        }
        double value = 0;
        if (plain) {
            const auto r = std::from_chars(buffer, buffer + n, value);
            if (r.ec == std::errc() && r.ptr == buffer + n) {
                *ok = true;
                return value;
            }
        }
    }
    return text.toDouble(ok);
}
} // namespace

std::optional<QList<QList<DepthItemModel>>> recalculateDepthAmount(const AppDepthComputeMessage& m)
{
    const std::optional<FuturesType> type = FuturesTypeEx::fromMarket(m.marketType);
    // Before the first trade there is no price to value contracts at: both sides show contracts.
    const bool havePrice = m.lastPrice && !m.lastPrice->trimmed().isEmpty();
    double price = 0;
    if (havePrice) {
        bool ok = false;
        price = m.lastPrice->toDouble(&ok);
        if (!ok || !std::isfinite(price))
            return std::nullopt;
    }
    const bool convert = type && m.marketConfig && havePrice;
    const int precision = convert ? UnitHelper::contUnitPrecision(m.unitType, *m.marketConfig, *type) : 0;
    NumExt::AbbreviationOptions options;
    options.isChineseLanguage = m.isChinese;
    options.mode = RoundingMode::floor;
    options.mDecimalSeparator = m.decimalSeparator;
    options.mGroupingSeparator = m.groupingSeparator;

    auto level = [&](const DepthItemModel& in, qsizetype i, const QList<DepthItemModel>* raw, const QList<DepthItemModel>* shown) {
        DepthItemModel out{in.price, in.amount, in.amount, in.ratio, false};
        if (!convert)
            return out;
        if (raw && shown && i < raw->size() && i < shown->size() && raw->at(i).amount == in.amount) {
            out.amountAbbr = shown->at(i).amountAbbr;
            return out;
        }
        bool ok = false;
        // Amounts come without grouping as a rule; copy only when there is some to take out.
        const double amount = readAmount(in.amount.contains(QLatin1Char(',')) ? StringExt::doubleSubmit(QString(in.amount).remove(QLatin1Char(',')))
                                                                               : StringExt::doubleSubmit(in.amount),
                                         &ok);
        const qint64 contracts = ok && std::isfinite(amount) ? qint64(std::trunc(amount)) : 0;
        const double value = UnitHelper::contToUnit(m.unitType, contracts, *type, m.marketConfig->contractSize, price);
        out.amountAbbr = NumExt::toAbbreviationString(value, precision, options);
        return out;
    };
    QList<DepthItemModel> buys, sells;
    buys.reserve(m.buyList.size());
    sells.reserve(m.sellList.size());
    const qsizetype n = std::max(m.buyList.size(), m.sellList.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i < m.buyList.size())
            buys.append(level(m.buyList.at(i), i, m.previousBuyRaw, m.previousBuyShown));
        if (i < m.sellList.size())
            sells.append(level(m.sellList.at(i), i, m.previousSellRaw, m.previousSellShown));
    }
    return QList<QList<DepthItemModel>>{buys, sells};
}
} // namespace FuturesWSHelper
