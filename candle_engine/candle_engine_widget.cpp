/*
 * Draws a candle chart as a Qt Quick item and lets the user scroll, zoom and inspect it. Setters
 * store their value and ask for a repaint; a change of symbol or interval goes through build(),
 * which puts the view back to its start. Mouse and touch events go to the gesture object, which
 * calls back the on... handlers that move the scroll, scale and selection fields. Each paint
 * copies those fields into a new painter and keeps it, because taps and price lookups need the
 * geometry of the last paint. The painter in turn supplies the scroll limit and the candle for the
 * info panel.
 */
#include "candle_engine/candle_engine_widget.h"

#include "candle_engine/candle_engine_gesture.h"
#include "candle_engine/utils/date_format_util.h"
#include "platform/core/page_visibility.h"
#include "platform/core/property_update.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTouchEvent>
#include <cmath>

// Debug output is off by default, and qCDebug skips its arguments while it is off, so the full
// candle dump in build() costs nothing then.
Q_LOGGING_CATEGORY(lcKChart, "ravu.kchart", QtWarningMsg)

namespace {

// Thirty days in milliseconds. It serves as the mark of a monthly interval; the real month length
// comes from the calendar in remainingMs().
constexpr qint64 kMonthMs = 2592000000LL;

// Eases out: fast at first, then slowing to a stop. Half the time covers 1 - 0.5 * 0.5 = 0.75 of
// the way.
double decelerate(double t)
{
    return 1 - (1 - t) * (1 - t);
}

} // namespace

