#pragma once
// The balance-history block under the home asset summary: the change against the last daily
// snapshot, the period (7, 30, 180 or 360 days) and the chart's points, extremes, axis labels and
// touch read-out. The history itself is the home controller's; choosing a period asks it to reload.
#include "features/home/models/home_models.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeController;

namespace asset_trend {

/// Ascending by id, an absent id counting as 0 (stable for equal ids).
QList<BalanceFundBalanceTotalHistoryItem> getSortedData(QList<BalanceFundBalanceTotalHistoryItem> history);
/// The last `days` entries' amounts (0 when absent).
QList<double> getChartData(const QList<BalanceFundBalanceTotalHistoryItem>& sorted, int days);
/// The indexes that carry a date under the axis for n points.
QList<int> labelIndexes(int n);

struct Change
{
    QString text;
    bool known = false;
    bool rising = true;
};
/// The total against the last snapshot: "+12.50 USD(+1.25%)", or "-- USD(--)".
Change change(const QString& totalUsdtAmount, const QList<BalanceFundBalanceTotalHistoryItem>& sorted,
              const QString& fiatCode);
/// "MM-dd" of a date text; a text without "-" reads as today; nothing when it does not parse.
QString axisLabel(const std::optional<QString>& statsDate, const QDate& today);
/// "dd/MM/yyyy\n$1234.50" (the raw text when the date does not parse).
QString readout(const std::optional<QString>& statsDate, double value);

} // namespace asset_trend

class AssetTrendChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* home READ home WRITE setHome NOTIFY homeChanged)
    Q_PROPERTY(QString fiatCode READ fiatCode WRITE setFiatCode NOTIFY fiatCodeChanged)
    Q_PROPERTY(int selectedDays READ selectedDays NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    Q_PROPERTY(double minY READ minY NOTIFY changed)
    Q_PROPERTY(double maxY READ maxY NOTIFY changed)
    Q_PROPERTY(int highIndex READ highIndex NOTIFY changed)
    Q_PROPERTY(int lowIndex READ lowIndex NOTIFY changed)
    Q_PROPERTY(QString highText READ highText NOTIFY changed)
    Q_PROPERTY(QString lowText READ lowText NOTIFY changed)
    /// Only the high label when the extremes are less than 0.01 apart.
    Q_PROPERTY(bool flat READ flat NOTIFY changed)
    /// [{index, text}]
    Q_PROPERTY(QVariantList axisLabels READ axisLabels NOTIFY changed)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed)
    Q_PROPERTY(bool changeKnown READ changeKnown NOTIFY changed)
    Q_PROPERTY(bool changeRising READ changeRising NOTIFY changed)

public:
    explicit AssetTrendChartState(QObject* parent = nullptr);

    QObject* home() const;
    void setHome(QObject* home);
    QString fiatCode() const { return _fiatCode; }
    void setFiatCode(const QString& code);

    int selectedDays() const { return _selectedDays; }
    bool expanded() const { return _expanded; }
    bool hasData() const { return !_sorted.isEmpty(); }
    QVariantList points() const;
    double minY() const { return _minY; }
    double maxY() const { return _maxY; }
    int highIndex() const { return _highIndex; }
    int lowIndex() const { return _lowIndex; }
    QString highText() const;
    QString lowText() const;
    bool flat() const;
    QVariantList axisLabels() const;
    QString changeText() const { return _change.text; }
    bool changeKnown() const { return _change.known; }
    bool changeRising() const { return _change.rising; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void _onDaysChanged(int days);
    Q_INVOKABLE QString readoutAt(int index) const;
    /// The nearest point index to an x position on a plot of the given width; -1 when none within 10.
    Q_INVOKABLE int pointNear(double x, double width) const;
    /// The x position of a point on a plot of the given width (8 inside the edges).
    Q_INVOKABLE double xOf(int index, double width) const;
    /// Where the highest and lowest labels go on a plot `width` wide, design height unit `unitH`:
    /// {"shown", "flat", "hx", "hy", "lx", "ly"}. One centred label when the two values are within
    /// 0.01, pushed beside their points when they would overlap, else each centred on its point; a
    /// label's width is estimated at 6 per character.
    Q_INVOKABLE QVariantMap labelPlacement(double width, double unitH) const;

    void setHistory(const QList<BalanceFundBalanceTotalHistoryItem>& history, const QString& totalUsdtAmount);

Q_SIGNALS:
    void homeChanged();
    void fiatCodeChanged();
    void changed();

private:
    void reload();
    void recompute();

    QPointer<HomeController> _home;
    QString _fiatCode = QStringLiteral("USD");
    QString _total;
    int _selectedDays = 180;
    bool _expanded = false;
    QList<BalanceFundBalanceTotalHistoryItem> _sorted;
    QList<double> _window;
    double _minY = 0, _maxY = 0, _high = 0, _low = 0;
    int _highIndex = -1, _lowIndex = -1;
    asset_trend::Change _change;
};
