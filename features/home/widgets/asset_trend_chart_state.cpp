/*
 * Turns a balance history and a live total into the values a QML chart binds to. Data comes in
 * through reload or setHistory, is sorted once, and recompute then cuts the chosen period off its
 * end and derives extremes, axis range and change text before it emits changed. The placement,
 * label and read-out methods work on demand from that state. They rely on _window being the tail
 * of _sorted, so the two must be updated together.
 */
#include "features/home/widgets/asset_trend_chart_state.h"

#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"

#include <algorithm>
#include <cmath>

namespace asset_trend {

// Works on its own by-value copy, so the caller's list keeps its order. The rest of the code takes
// the last entry as the latest snapshot.
QList<BalanceFundBalanceTotalHistoryItem> getSortedData(QList<BalanceFundBalanceTotalHistoryItem> history)
{
    std::stable_sort(history.begin(), history.end(), [](const auto& a, const auto& b) {
        return a.id.value_or(0) < b.id.value_or(0);
    });
    return history;
}

QList<double> getChartData(const QList<BalanceFundBalanceTotalHistoryItem>& sorted, int days)
{
    // With 45 entries and 30 days the copy starts at index 15. A shorter history, or days of 0 or
    // less, gives the whole list.
    const qsizetype from = days > 0 && sorted.size() > days ? sorted.size() - days : 0;
    QList<double> out;
    for (qsizetype i = from; i < sorted.size(); ++i)
        out.append(sorted.at(i).usdtAmount.value_or(0));
    return out;
}

QList<int> labelIndexes(int n)
{
    QList<int> out;
    // One or two points have no inner point to label, as the first and last never carry one.
    if (n <= 2)
        return out;
    if (n < 8) {
        for (int i = 1; i <= n - 2; ++i)
            out.append(i);
        return out;
    }
    // Five labels spread evenly from index 1 to n - 2. For n = 30, q is 6.75 and the indexes are
    // 1, 8, 15, 21 and 28, where 14.5 rounds up to 15.
    const double q = (n - 3) / 4.0;
    // std::round takes halves away from zero.
    out << 1 << int(std::round(q + 1)) << int(std::round(2 * q + 1)) << int(std::round(3 * q + 1)) << n - 2;
    return out;
}

Change change(const QString& totalUsdtAmount, const QList<BalanceFundBalanceTotalHistoryItem>& sorted, const QString& fiatCode)
{
    bool ok = false;
    const double total = totalUsdtAmount.trimmed().toDouble(&ok);
    const double last = sorted.isEmpty() ? 0 : sorted.last().usdtAmount.value_or(0);
    // A last snapshot of 0 also stands for a missing amount or an empty history, and would be a
    // division by zero below. An empty, unparsable or infinite total ends here too.
    if (totalUsdtAmount.trimmed().isEmpty() || !ok || !std::isfinite(total) || last == 0)
        return Change{QStringLiteral("-- %1(--)").arg(fiatCode), false, true};
    const double diff = total - last;
    // A negative number brings its own minus sign, so just the plus is added. A total of 990
    // against 1000 gives "-10.00 USD(-1.00%)".
    const QString sign = diff >= 0 ? QStringLiteral("+") : QString();
    const QString text = QStringLiteral("%1%2 %3(%1%4%)")
                             .arg(sign, QString::number(diff, 'f', 2), fiatCode, QString::number(diff / last * 100, 'f', 2));
    return Change{text, true, last <= total};
}

QString axisLabel(const std::optional<QString>& statsDate, const QDate& today)
{
    if (!statsDate)
        return {};
    if (!statsDate->contains(QLatin1Char('-')))
        return today.toString(QStringLiteral("MM-dd"));
    // The first ten characters are the date part, so "2024-03-05 10:00:00" is read as 2024-03-05
    // and shown as "03-05".
    const QDate d = QDate::fromString(statsDate->left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("MM-dd")) : QString();
}

QString readout(const std::optional<QString>& statsDate, double value)
{
    QString date;
    if (statsDate) {
        const QDate d = QDate::fromString(statsDate->left(10), Qt::ISODate);
        date = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : *statsDate;
    }
    return date + QLatin1Char('\n') + QLatin1Char('$') + QString::number(value, 'f', 2);
}

} // namespace asset_trend