KChartWidget::KChartWidget(QQuickItem* parent) : ShownPaintedItem(parent), _gesture(std::make_unique<KChartGesture>(*this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    _priceFormatter = [](double v) { return QString::number(v, 'f', 2); };
    _numberFormatter = [](double v, int d) { return QString::number(v, 'f', d); };
    // Taken over here so that the first build() does not see the initial interval as a change.
    _lastIntervalMs = _klineIntervalMs;
    _countDown = Timer::periodic(1000, [this] { updateCountDown(); }, this);
    connect(PageVisibility::of(this), &PageVisibility::shownChanged, this, &KChartWidget::followScreen);
    connect(this, &QQuickItem::windowChanged, this, &KChartWidget::followScreen);
}

// Runs the one-second countdown only while the page is shown. An item without a window counts as
// running.
void KChartWidget::followScreen()
{
    const bool run = !window() || PageVisibility::of(this)->shown();
    // Already in the wanted state: restarting the timer would push back its next tick.
    if (run == _countDown.isActive())
        return;
    if (!run) {
        _countDown.cancel();
        return;
    }
    _countDown = Timer::periodic(1000, [this] { updateCountDown(); }, this);
    updateCountDown(); // the time went on while hidden
}

KChartWidget::~KChartWidget()
{
    // The item's own teardown leaves the window and tells it; this part is gone by then.
    disconnect(this, &QQuickItem::windowChanged, this, nullptr);
    disconnect(PageVisibility::of(this), &PageVisibility::shownChanged, this, nullptr);
}


void KChartWidget::build()
{
    qCDebug(lcKChart).noquote() << "build:_symbol:" + _lastSymbol.value_or(QStringLiteral("null")) + "  widget.symbol:"
            + _symbol + " datas:" + (_datas ? klineListToString(*_datas) : QStringLiteral("null"));
    // A new symbol is taken over only once there are candles to measure. Until then _lastSymbol
    // differs from _symbol, which is how infoWindow() knows to hide the panel of the old symbol.
    if (_symbol != _lastSymbol && _datas && !_datas->empty()) {
        reset();
        _showCross = false;
        _lastSymbol = _symbol;
    }
    if (_klineIntervalMs != _lastIntervalMs) {
        reset();
        _showCross = false;
        _lastIntervalMs = _klineIntervalMs;
    }
    tellDerived();
    repaint();
}

// These values depend on several other fields, so the last announced value of each is kept and
// compared here. Call it after changing anything they are computed from.
void KChartWidget::tellDerived()
{
    updateProperty(this, _toldCandleCount, candleCount(), &KChartWidget::candleCountChanged);
    updateProperty(this, _toldLowerPanesHeight, lowerPanesHeight(), &KChartWidget::lowerPanesHeightChanged);
}

// Puts scroll, zoom and selection back to the start. Without candles it leaves the view alone,
// since the start offset needs the last close.
void KChartWidget::reset()
{
    if (!_datas || _datas->empty())
        return;
    ChartTextStyle s = _style.mainStyle.textStyle;
    s.weight = 500;
    // Built only to measure the text, so its colour does not matter. A label 50 wide gives a start
    // offset of 300 - 50 - 30 = 220.
    const TextPainter label(_priceFormatter(_datas->back().close), s, Qt::black);
    _defaultScrollX = 300 - label.width - 30;
    _selectX = 0;
    _selectY = 0;
    _scaleX = 1;
    _scrollX = _defaultScrollX;
    _zoomedToLine = false;
}

void KChartWidget::setDatas(KLineListPtr datas)
{
    _datas = std::move(datas);
    build();
}

void KChartWidget::setChartStyle(const ChartStyle& style)
{
    _style = style;
    build();
}

void KChartWidget::setChartColors(const ChartColors& colors)
{
    _colors = colors;
    repaint();
}

void KChartWidget::setMainStates(std::vector<MainState> states)
{
    _mainStates = std::move(states);
    repaint();
}

void KChartWidget::setSecondaryStates(std::vector<SecondaryState> states)
{
    _secondaryStates = std::move(states);
    updateImplicitHeight();
    tellDerived();
    repaint();
}

void KChartWidget::setPriceFormatter(PriceFormatter f)
{
    // An empty function is ignored and the old formatter stays, because the callers invoke it
    // without a check.
    if (f)
        _priceFormatter = std::move(f);
    repaint();
}

void KChartWidget::setNumberFormatter(NumberFormatter f)
{
    if (f)
        _numberFormatter = std::move(f);
    repaint();
}

void KChartWidget::setChartTranslations(ChartTranslations t)
{
    _translations = std::move(t);
    repaint();
}

void KChartWidget::setBidAsk(std::optional<double> bid, std::optional<double> ask)
{
    _bid = bid;
    _ask = ask;
    repaint();
}

void KChartWidget::setCurrentOrders(std::optional<std::vector<CurrentOrderEntity>> orders)
{
    _currentOrders = std::move(orders);
    repaint();
}

void KChartWidget::setPositions(std::optional<std::vector<PositionEntity>> positions)
{
    _positions = std::move(positions);
    repaint();
}

void KChartWidget::setHistoryOrders(std::optional<std::vector<HistoryOrderEntity>> orders)
{
    _historyOrders = std::move(orders);
    repaint();
}

void KChartWidget::setKlineIntervalMs(std::optional<qint64> ms)
{
    if (_klineIntervalMs == ms)
        return;
    _klineIntervalMs = ms;
    Q_EMIT klineIntervalMsChanged();
    build();
}

void KChartWidget::setCandleType(CandleType type)
{
    if (updateProperty(this, _candleType, type, &KChartWidget::candleTypeChanged))
        repaint();
}

void KChartWidget::setSecondaryHeight(double h)
{
    if (_secondaryHeight == h)
        return;
    _secondaryHeight = h;
    updateImplicitHeight();
    Q_EMIT secondaryHeightChanged();
    tellDerived();
    repaint();
}

void KChartWidget::setIsLine(bool on)
{
    if (updateProperty(this, _isLine, on, &KChartWidget::isLineChanged))
        repaint();
}

void KChartWidget::setLineOnZoomOut(bool on)
{
    // No repaint here: the flag is read by the next zoom step, so the current drawing does not
    // change.
    updateProperty(this, _lineOnZoomOut, on, &KChartWidget::lineOnZoomOutChanged);
}

void KChartWidget::setSymbol(const QString& symbol)
{
    if (_symbol == symbol)
        return;
    _symbol = symbol;
    Q_EMIT symbolChanged();
    build();
}

void KChartWidget::setMainChartHeight(double h)
{
    // Zero or a negative height means "not set" and is stored as no value.
    if (!assignIfChanged(_mainChartHeight, h > 0 ? std::optional<double>(h) : std::nullopt))
        return;
    updateImplicitHeight();
    Q_EMIT mainChartHeightChanged();
}

void KChartWidget::setTotalHeight(double h)
{
    if (!assignIfChanged(_totalHeight, h > 0 ? std::optional<double>(h) : std::nullopt))
        return;
    updateImplicitHeight();
    Q_EMIT totalHeightChanged();
}

void KChartWidget::setShowInfoWindowAmount(bool on)
{
    if (updateProperty(this, _showInfoWindowAmount, on, &KChartWidget::showInfoWindowAmountChanged))
        repaint();
}

void KChartWidget::updateImplicitHeight()
{
    // The total height wins over the main height. With only a main height of 300 and lower panes
    // of 160 the item asks for 460; with neither, the implicit height is left as it is.
    if (_totalHeight)
        setImplicitHeight(*_totalHeight);
    else if (_mainChartHeight)
        setImplicitHeight(*_mainChartHeight + lowerPanesHeight());
}

// ---- gestures ------------------------------------------------------------------------------------

void KChartWidget::onTapUp(QPointF p)
{
    // Before the first paint there is no geometry to test the point against, so the tap is
    // dropped, as is one outside the main chart.
    if (!_painter || !_painter->isInMainRect(p))
        return;
    _isOnTap = true;
    // A tap at another x toggles the cross; one at the same x only moves the selected height.
    // Hiding the cross also drops the candle kept for the info panel.
    if (p.x() != _selectX) {
        _showCross = !_showCross;
        if (!_showCross)
            _info.reset();
    }
    _selectX = p.x();
    _selectY = p.y();
    priceCallback();
    repaint();
}

void KChartWidget::onHorizontalDragDown()
{
    _isOnTap = false;
    _fling.cancel();
    repaint();
}

void KChartWidget::onHorizontalDragUpdate(double dx)
{
    _showCross = false;
    // Finger pixels are divided by the zoom, so at scale 2 a 10 px move scrolls by 5. Offset 0 is
    // the newest end. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    if (!_isScaling && !_isLongPress)
        _scrollX = std::clamp(_scrollX + dx / _scaleX, 0.0, std::max(0.0, _maxScrollX));
    repaint();
}

// Also runs for a release without speed. The drag itself only clamps at the ends, so it is the
// first tick here that reports an edge the drag has reached.
void KChartWidget::onHorizontalDragEnd(double velocity)
{
    _fling.cancel();
    _flingFrom = _scrollX;
    _flingTo = _scrollX + velocity * kFlingRatio / _scaleX;
    _flingStart = Clock::instance().elapsedMs();
    _fling = Timer::periodic(16, [this] {
        // The position comes from elapsed time, not from counted ticks, so a late tick skips ahead
        // instead of slowing the fling. From 100 to 300, half the duration gives 250.
        const double t = std::min(1.0, double(Clock::instance().elapsedMs() - _flingStart) / kFlingDurationMs);
        _scrollX = _flingFrom + (_flingTo - _flingFrom) * decelerate(t);
        const bool atNewest = _scrollX <= 0;
        // When everything fits and the limit is 0, both edges are met at once and the newest one
        // is reported.
        if (atNewest || _scrollX >= _maxScrollX) {
            _scrollX = atNewest ? 0 : _maxScrollX;
            _fling.cancel();
            if (_onReachEdge)
                _onReachEdge(atNewest);
            Q_EMIT reachEdge(atNewest);
        } else if (t >= 1) {
            _fling.cancel();
        }
        repaint();
    }, this);
}

void KChartWidget::onLongPressStart(QPointF p)
{
    keepPointerWhileHeld(); // the 500 ms timer starts it, between two moves
    _isOnTap = false;
    // While this is set, drag and zoom updates leave the scroll and scale alone. The price is
    // first reported by a move or the release, not here.
    _isLongPress = true;
    _showCross = true;
    _selectX = p.x();
    _selectY = p.y();
    repaint();
}

void KChartWidget::onLongPressMove(QPointF p)
{
    _selectX = p.x();
    _selectY = p.y();
    priceCallback();
    repaint();
}

// The cross stays visible after the release, and the final price is reported once more.
void KChartWidget::onLongPressEnd()
{
    _isLongPress = false;
    priceCallback();
    repaint();
}

void KChartWidget::onScaleStart()
{
    _showCross = false;
    _isScaling = true;
    repaint();
}

void KChartWidget::onScaleUpdate(double scale)
{
    if (_isLongPress)
        return;
    // The ratio is relative to the start of the pinch, so it multiplies the scale stored at the
    // end of the previous one. A stored 2 and a ratio of 1.5 give 3; results are held between 0.1
    // and 5.
    _scaleX = std::clamp(_lastScale * scale, 0.1, 5.0);
    // With the option on, a stored 0.25 and a ratio of 0.5 give 0.125 and the candles become a
    // line. Back at 0.2 or more they return.
    _zoomedToLine = _lineOnZoomOut && _scaleX < 0.2;
    repaint();
}

void KChartWidget::onScaleEnd()
{
    _isScaling = false;
    // Without this the next pinch would start from the old scale and the chart would jump.
    _lastScale = _scaleX;
    repaint();
}

// Turns the selected height into a price on the axis of the last paint, so set _selectY before
// calling it.
void KChartWidget::priceCallback()
{
    if (!_painter)
        return;
    QString price = _priceFormatter(_painter->mainYAxisToPrice(_selectY));
    // Drops grouping commas, so a formatted "65,000.50" goes out as "65000.50".
    price.remove(QLatin1Char(','));
    if (_onClickSingleKline)
        _onClickSingleKline(price);
    Q_EMIT singleKlineClicked(price);
}

// ---- countdown -----------------------------------------------------------------------------------

std::optional<qint64> KChartWidget::remainingMs(qint64 now) const
{
    // There is nothing to count with fewer than two candles or without a positive interval.
    if (!_datas || _datas->size() < 2 || !_klineIntervalMs || *_klineIntervalMs <= 0)
        return std::nullopt;
    const qint64 span = *_klineIntervalMs;
    const qint64 start = _datas->back().time.value_or(0);
    if (span == kMonthMs) {
        // A monthly candle closes at the start of the next calendar month, whatever its length.
        QDateTime close = QDateTime::fromMSecsSinceEpoch(start, Qt::UTC).addMonths(1);
        // Steps on when the last candle is old: one that starts on 1 January, seen on 10 February,
        // closes on 1 March.
        while (close.toMSecsSinceEpoch() <= now)
            close = close.addMonths(1);
        return close.toMSecsSinceEpoch() - now;
    }
    // The remainder keeps the countdown going when the last candle is several intervals old: 130 s
    // into a 60 s interval leaves 50 s. Exactly on a boundary it gives the full interval, not 0.
    qint64 elapsed = (now - start) % span;
    // A start time ahead of the clock gives a negative remainder. Starting 10 s from now with a 60
    // s interval, -10 becomes 50, which leaves 10 s.
    if (elapsed < 0)
        elapsed += span;
    return span - elapsed;
}

void KChartWidget::updateCountDown()
{
    const std::optional<qint64> remaining = remainingMs(Clock::instance().nowMs());
    if (!remaining || !_style.mainStyle.showCountDown)
        return;
    const QString text = countDownFormatDuration(*remaining);
    updateProperty(this, _countDownText, text, &KChartWidget::countDownTextChanged);
    repaint();
}

// ---- painting ------------------------------------------------------------------------------------

void KChartWidget::paintChart(QPainter& painter, QSizeF size)
{
    ChartPainterInputs in;
    in.datas = _datas;
    in.scaleX = _scaleX;
    in.scrollX = _scrollX;
    in.selectX = _selectX;
    in.selectY = _selectY;
    in.showCross = _showCross;
    in.isLongPress = _isLongPress;
    in.isOnTap = _isOnTap;
    in.isLine = _isLine || _zoomedToLine;
    in.chartStyle = _style;
    in.chartColors = _colors;
    in.mainStates = _mainStates;
    in.secondaryStates = _secondaryStates;
    in.secondaryHeight = _secondaryHeight;
    in.candleType = _candleType;
    in.priceFormatter = _priceFormatter;
    in.numberFormatter = _numberFormatter;
    // The painter reports the selected candle through this during paint(), so the info panel must
    // be drawn after it to show the candle of the same frame.
    in.sink = [this](const std::optional<InfoWindowEntity>& e) { _info = e; };
    in.chartTranslations = _translations;
    in.showLastPrice = _style.mainStyle.showLastPrice;
    in.showCountDown = _style.mainStyle.showCountDown;
    in.countDownText = _countDownText;
    in.bidPrice = _bid;
    in.askPrice = _ask;
    in.currentOrders = _currentOrders;
    in.positions = _positions;
    in.historyOrders = _historyOrders;
    in.klineIntervalMs = _klineIntervalMs;
    in.isAiSignal = _isAiSignal;
    // Passed by address, so the same object serves each new painter.
    in.dateLabels = &_dateLabels;
    _painter = std::make_unique<ChartPainter>(std::move(in));
    painter.fillRect(QRectF(QPointF(0, 0), size), argb(_colors.backgroundColor));
    _painter->paint(painter, size);
    // Without candles the previous scroll limit stays.
    if (_painter->hasData())
        _maxScrollX = _painter->maxScrollX;
    QVariantMap drawn;
    for (const auto& [series, count] : _painter->drawnSeries())
        drawn.insert(series, count);
    // Compared first, so that repaints with the same series counts send no signal.
    if (drawn != _drawnSeries) {
        _drawnSeries = drawn;
        // A paint may run on the scene graph's thread; the signal goes out on the item's own.
        QMetaObject::invokeMethod(this, &KChartWidget::drawnSeriesChanged, Qt::QueuedConnection);
    }
    paintInfoWindow(painter, size);
}

std::optional<InfoWindowEntity> KChartWidget::infoWindow() const
{
    // The panel needs a visible cross, candle mode and a candle from the last paint, and the
    // candles must belong to the current symbol.
    if (!_showCross || _isLine || !_info || _lastSymbol.value_or(QString()) != _symbol)
        return std::nullopt;
    return _info;
}

QList<QPair<QString, QString>> KChartWidget::infoRows() const
{
    QList<QPair<QString, QString>> rows;
    const std::optional<InfoWindowEntity> info = infoWindow();
    if (!info)
        return rows;
    const KLineEntity& k = info->kLineEntity;
    // A candle without a time shows the current local time.
    const QDateTime t = k.time ? QDateTime::fromMSecsSinceEpoch(*k.time) : Clock::instance().now().toLocalTime();
    rows << qMakePair(_translations.date, dateFormat(t, _style.dateFormats));
    rows << qMakePair(_translations.open, _priceFormatter(k.open));
    rows << qMakePair(_translations.high, _priceFormatter(k.high));
    rows << qMakePair(_translations.low, _priceFormatter(k.low));
    rows << qMakePair(_translations.close, _priceFormatter(k.close));
    const double diff = k.close - k.open;
    // Only the plus is added here; the minus comes from the formatter. paintInfoWindow() picks the
    // colour by this first character. Open 100 and close 105 give "+5.00" and "+5.00%".
    rows << qMakePair(_translations.changeAmount, QString(diff > 0 ? QStringLiteral("+") : QString()) + _numberFormatter(diff, 2));
    const double ratio = diff / k.open * 100;
    // An open of 0 has no ratio; the formatter's text for it would be meaningless.
    const QString ratioText = std::isfinite(ratio)
        ? QString(ratio > 0 ? QStringLiteral("+") : QString()) + _numberFormatter(ratio, 2) + QLatin1Char('%')
        : QStringLiteral("-");
    rows << qMakePair(_translations.change, ratioText);
    if (_showInfoWindowAmount && k.amount)
        rows << qMakePair(_translations.amount, _numberFormatter(*k.amount, 2));
    return rows;
}

void KChartWidget::paintInfoWindow(QPainter& painter, QSizeF size)
{
    const std::optional<InfoWindowEntity> info = infoWindow();
    qCDebug(lcKChart) << "hasShowDetail:" << !info.has_value();
    if (!info)
        return;
    const QList<QPair<QString, QString>> rows = infoRows();
    const double width = size.width() / 2.4;
    // 6 px of padding above and below and 18 px a row: seven rows make 138, eight with the amount
    // 156.
    const double height = 6 * 2 + 18 * double(rows.size());
    const double left = info->isLeft ? 6 : size.width() - width - 6;
    const QRectF box(left, 25, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // soft shadow: black at 10 %, 3 down
    for (int i = 5; i >= 1; --i) {
        // Five stacked layers of alpha int(5.1) = 5, each smaller than the one before, so the
        // shadow is darkest next to the box and fades outwards.
        QColor shadow(0, 0, 0, int(255 * 0.1 / 5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, 3).adjusted(-i, -i, i, i), 5 + i, 5 + i);
    }
    painter.setBrush(argb(_colors.infoBoxColor));
    painter.drawRoundedRect(box, 5, 5);
    ChartTextStyle style = _style.mainStyle.textStyle;
    style.fontSize = 10;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double y = box.top() + 6 + 18 * double(i);
        const TextPainter label(rows[i].first, style, argb(_colors.infoLabelColor));
        const QString& value = rows[i].second;
        const quint32 valueColor = value.startsWith(QLatin1Char('+')) ? _colors.infoRiseColor
            : value.startsWith(QLatin1Char('-'))                       ? _colors.infoFallColor
                                                                       : _colors.infoValueColor;
        const TextPainter v(value, style, argb(valueColor));
        // Centres the text in its 18 px row: a text 12 high starts 3 below the top of the row.
        label.paint(painter, QPointF(box.left() + 6, y + (18 - label.height) / 2));
        v.paint(painter, QPointF(box.right() - 6 - v.width, y + (18 - v.height) / 2));
    }
    painter.restore();
}

void KChartWidget::paint(QPainter* painter)
{
    paintChart(*painter, size());
}

// Paints straight into an image without needing a window. It uses the normal paint path, so it
// also replaces the kept painter and the scroll limit with those for this size.
QImage KChartWidget::renderToImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintChart(p, QSizeF(size));
    return image;
}

