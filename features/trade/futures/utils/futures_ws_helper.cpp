/*
 * Gives each level of a futures order book a display text in the chosen quantity unit.
 * recalculateDepthAmount checks the market and last price, builds one converter for the whole
 * message, and runs the levels of both sides through it, reusing the earlier text where the amount
 * at that place is unchanged. The converter parses the contract count, drops its fraction and
 * leaves arithmetic and precision to UnitHelper.
 */
#include "features/trade/futures/utils/futures_ws_helper.h"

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
            // A plus sign, an exponent or a non-ASCII character clears the flag, so the narrowed
            // copy in the buffer is not parsed.
            plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
            buffer[i] = char(c);
        }
        double value = 0;
        if (plain) {
            const auto r = std::from_chars(buffer, buffer + n, value);
            // The whole text must be consumed: 1.2.3 stops after 1.2 and goes on to Qt's reader
            // instead of passing as 1.2.
            if (r.ec == std::errc() && r.ptr == buffer + n) {
                *ok = true;
                return value;
            }
        }
    }
    return text.toDouble(ok);
}
} // namespace

DepthAmountInUnit::DepthAmountInUnit(UnitType unit, const FuturesSymbolModel& config, FuturesType type, double price,
                                     NumExt::AbbreviationOptions options)
    : _unit(unit), _type(type), _contractSize(config.contractSize), _price(price),
      _precision(UnitHelper::contUnitPrecision(unit, config, type)), _options(std::move(options))
{
    // Replaces whatever mode the caller set, so a level is not rounded up to more than it holds.
    _options.mode = RoundingMode::floor;
}

QString DepthAmountInUnit::operator()(const QString& contracts) const
{
    bool ok = false;
    // Amounts come without grouping as a rule; copy only when there is some to take out.
    const double amount = readAmount(contracts.contains(QLatin1Char(',')) ? QString(contracts).remove(QLatin1Char(','))
                                                                          : contracts,
                                     &ok);
    // An unreadable or infinite count becomes 0, which keeps the level in the book.
    const qint64 whole = ok && std::isfinite(amount) ? qint64(std::trunc(amount)) : 0;
    return NumExt::toAbbreviationString(UnitHelper::contToUnit(_unit, whole, _type, _contractSize, _price), _precision,
                                        _options);
}

std::optional<QList<QList<DepthItemModel>>> recalculateDepthAmount(const AppDepthComputeMessage& m)
{
    const std::optional<FuturesType> type = FuturesTypeEx::fromMarket(m.marketType);
    // Before the first trade there is no price to value contracts at: both sides show contracts.
    const bool havePrice = m.lastPrice && !m.lastPrice->trimmed().isEmpty();
    double price = 0;
    if (havePrice) {
        bool ok = false;
        price = m.lastPrice->toDouble(&ok);
        // A price that is present but unreadable yields no result at all, unlike a missing one,
        // which still yields contracts.
        if (!ok || !std::isfinite(price))
            return std::nullopt;
    }
    std::optional<DepthAmountInUnit> inUnit;
    if (type && m.marketConfig && havePrice) {
        NumExt::AbbreviationOptions options;
        options.isChineseLanguage = m.isChinese;
        options.mDecimalSeparator = m.decimalSeparator;
        options.mGroupingSeparator = m.groupingSeparator;
        inUnit.emplace(m.unitType, *m.marketConfig, *type, price, std::move(options));
    }

    auto level = [&](const DepthItemModel& in, qsizetype i, const QList<DepthItemModel>* raw, const QList<DepthItemModel>* shown) {
        // The display text starts as the raw contract amount, which stands when there is no
        // converter, as for spot. The last field, isMine, is cleared.
        DepthItemModel out{in.price, in.amount, in.amount, in.ratio, false};
        if (!inUnit)
            return out;
        // Only place and amount are compared, so lists from an update with another price or unit
        // would keep outdated text. Each list has its own bounds check, as their lengths may
        // differ.
        if (raw && shown && i < raw->size() && i < shown->size() && raw->at(i).amount == in.amount)
            out.amountAbbr = shown->at(i).amountAbbr;
        else
            out.amountAbbr = (*inUnit)(in.amount);
        return out;
    };
    QList<DepthItemModel> buys, sells;
    buys.reserve(m.buyList.size());
    sells.reserve(m.sellList.size());
    // The sides may differ in length, so the loop runs to the longer one and checks each side.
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
