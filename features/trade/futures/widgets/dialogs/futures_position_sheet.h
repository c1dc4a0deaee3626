#pragma once
// What the sheets about one position (close, margin, position TP/SL) read alike: the market kind,
// the position, its contract and the header texts made of them, and the two writes of its QML
// properties. Each sheet declares its own Q_OBJECT, properties and signals; this base has none of
// its own and announces through sheetChanged.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "l10n/lt_text.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

class FuturesPositionSheet : public QObject
{
public:
    using QObject::QObject;

    void setup(KlineMarketType market, FuturesPositionModel position)
    {
        _market = market;
        takePosition(std::move(position));
    }

    int marketType() const { return int(_market); }
    QVariantMap positionMap() const { return _position.toMap().toVariantMap(); }
    /// The contract's name and kind.
    QString title() const
    {
        return FuturesPositionModelEx::showContractName(_position) + FuturesSymbolModelEx::contractTypeDec(symbol());
    }
    QString modeText() const { return FuturesPositionModelEx::marginModeTag(_position); }
    bool isLong() const { return FuturesPositionModelEx::isLong(_position); }
    QString sideText() const { return lt(isLong() ? "futures_close_long" : "futures_close_short"); }

    void setMarketType(int v)
    {
        _market = KlineMarketType(v);
        sheetChanged();
    }
    void setPositionMap(const QVariantMap& m) { takePosition(FuturesPositionModel::fromMap(QJsonObject::fromVariantMap(m))); }

protected:
    /// Emits the sheet's own change signal.
    virtual void sheetChanged() = 0;
    /// A position written from QML; a sheet that derives more from it does so here.
    virtual void takePosition(FuturesPositionModel position)
    {
        _position = std::move(position);
        sheetChanged();
    }
    /// The position's contract as the market's list holds it.
    FuturesSymbolModel symbol() const { return FuturesDataCenter::getSymbolModel(_market, _position.symbol); }

    KlineMarketType _market = KlineMarketType::uType;
    FuturesPositionModel _position;
};
