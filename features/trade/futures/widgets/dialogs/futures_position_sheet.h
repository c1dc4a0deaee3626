#pragma once
// What the sheets about one position (close, margin, position TP/SL) read alike: the market kind,
// the position, its contract and the header texts made of them. Each sheet declares its own
// Q_OBJECT, properties and signals; this base has none of its own.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/models/futures_position_model.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

class FuturesPositionSheet : public QObject
{
public:
    using QObject::QObject;

    int marketType() const { return int(_market); }
    QVariantMap positionMap() const { return _position.toMap().toVariantMap(); }
    /// The contract's name and kind.
    QString title() const
    {
        return FuturesPositionModelEx::showContractName(_position) + FuturesSymbolModelEx::contractTypeDec(symbol());
    }
    QString modeText() const { return FuturesPositionModelEx::marginModeTag(_position); }

protected:
    /// The position's contract as the market's list holds it.
    FuturesSymbolModel symbol() const { return FuturesDataCenter::getSymbolModel(_market, _position.symbol); }

    KlineMarketType _market = KlineMarketType::uType;
    FuturesPositionModel _position;
};