void KChartWidget::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ShownPaintedItem::geometryChange(newGeometry, oldGeometry);
    update();
}

// ---- input ---------------------------------------------------------------------------------------

void KChartWidget::mousePressEvent(QMouseEvent* event)
{
    _gesture->pointerDown(event->position());
    // Called after the gesture has handled the event, because it reads the state the gesture has
    // just moved to. The other input handlers keep the same order.
    keepPointerWhileHeld();
    event->accept();
}

void KChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    _gesture->pointerMove(event->position());
    keepPointerWhileHeld();
    event->accept();
}

void KChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    _gesture->pointerUp(event->position());
    keepPointerWhileHeld();
    event->accept();
}

void KChartWidget::mouseUngrabEvent()
{
    // A scrolling page took over a press the chart had not made its own yet.
    _gesture->pointerCancel();
    keepPointerWhileHeld();
}

void KChartWidget::touchUngrabEvent()
{
    // The pinch ends first, so that its zoom is stored. The recogniser must then be emptied, or a
    // lost finger would count with the next single touch as a pinch.
    if (_gesture->isPinching())
        _gesture->pinchEnd();
    _gesture->scaleRecognizer().reset();
    _gesture->pointerCancel();
    keepPointerWhileHeld();
}

void KChartWidget::keepPointerWhileHeld()
{
    // Once a drag, long press or pinch is recognised, moving up or down moves the cross or the chart,
    // not the page around it; until then the page may still take the press.
    const bool hold = _gesture->holdsPointer();
    setKeepMouseGrab(hold);
    setKeepTouchGrab(hold);
}

