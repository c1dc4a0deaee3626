#pragma once
// The market summary both K-line headers draw. The pages replace it on each ticker, trade or mark
// price; figures stay the texts the server sent until they are drawn.
#include <QString>
#include <optional>

struct MarketCurrentHeaderWidgetModel
{
    std::optional<QString> symbol, base, quote, price;
    /// 1 after a rise, -1 after a fall; none before the first change.
    std::optional<int> priceCompare;
    /// A fraction: 0.0123 is 1.23 %.
    std::optional<QString> changeRate;
    bool isEnableMarkPrice = false;
    std::optional<QString> markPrice, low, high;
    /// Traded amount in the base coin and traded value in the quote coin, over 24 hours.
    std::optional<QString> quantity, volume;
    std::optional<int> pricePrecision, quantityPrecision, quotePrecision;

    /// A new value in which every field `changes` holds replaces the old one; an absent one never
    /// clears it, so an unchanged price keeps its direction.
    MarketCurrentHeaderWidgetModel copyWith(const MarketCurrentHeaderWidgetModel& changes, std::optional<bool> enableMarkPrice = std::nullopt) const
    {
        MarketCurrentHeaderWidgetModel m = *this;
        auto take = [](auto& field, const auto& given) {
            if (given)
                field = given;
        };
        take(m.symbol, changes.symbol);
        take(m.base, changes.base);
        take(m.quote, changes.quote);
        take(m.price, changes.price);
        take(m.priceCompare, changes.priceCompare);
        take(m.changeRate, changes.changeRate);
        if (enableMarkPrice)
            m.isEnableMarkPrice = *enableMarkPrice;
        take(m.markPrice, changes.markPrice);
        take(m.low, changes.low);
        take(m.high, changes.high);
        take(m.quantity, changes.quantity);
        take(m.volume, changes.volume);
        take(m.pricePrecision, changes.pricePrecision);
        take(m.quantityPrecision, changes.quantityPrecision);
        take(m.quotePrecision, changes.quotePrecision);
        return m;
    }
};