AssetTrendChartState::AssetTrendChartState(QObject* parent) : QObject(parent) {}

QObject* AssetTrendChartState::home() const
{
    return _home.data();
}

void AssetTrendChartState::setHome(QObject* home)
{
    // An object of another type casts to null and so clears the controller like a null argument.
    auto* h = qobject_cast<HomeController*>(home);
    if (h == _home)
        return;
    // Without this the previous controller would go on triggering reloads here.
    if (_home)
        disconnect(_home, nullptr, this, nullptr);
    _home = h;
    if (_home) {
        // The unique connection below keeps a later change of controller from connecting the
        // assets signal a second time, which would run reload twice per change.
        connect(_home, &HomeController::balanceHistoryChanged, this, &AssetTrendChartState::reload);
        // The change compares the assets controller's live total (pushes and pulls included).
        if (AssetController* asset = AssetController::find())
            connect(asset, &AssetController::totalAssetsBalanceChanged, this, &AssetTrendChartState::reload,
                    Qt::UniqueConnection);
    }
    reload();
    Q_EMIT homeChanged();
}

// The code is a label in the change text and no amount is converted. It still needs recompute,
// because changeText is notified by changed and not by fiatCodeChanged.
void AssetTrendChartState::setFiatCode(const QString& code)
{
    if (code == _fiatCode)
        return;
    _fiatCode = code;
    recompute();
    Q_EMIT fiatCodeChanged();
}

void AssetTrendChartState::reload()
{
    if (_home) {
        const AssetController* asset = AssetController::find();
        // Without an assets controller or a balance the total stays empty, which change shows as
        // unknown.
        const std::optional<TotalAssetsBalance> balance = asset ? asset->totalAssetsBalance() : std::nullopt;
        setHistory(_home->balanceHistory(), balance ? balance->totalUsdtAmount.value_or(QString()) : QString());
    }
    else
        setHistory({}, QString());
}

void AssetTrendChartState::setHistory(const QList<BalanceFundBalanceTotalHistoryItem>& history, const QString& totalUsdtAmount)
{
    _sorted = asset_trend::getSortedData(history);
    _total = totalUsdtAmount;
    // Done before recompute, whose changed signal also announces expanded. An emptied chart
    // therefore never stays open.
    if (_sorted.isEmpty())
        _expanded = false;
    recompute();
}

void AssetTrendChartState::recompute()
{
    _window = asset_trend::getChartData(_sorted, _selectedDays);
    // Reset first, so an empty window leaves both indexes at -1 and the axis range at zero, which
    // labelPlacement reports as not shown.
    _highIndex = _lowIndex = -1;
    _high = _low = 0;
    if (!_window.isEmpty()) {
        _high = *std::max_element(_window.begin(), _window.end());
        _low = *std::min_element(_window.begin(), _window.end());
        // indexOf finds the first match, so of several equal extremes the earliest point gets the
        // label.
        _highIndex = int(_window.indexOf(_high));
        _lowIndex = int(_window.indexOf(_low));
    }
    // Leaves room around the curve: a low of 100 and a high of 200 give an axis from 95 to 210.
    _minY = _low * 0.95;
    _maxY = _high * 1.05;
    _change = asset_trend::change(_total, _sorted, _fiatCode);
    Q_EMIT changed();
}

QVariantList AssetTrendChartState::points() const
{
    QVariantList out;
    for (double v : _window)
        out.append(v);
    return out;
}

QString AssetTrendChartState::highText() const
{
    return _window.isEmpty() ? QString() : QLatin1Char('$') + QString::number(_high, 'f', 2);
}

QString AssetTrendChartState::lowText() const
{
    return _window.isEmpty() ? QString() : QLatin1Char('$') + QString::number(_low, 'f', 2);
}

bool AssetTrendChartState::flat() const
{
    return std::abs(_high - _low) < 0.01;
}