void KChartWidget::touchEvent(QTouchEvent* event)
{
    const auto& points = event->points();
    MyScaleGestureRecognizer& scale = _gesture->scaleRecognizer();
    // The finger positions are updated before any decision, since both claims() and span() read
    // them.
    for (const QEventPoint& point : points) {
        if (point.state() == QEventPoint::Released)
            scale.stopTrackingPointer(point.id());
        else
            scale.trackPointer(point.id(), point.position());
    }
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel)
        scale.reset();
    // With two fingers down the first event starts the pinch and later ones update it. The return
    // keeps these events from the single-finger handling below.
    if (scale.claims()) {
        if (!_gesture->isPinching())
            _gesture->pinchStart(scale.span());
        else
            _gesture->pinchUpdate(scale.span());
        keepPointerWhileHeld();
        event->accept();
        return;
    }
    // One finger of a pinch has lifted. Returning here keeps the remaining finger from being
    // handled as a drag or a tap in this event.
    if (_gesture->isPinching()) {
        _gesture->pinchEnd();
        keepPointerWhileHeld();
        event->accept();
        return;
    }
    if (points.isEmpty())
        return;
    const QPointF p = points.first().position();
    switch (event->type()) {
    case QEvent::TouchBegin:
        _gesture->pointerDown(p);
        break;
    case QEvent::TouchUpdate:
        _gesture->pointerMove(p);
        break;
    case QEvent::TouchEnd:
        _gesture->pointerUp(p);
        break;
    case QEvent::TouchCancel:
        _gesture->pointerCancel();
        break;
    default:
        break;
    }
    keepPointerWhileHeld();
    event->accept();
}

void KChartWidget::wheelEvent(QWheelEvent* event)
{
    // A desktop stand-in for the pinch: each notch zooms by 10 %.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    // Each wheel event runs a whole pinch. The end call stores the scale, so the next event zooms
    // on from there.
    onScaleStart();
    onScaleUpdate(std::pow(1.1, steps));
    onScaleEnd();
    event->accept();
}
