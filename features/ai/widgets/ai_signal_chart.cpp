/*
 * Joins a chart widget to the order page controller, which may arrive in either order. Both
 * setController and attach end in push, and push does nothing until both are present. After that,
 * a change of candles or of signals sends both sets again. Colours are kept here as well, so a
 * chart attached late still gets the last ones applied.
 */
#include "features/ai/widgets/ai_signal_chart.h"

#include "candle_engine/candle_engine_widget.h"
#include "features/ai/controller/ai_create_order_page_controller.h"
#include "features/trade/kline/utils/chart_setup.h"

#include <QString>

AiSignalChartState::AiSignalChartState(QObject* parent)
    : QObject(parent)
{
}

QObject* AiSignalChartState::controllerObject() const
{
    return _controller.data();
}

void AiSignalChartState::setController(QObject* controller)
{
    auto* c = qobject_cast<AiCreateOrderPageController*>(controller);
    // An object of another type casts to null and so counts as clearing the controller.
    if (c == _controller)
        return;
    // The old connections go first; otherwise the previous controller would still trigger push.
    QObject::disconnect(_candles);
    QObject::disconnect(_signals);
    _controller = c;
    if (c) {
        _candles = connect(c, &AiCreateOrderPageController::signalChartChanged, this, &AiSignalChartState::push);
        _signals = connect(c, &AiCreateOrderPageController::signalsChanged, this, &AiSignalChartState::push);
    }
    Q_EMIT controllerChanged();
    push();
}

void AiSignalChartState::configure(KChartWidget& chart)
{
    chart.setChartTranslations(klineChartTranslations());
    applyKlineDisplaySettings(chart, false);
    // The signal chart spans hours of one day: its axis, cross box and info window read hours and minutes.
    ChartStyle style = chart.chartStyle();
    // Changes a copy of the style read after the display settings were applied, so everything but
    // the date formats stays as they left it.
    style.dateFormats = {QStringLiteral("HH"), QStringLiteral(":"), QStringLiteral("nn")};
    chart.setChartStyle(style);
    chart.setMainStates({});
    chart.setSecondaryStates({});
    chart.setIsLine(false);
    chart.setKlineIntervalMs(5 * 60'000);
    chart.setIsAiSignal(true);
    chart.setSymbol(QString());
    chart.setBidAsk(std::nullopt, std::nullopt);
    chart.setCurrentOrders(std::vector<CurrentOrderEntity>{});
    chart.setPositions(std::vector<PositionEntity>{});
    chart.setPriceFormatter([](double v) { return QString::number(v, 'f', 2); });
    chart.setOnClickSingleKline([](QString) {});
    chart.setOnReachEdge([](bool) {});
}

void AiSignalChartState::attach(KChartWidget* chart)
{
    _chart = chart;
    if (!_chart)
        return;
    configure(*_chart);
    _chart->setChartColors(_colors);
    push();
}

void AiSignalChartState::applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background)
{
    _colors = klineChartColors(dark, rise, fall, background);
    if (_chart)
        _chart->setChartColors(_colors);
}

void AiSignalChartState::push()
{
    if (!_chart || !_controller)
        return;
    std::vector<HistoryOrderEntity> marks = _controller->signalMarks();
    // Counted before the move below, which gives the vector away.
    _markCount = int(marks.size());
    _chart->setHistoryOrders(std::move(marks));
    _chart->setDatas(_controller->signalKlines());
    Q_EMIT pushed();
}
