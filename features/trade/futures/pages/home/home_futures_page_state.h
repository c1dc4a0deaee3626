#pragma once
// The market kind a futures screen works on, placed once by the trade body and found by every
// futures component below it: `HomeFuturesPageState.marketType: …` on an item, `of(item)` from any
// item under it. A component outside every scope works on the USDT-margined perpetual kind.
#include "common/market/kline_market_type.h"

#include <QObject>
#include <QtQml/qqml.h>

class QQuickItem;

class HomeFuturesPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketTypeInt WRITE setMarketTypeInt NOTIFY marketTypeChanged)

public:
    explicit HomeFuturesPageState(QObject* parent = nullptr);

    KlineMarketType marketType() const { return _kind; }
    int marketTypeInt() const { return int(_kind); }
    void setMarketTypeInt(int kind);

    /// The nearest scope at or above the item, or null.
    static HomeFuturesPageState* find(const QQuickItem* item);
    /// The nearest scope's market kind, uType without one.
    static KlineMarketType of(const QQuickItem* item);

    static HomeFuturesPageState* qmlAttachedProperties(QObject* object);

Q_SIGNALS:
    void marketTypeChanged();

private:
    KlineMarketType _kind = KlineMarketType::uType;
};

QML_DECLARE_TYPEINFO(HomeFuturesPageState, QML_HAS_ATTACHED_PROPERTIES)
