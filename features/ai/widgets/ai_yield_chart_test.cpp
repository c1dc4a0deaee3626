// The 30-day yield chart's percent levels and date ticks.
#include "features/ai/widgets/ai_yield_chart.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace ai_yield;

namespace {

// Runs the series through the chart's own steps, calcYieldYRange, then levels, then percent, so
// each expectation reads as the axis labels from the bottom up. Leaving out b and c passes empty
// lists, which must not disturb the range of a.
QStringList labels(const QList<double>& a, const QList<double>& b = {}, const QList<double>& c = {})
{
    QStringList out;
    for (double v : levels(calcYieldYRange(a, b, c)))
        out.append(percent(v));
    return out;
}

} // namespace

TEST(AiYieldChart, TheRangeSpansFourStepsWithZeroAsALevelWhenTheValuesStraddleIt)
{
    struct Case
    {
        QList<double> values;
        QStringList levels;
    };
    // In the first case the span of 0.08 splits into four steps of 0.02, so zero lands on a level.
    // Equal values have no span of their own and get one percent either way: 0.1 gives 9% to 11%.
    // With -0.09 and 0.01 the step is 0.03, so the top level rises to 3%, above the highest value.
    const QList<Case> cases{
        {{-0.02, 0.01, 0.06}, {"-2.00%", "0.00%", "2.00%", "4.00%", "6.00%"}},
        {{0.01, 0.03, 0.05}, {"1.00%", "2.00%", "3.00%", "4.00%", "5.00%"}},
        {{0, 0, 0}, {"-1.00%", "-0.50%", "0.00%", "0.50%", "1.00%"}},
        {{0.1, 0.1}, {"9.00%", "9.50%", "10.00%", "10.50%", "11.00%"}},
        // Mostly below zero: three steps down, one up.
        {{-0.09, 0.01}, {"-9.00%", "-6.00%", "-3.00%", "0.00%", "3.00%"}},
        {{-0.05, -0.01}, {"-5.00%", "-4.00%", "-3.00%", "-2.00%", "-1.00%"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labels(c.values), c.levels) << c.levels.join(' ').toStdString();
    // The three series are read together.
    EXPECT_EQ(labels({0.06}, {-0.02}, {0.0}), (QStringList{"-2.00%", "0.00%", "2.00%", "4.00%", "6.00%"}));
}

TEST(AiYieldChart, SevenDateTicksSpreadOverTheDays)
{
    struct Case
    {
        int last;
        QList<int> ticks;
    };
    // The ticks are sixths of the last index, rounded with halves going up: for 29, three sixths
    // is 14.5 and gives 15. With fewer than seven days each index appears once, and -1 still
    // yields the single tick 0.
    const QList<Case> cases{
        {29, {0, 5, 10, 15, 19, 24, 29}},
        {7, {0, 1, 2, 4, 5, 6, 7}},
        {4, {0, 1, 2, 3, 4}},
        {0, {0}},
        {-1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bottomTickIndexes(c.last), c.ticks) << c.last;
}

TEST(AiYieldChart, TheLayoutDrawsTheShortestListAndWritesDatesInEnglish)
{
    AiYieldChartLayout layout;
    QVariantList days, a, b, c;
    // Noon local time leaves room for a clock change: adding whole 24-hour days may shift the hour
    // by one, but the calendar date stays as expected.
    const qint64 first = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch();
    for (int i = 0; i < 30; ++i) {
        days.append(first + i * 86'400'000LL);
        a.append(0.001 * i);
        b.append(-0.0005 * i);
        // This series ends two days early, so the drawn count must be 28 and the last tick index
        // 27, which is Mar 28.
        if (i < 28)
            c.append(0.0);
    }
    layout.setDays(days);
    layout.setSeries0(a);
    layout.setSeries1(b);
    layout.setSeries2(c);
    EXPECT_EQ(layout.count(), 28);
    ASSERT_EQ(layout.tickRows().size(), 7);
    EXPECT_EQ(layout.tickRows().first().toMap().value("label").toString(), "Mar 1");
    EXPECT_EQ(layout.tickRows().last().toMap().value("index").toInt(), 27);
    EXPECT_EQ(layout.tickRows().last().toMap().value("label").toString(), "Mar 28");
    EXPECT_EQ(layout.tooltipDate(2), "2026/03/03");
    EXPECT_EQ(layout.tooltipDate(28), "") << "past the drawn days";
    EXPECT_EQ(layout.percentText(layout.value(0, 3)), "0.30%");
    // The drawn range must reach strictly past the outermost levels at both ends.
    EXPECT_LT(layout.low(), layout.levelRows().first().toMap().value("value").toDouble());
    EXPECT_GT(layout.high(), layout.levelRows().last().toMap().value("value").toDouble());

    // One empty series is the shortest list, so nothing is drawn although the other two still hold
    // 30 values.
    layout.setSeries2({});
    EXPECT_EQ(layout.count(), 0);
    EXPECT_TRUE(layout.tickRows().isEmpty());
}
