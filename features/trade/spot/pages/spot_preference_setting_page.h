#pragma once
// The spot trading preferences: order confirmations, chart and depth taps, continuous orders, the
// shared price-chart switch of the trade pages, and the side of the order panel. Every change is
// written through at once, so leaving the page needs no saving.
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One tab of the page.
struct SpotPreferencePlate
{
    int index = 0;
    QString title;
    friend bool operator==(const SpotPreferencePlate&, const SpotPreferencePlate&) = default;
};

class SpotPreferenceSettingPageState : public QObject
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
    Q_PROPERTY(bool layoutLeft READ layoutLeft WRITE setLayoutLeft NOTIFY changed)

public:
    explicit SpotPreferenceSettingPageState(QObject* parent = nullptr);

    static QList<SpotPreferencePlate> plates();
    QStringList tabTitles() const;

    bool limitOrderPopup() const { return _limit; }
    void setLimitOrderPopup(bool v);
    bool marketOrderPopup() const { return _market; }
    void setMarketOrderPopup(bool v);
    bool clickInputPrice() const { return _clickPrice; }
    void setClickInputPrice(bool v);
    bool depthBringAmount() const { return _depthAmount; }
    void setDepthBringAmount(bool v);
    bool continuousOrders() const { return _continuous; }
    void setContinuousOrders(bool v);
    bool showKChart() const { return _showKChart; }
    /// The shared switch of the spot, margin and futures trade pages.
    void setShowKChart(bool v);
    bool layoutLeft() const { return _left; }
    void setLayoutLeft(bool left);

    /// The explanations behind the info icons: "clickChart", "continuous", "showChart".
    Q_INVOKABLE void showInfo(const QString& row);
    /// Pushes the page over the current one.
    Q_INVOKABLE static void open();

Q_SIGNALS:
    void changed();

private:
    bool _limit = true, _market = true, _clickPrice = true, _depthAmount = true, _continuous = false;
    bool _showKChart = true, _left = false;
};
