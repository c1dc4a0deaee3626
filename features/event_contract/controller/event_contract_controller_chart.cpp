// The chart's inputs from the page: the entry line of each open position of the shown symbol. The
// follow, its interval and the chart item are the page's EventContractChart.
#include "features/event_contract/controller/event_contract_controller.h"
#include "l10n/lt.h"

#include "candle_engine/entity/order_entity.h"
#include "features/event_contract/utils/event_contract_format.h"

#include <cmath>

namespace {

// Whole stakes print without decimals and others with two, so 50 gives "50 USDT" and 12.5 gives
// "12.50 USDT".
QString lineAmountText(double stake)
{
    // NaN, infinite and negative stakes get the placeholder; zero passes and reads "0 USDT".
    if (!std::isfinite(stake) || stake < 0)
        return QStringLiteral("-- USDT");
    const QString n = stake == std::trunc(stake) ? QString::number(stake, 'f', 0) : QString::number(stake, 'f', 2);
    return n + QStringLiteral(" USDT");
}

} // namespace

bool EventContractController::_eventContractPositionMatchesChart(const EventContractPosition& p, const QString& chartSymbol) const
{
    // Only the position's symbol is normalized here, so the caller must pass chartSymbol already
    // normalized.
    const QString key = normalizeApiSymbolKey(p.symbol);
    if (!key.isEmpty() && key == chartSymbol)
        return true;
    // When the symbols don't match, the position's id is compared as decimal text with the current
    // item's id. A null item or a blank id means no match.
    const auto* item = currentSymbolItem();
    const QString id = p.symbolId.value_or(QString()).trimmed();
    return item && !id.isEmpty() && id == QString::number(item->id);
}

std::vector<PositionEntity> EventContractController::eventContractKlinePositions() const
{
    std::vector<PositionEntity> out;
    const QString chartSymbol = normalizeApiSymbolKey(_apiSymbol);
    if (chartSymbol.isEmpty())
        return out;
    const double fallback = _snapshot.indexPrice;
    const QString label = Lt::of().event_contract_open_price_line_title();
    for (const auto& p : _open->rows()) {
        if (!_eventContractPositionMatchesChart(p, chartSymbol))
            continue;
        // A strike that is zero, negative or not finite falls back to the index price: strike 0
        // with index 64000.5 puts the line at 64000.5. With neither usable, the position gets no
        // line.
        double price = 0;
        if (p.strikePrice > 0 && std::isfinite(p.strikePrice))
            price = p.strikePrice;
        else if (fallback > 0 && std::isfinite(fallback))
            price = fallback;
        else
            continue;
        PositionEntity line;
        line.price = price;
        line.labelText = label;
        // The chart draws the price after the label, spaced.
        line.pnlText = eventContractFormatPriceTruncate(_pricePrecisionOf(p), price).remove(QLatin1Char(','));
        line.amountText = lineAmountText(p.stakeAmount);
        // pnlText carries the entry price here, not a profit, so the sign stays neutral.
        line.pnlSign = 0;
        line.direction = p.isHigher ? OrderDirection::buy : OrderDirection::sell;
        out.push_back(std::move(line));
    }
    return out;
}

// Must run once per controller: a second call would add every connection again and repeat each
// refresh.
void EventContractController::_followChartInputs()
{
    const auto lines = [this] { _chart->positionsChanged(); };
    connect(_open, &QAbstractItemModel::modelReset, this, lines);
    connect(_open, &QAbstractItemModel::rowsInserted, this, lines);
    connect(_open, &QAbstractItemModel::rowsRemoved, this, lines);
    // An empty roles list means in Qt that any role may have changed, so it still refreshes, as
    // does the countdown role together with another.
    connect(_open, &QAbstractItemModel::dataChanged, this, [lines](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
        // The countdown's tick moves no line.
        if (roles.size() == 1 && roles.first() == EventContractPositionModel::CountdownTextRole)
            return;
        lines();
    });
    // The snapshot's index price is the fallback for positions without a usable strike, so their
    // lines can move with each snapshot.
    connect(this, &EventContractController::snapshotChanged, this, [this] { _chart->positionsChanged(false); });
}
