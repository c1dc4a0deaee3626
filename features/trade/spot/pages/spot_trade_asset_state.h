#pragma once
// The "Assets" tab: the pair's two balances (a placeholder for a coin the user holds none of) and,
// unless limited to the pair, every other balance.
#include "common/market/spot_market_config.h"
#include "features/trade/common/apis/spot_trade_repository.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SpotTradeAssetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the trade page")
    /// Rows {currency, amount, fullName, fiat, coin}: the pair first, then the others.
    Q_PROPERTY(QVariantList pairRows READ pairRows NOTIFY changed)
    Q_PROPERTY(QVariantList otherRows READ otherRows NOTIFY changed)
    Q_PROPERTY(bool pairOnly READ pairOnly WRITE setPairOnly NOTIFY changed)

public:
    explicit SpotTradeAssetState(QObject* parent = nullptr);
    ~SpotTradeAssetState() override;

    void setInputs(const std::optional<QList<SpotHttpBalance>>& balances, const std::optional<SpotMarketConfig>& config);
    QVariantList pairRows() const;
    QVariantList otherRows() const;
    bool pairOnly() const { return _pairOnly; }
    void setPairOnly(bool on);
    /// Opens the coin's spot asset page.
    Q_INVOKABLE void openCoin(const QString& coin);

Q_SIGNALS:
    void changed();

private:
    QVariantMap row(const SpotHttpBalance& b) const;
    QList<SpotHttpBalance> _pair, _other;
    bool _pairOnly = false;
    QMetaObject::Connection _fiat, _rates;
};
