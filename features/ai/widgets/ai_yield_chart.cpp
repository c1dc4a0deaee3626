#include "features/ai/widgets/ai_yield_chart.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ai_yield {

Range calcYieldYRange(const QList<double>& a, const QList<double>& b, const QList<double>& c)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const QList<double>* s : {&a, &b, &c})
        for (double v : *s) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0;
    Range r;
    if (low == high) {
        const double step = low == 0 ? 0.01 : std::fabs(low) * 0.1;
        r.interval = step / 2 == 0 ? 0.01 : step / 2;
        r.min = low - step;
        r.max = low + step;
        return r;
    }
    if (low < 0 && high > 0) {
        // Zero as a level: i steps below it, 4 - i above, the smallest step that holds both ends.
        double step = std::numeric_limits<double>::infinity();
        int below = 1;
        for (int i = 1; i <= 3; ++i) {
            const double candidate = std::max(std::fabs(low) / i, high / (4 - i));
            if (candidate < step) {
                step = candidate;
                below = i;
            }
        }
        if (!std::isfinite(step) || !(step > 0))
            step = 0.01;
        r.interval = step;
        r.min = -step * below;
        r.max = step * (4 - below);
        return r;
    }
    double e = std::fabs((high - low) / 4);
    if (e == 0)
        e = 0.01;
    r.min = std::floor(low / e) * e;
    r.max = std::ceil(high / e) * e;
    r.interval = std::fabs((r.max - r.min) / 4);
    if (r.interval == 0)
        r.interval = e;
    return r;
}

QList<double> levels(const Range& r)
{
    QList<double> out;
    for (int k = 0; k <= 4; ++k)
        out.append(r.min + r.interval * k);
    return out;
}

QList<int> bottomTickIndexes(int last)
{
    if (last <= 0)
        return {0};
    const int t = std::min(last + 1, 7);
    QList<int> taken;
    for (int i = 0; i < t; ++i) {
        int position = std::clamp(int(std::round(double(last) * i / (t - 1))), 0, last);
        if (taken.contains(position)) {
            int free = -1;
            for (int d = 1; d <= last && free < 0; ++d) {
                if (position + d <= last && !taken.contains(position + d))
                    free = position + d;
                else if (position - d >= 0 && !taken.contains(position - d))
                    free = position - d;
            }
            if (free < 0)
                break;
            position = free;
        }
        taken.append(position);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

QString percent(double fraction)
{
    const double v = fraction * 100;
    // A level that is zero up to the floating-point steps reads "0.00%", never "-0.00%".
    return QString::number(std::fabs(v) < 0.005 ? 0.0 : v, 'f', 2) + QLatin1Char('%');
}

QString tickDate(qint64 ms)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QDateTime::fromMSecsSinceEpoch(ms), QStringLiteral("MMM d"));
}

} // namespace ai_yield

void AiYieldChartLayout::setDays(const QVariantList& v)
{
    _days = v;
    rebuild();
}

void AiYieldChartLayout::setSeries(int i, const QVariantList& v)
{
    _s[i] = v;
    rebuild();
}

double AiYieldChartLayout::value(int series, int index) const
{
    if (series < 0 || series > 2 || index < 0 || index >= _count)
        return 0;
    return _s[series].at(index).toDouble();
}

QString AiYieldChartLayout::tooltipDate(int index) const
{
    if (index < 0 || index >= _count)
        return QString();
    return QDateTime::fromMSecsSinceEpoch(_days.at(index).toLongLong()).toString(QStringLiteral("yyyy/MM/dd"));
}

void AiYieldChartLayout::rebuild()
{
    _count = int(std::min({_days.size(), _s[0].size(), _s[1].size(), _s[2].size()}));
    QList<double> values[3];
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < _count; ++i)
            values[k].append(_s[k].at(i).toDouble());
    const ai_yield::Range r = ai_yield::calcYieldYRange(values[0], values[1], values[2]);
    const double margin = r.interval == 0 ? 0.000001 : std::fabs(r.interval) * 0.001;
    _low = r.min - margin;
    _high = r.max + margin;
    _levels.clear();
    for (double level : ai_yield::levels(r))
        _levels.append(QVariantMap{{QStringLiteral("value"), level}, {QStringLiteral("label"), ai_yield::percent(level)}});
    _ticks.clear();
    if (_count > 0)
        for (int i : ai_yield::bottomTickIndexes(_count - 1))
            _ticks.append(QVariantMap{{QStringLiteral("index"), i}, {QStringLiteral("label"), ai_yield::tickDate(_days.at(i).toLongLong())}});
    Q_EMIT changed();
}
