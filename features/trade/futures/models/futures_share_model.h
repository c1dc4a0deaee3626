#pragma once
// The record behind a position's share poster: every text ready for display, worked out once when
// the share is opened (the poster does not follow later prices).
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/futures_position_model.h"
#include "platform/decimal/decimal.h"

#include <QString>
#include <QVariantMap>

struct FuturesShareModel
{
    /// "LONG" or "SHORT": the poster colours the side text by it.
    QString positionSide;
    /// The unrealised profit; the poster colours the rate by its sign.
    double profitValue = 0;
    QString contractTitle;
    /// "Buy Long  |  10X": the poster splits it at "|" to show the leverage or not.
    QString sideLeverageText;
    QString profitRateText;
    QString profitText;
    QString settleCoin;
    QString entryPriceText;

    /// The record of a position of a contract with the given profit (no state is read).
    static FuturesShareModel fromPosition(KlineMarketType market, const FuturesSymbolModel& contract,
                                          const FuturesPositionModel& position, const Decimal& profit);
    QVariantMap toMap() const;
    /// The side part and the leverage part of sideLeverageText.
    QString sideText() const;
    QString leverageText() const;
};

/// The poster record of a position at the futures state of its market kind: its own unrealised
/// profit at the current price. The price kind is the stored one the caller read; no figure of the
/// record depends on it.
FuturesShareModel showShareDialogDelData(KlineMarketType market, CoinSelectedPrice priceKind,
                                         const FuturesPositionModel& position);
