#pragma once
// The spot preferences page: the order confirmations, chart and depth taps, continuous orders, the
// shared chart switch, and the side of the order panel. Every change is written through at once.
#include "features/trade/spot/models/spot_preference_model.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SpotPreferenceSettingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(bool limitOrderPopup READ limitOrderPopup WRITE setLimitOrderPopup NOTIFY changed)
    Q_PROPERTY(bool marketOrderPopup READ marketOrderPopup WRITE setMarketOrderPopup NOTIFY changed)
    Q_PROPERTY(bool clickInputPrice READ clickInputPrice WRITE setClickInputPrice NOTIFY changed)
    Q_PROPERTY(bool depthBringAmount READ depthBringAmount WRITE setDepthBringAmount NOTIFY changed)
    Q_PROPERTY(bool continuousOrders READ continuousOrders WRITE setContinuousOrders NOTIFY changed)
    Q_PROPERTY(bool showKChart READ showKChart WRITE setShowKChart NOTIFY changed)
    /// "left" or "right".
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY changed)
public:
    explicit SpotPreferenceSettingState(QObject* parent = nullptr);

    QList<SpotPreferencePlate> plates() const;
    QStringList tabTitles() const;

    bool limitOrderPopup() const { return _limit; }
    bool marketOrderPopup() const { return _market; }
    bool clickInputPrice() const { return _clickPrice; }
    bool depthBringAmount() const { return _depth; }
    bool continuousOrders() const { return _continuous; }
    bool showKChart() const { return _kchart; }
    QString layout() const { return _layout; }

    void setLimitOrderPopup(bool v);
    void setMarketOrderPopup(bool v);
    void setClickInputPrice(bool v);
    void setDepthBringAmount(bool v);
    void setContinuousOrders(bool v);
    void setShowKChart(bool v);
    void setLayout(const QString& name);

    /// Pushes the page (no named route).
    static void open();

Q_SIGNALS:
    void changed();

private:
    bool _limit = true, _market = true, _clickPrice = true, _depth = true, _continuous = false, _kchart = true;
    QString _layout = QStringLiteral("right");
};
