#pragma once
// Feeds the signal chart of the subscription page: the controller's 5-minute candles with a B or S
// mark per trading signal, in the chart engine's AI-signal mode (hour-and-minute time labels), without
// indicator panes, order lines or positions.
#include "candle_engine/chart_style.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AiCreateOrderPageController;
class KChartWidget;
// attach's parameter: the meta-object code needs the whole type.
Q_MOC_INCLUDE("candle_engine/candle_engine_widget.h")

class AiSignalChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* controller READ controllerObject WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(int markCount READ markCount NOTIFY pushed)

public:
    explicit AiSignalChartState(QObject* parent = nullptr);

    QObject* controllerObject() const;
    void setController(QObject* controller);
    int markCount() const { return _markCount; }

    /// Styles the chart and feeds it from now on.
    Q_INVOKABLE void attach(KChartWidget* chart);
    Q_INVOKABLE void applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background);
    /// The signal chart's fixed inputs (the page's chart and the benchmark's).
    static void configure(KChartWidget& chart);

Q_SIGNALS:
    void controllerChanged();
    void pushed();

private:
    void push();

    QPointer<AiCreateOrderPageController> _controller;
    QPointer<KChartWidget> _chart;
    ChartColors _colors = ChartColors::light();
    int _markCount = 0;
    QMetaObject::Connection _candles, _signals;
};