QVariantMap AssetTrendChartState::labelPlacement(double w, double unitH) const
{
    const double range = _maxY - _minY;
    // A range of zero, as when every amount is 0, would divide by zero in the y positions.
    if (_window.isEmpty() || !(range > 0))
        return {{"shown", false}};
    const double cMax = xOf(_highIndex, w), cMin = xOf(_lowIndex, w);
    // The plot is 200 design units high with 8 kept free at top and bottom, so values map onto the
    // 184 between. The axis maximum lands at 8 units, and smaller values lie further down.
    const double yMax = (_maxY - _high) / range * (200 * unitH - 16 * unitH) + 8 * unitH;
    const double yMin = (_maxY - _low) / range * (200 * unitH - 16 * unitH) + 8 * unitH;
    const double wH = highText().size() * 6.0, wL = lowText().size() * 6.0;
    // The left edge wins when a label is wider than the plot.
    const auto clamp = [w](double x, double width) { return std::max(0.0, std::min(w - width, x)); };
    const double hy = std::max(8.0, yMax - 18 * unitH);
    if (flat())
        return {{"shown", true}, {"flat", true}, {"hx", clamp((cMax + cMin) / 2 - wH / 2, wH)}, {"hy", hy}};
    double hx = cMax - wH / 2, lx = cMin - wL / 2;
    // Two labels of 8 characters are 48 wide each, so points less than 58 apart count as
    // overlapping. The half of the plot holding the high point then decides which label goes left
    // and which goes right, each 5 from its point.
    if ((wH + wL) / 2 + 10 > std::abs(cMax - cMin)) {
        const bool highLeft = cMax < w / 2;
        hx = highLeft ? cMax - wH - 5 : cMax + 5;
        lx = highLeft ? cMin + 5 : cMin - wL - 5;
    }
    return {{"shown", true}, {"flat", false}, {"hx", clamp(hx, wH)}, {"hy", hy},
            {"lx", clamp(lx, wL)}, {"ly", std::max(8.0, yMin - 25)}};
}

QVariantList AssetTrendChartState::axisLabels() const
{
    QVariantList out;
    // Label indexes count within the window, while the dates are in the full list. This offset
    // leads from one to the other.
    const qsizetype from = _sorted.size() - _window.size();
    const QDate today = QDate::currentDate();
    for (int i : asset_trend::labelIndexes(int(_window.size()))) {
        const QString text = asset_trend::axisLabel(_sorted.at(from + i).statsDate, today);
        if (!text.isEmpty())
            out.append(QVariantMap{{"index", i}, {"text", text}});
    }
    return out;
}

void AssetTrendChartState::toggle()
{
    if (_sorted.isEmpty())
        return;
    _expanded = !_expanded;
    Q_EMIT changed();
}

void AssetTrendChartState::_onDaysChanged(int days)
{
    // Any other period is ignored, and the current selection stays.
    if (days != 7 && days != 30 && days != 180 && days != 360)
        return;
    _selectedDays = days;
    // Redraws at once from the history already held. The controller's answer comes later through
    // balanceHistoryChanged and reload.
    recompute();
    if (_home)
        _home->loadBalanceHistory(days);
}

QString AssetTrendChartState::readoutAt(int index) const
{
    if (index < 0 || index >= _window.size())
        return {};
    const qsizetype from = _sorted.size() - _window.size();
    return asset_trend::readout(_sorted.at(from + index).statsDate, _window.at(index));
}

double AssetTrendChartState::xOf(int index, double width) const
{
    const int n = int(_window.size());
    if (n <= 0 || width <= 0)
        return 0;
    // The 8 of edge padding in index steps. For 30 points on a width of 300 a step is 10 and the
    // padding 0.8, so the span is 30.6 and the first point sits at about 7.8. A single point lands
    // in the middle.
    const double pad = 8.0 / (width / n);
    const double span = (n - 1) + 2 * pad;
    return span > 0 ? (index + pad) / span * width : width / 2;
}

int AssetTrendChartState::pointNear(double x, double width) const
{
    const int n = int(_window.size());
    if (n <= 0 || width <= 0)
        return -1;
    // Within 10 units of the x axis.
    const double pad = 8.0 / (width / n);
    const double span = (n - 1) + 2 * pad;
    int best = -1;
    // The reach is ten index steps turned into a distance, about 98 for 30 points on a width of
    // 300. The comparison is strict, so of two equally near points the lower index wins.
    double bestDistance = span > 0 ? 10.0 / span * width + 1e-9 : width;
    for (int i = 0; i < _window.size(); ++i) {
        const double d = std::abs(xOf(i, width) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}
