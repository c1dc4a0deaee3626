#pragma once
// One tab of the futures calculator: its typed rows, leverage and result texts. The results follow
// every input (rows, leverage, the shared long/short side, the state's quantity unit); a negative
// row keeps what was shown. A tab starts afresh each time it is shown.
#include "common/market/kline_market_type.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QStringList>

class FuturesCalculatorState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY contractChanged)
    /// 0 profit and loss, 1 target price, 2 liquidation price.
    Q_PROPERTY(int calculator READ calculator WRITE setCalculator NOTIFY changed)
    Q_PROPERTY(QString contractName READ contractName NOTIFY contractChanged)
    Q_PROPERTY(QString contractKind READ contractKind NOTIFY contractChanged)
    Q_PROPERTY(QString quantityUnit READ quantityUnit NOTIFY changed)
    Q_PROPERTY(QString priceUnit READ priceUnit NOTIFY contractChanged)
    Q_PROPERTY(bool isShort READ isShort WRITE setIsShort NOTIFY changed)
    Q_PROPERTY(int leverage READ leverage WRITE setLeverage NOTIFY changed)
    Q_PROPERTY(int maxLeverage READ maxLeverage NOTIFY changed)
    Q_PROPERTY(QStringList rows READ rows NOTIFY changed)
    /// Label and text of each result line, in order.
    Q_PROPERTY(QStringList resultLabels READ resultLabels NOTIFY changed)
    Q_PROPERTY(QStringList results READ results NOTIFY changed)

public:
    enum Calculator { profit = 0, target = 1, liquidation = 2 };

    explicit FuturesCalculatorState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    int calculator() const { return _calculator; }
    void setCalculator(int c);
    QString contractName() const;
    QString contractKind() const;
    QString quantityUnit() const;
    QString priceUnit() const;
    bool isShort() const;
    void setIsShort(bool isShort);
    int leverage() const { return _leverage; }
    /// Taken into 1..100, whatever the contract allows.
    Q_INVOKABLE void setLeverage(int leverage);
    int maxLeverage() const;
    QStringList rows() const { return _rows; }
    Q_INVOKABLE void setRow(int index, const QString& text);
    QStringList resultLabels() const;
    QStringList results() const { return _results; }
    /// Opens the quantity-unit sheet of the market kind.
    Q_INVOKABLE void chooseUnit();

    /// Pushes the calculator page for a market kind.
    static void open(KlineMarketType kind);

Q_SIGNALS:
    void changed();
    void contractChanged();

private:
    void watch();
    void _mathResult();

    KlineMarketType _kind = KlineMarketType::uType;
    int _calculator = profit;
    int _leverage = 20;
    QStringList _rows{QString(), QString(), QString()};
    QStringList _results;
    Subscription _side, _unit, _brackets;
};
