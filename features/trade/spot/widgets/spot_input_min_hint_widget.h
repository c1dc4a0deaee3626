#pragma once
// State of the bar that tells the smallest order the symbol accepts while a quantity or total is
// being typed. One set for the whole app: the order form and the trade page write it, the bar
// reads it.
#include "common/market/spot_market_config.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SpotInputMinHintWidget : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpotInputMinHintState)
    QML_UNCREATABLE("one app-wide state: SpotInputMinHintWidget::instance()")
    Q_PROPERTY(bool isBuy READ isBuy WRITE setIsBuy NOTIFY changed)
    Q_PROPERTY(bool isAmount READ isAmount WRITE setIsAmount NOTIFY changed)
    Q_PROPERTY(bool showOrderAmountHintView READ showOrderAmountHintView WRITE setShowOrderAmountHintView NOTIFY changed)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY changed)
    Q_PROPERTY(bool showOrder READ showOrder NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)

public:
    static SpotInputMinHintWidget& instance();

    /// A symbol's configuration was applied; without one nothing changes.
    void initStatus(const std::optional<SpotMarketConfig>& config);

    bool isBuy() const { return _isBuy; }
    void setIsBuy(bool v);
    bool isAmount() const { return _isAmount; }
    void setIsAmount(bool v);
    bool showOrderAmountHintView() const { return _show; }
    void setShowOrderAmountHintView(bool v);
    QString price() const { return _price; }
    void setPrice(const QString& v);
    bool showOrder() const { return _show && _hasNumData; }

    /// The minimum in the unit being edited, rounded up at that unit's precision.
    std::optional<QString> formatNum() const;
    QString hintText() const;
    /// "Completed" on the bar.
    Q_INVOKABLE void done();

    void resetForTest();

Q_SIGNALS:
    void changed();
    /// The order form's fields should give up the focus.
    void dismissKeyboard();

private:
    using QObject::QObject;
    bool _isBuy = false, _isAmount = false, _show = false, _hasNumData = false;
    QString _price = QStringLiteral("1");
    std::optional<SpotMarketConfig> _currentSymbolConfig;
};
