// The member distribution tab's figures: shares and slices, each kind's change against yesterday
// (other users against yesterday's other users), level bars, stage rows and the funnel's geometry.
#include "features/my_team/widget/my_team_member.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace team_member_chart;

namespace {
MyTeamUserMemberInfoData info(qint64 total, qint64 direct, qint64 indirect, qint64 lastTotal = 0, qint64 lastDirect = 0, qint64 lastIndirect = 0)
{
    MyTeamUserMemberInfoData d;
    d.totalNum = total;
    d.directNum = direct;
    d.inDirectNum = indirect;
    d.lastTotalNum = lastTotal;
    d.lastDirectNum = lastDirect;
    d.lastInDirectNum = lastIndirect;
    return d;
}
} // namespace

TEST(TeamMemberChart, PercentsAndShares)
{
    struct Case
    {
        qint64 today, yesterday;
        double percent;
        const char* text;
    };
    for (const Case& c : QList<Case>{{10, 8, 20.0, "20.0"}, {8, 10, -25.0, "-25.0"}, {0, 2, 0, "0.0"}, {3, 3, 0, "0.0"}, {3, 2, 33.33, "33.33"}}) {
        EXPECT_EQ(getRecommendPercent(c.today, c.yesterday), c.percent) << c.today << "/" << c.yesterday;
        EXPECT_EQ(shortPercent(c.percent), c.text);
    }
    EXPECT_EQ(twoDecimal(2.0 / 3), 0.67);
    EXPECT_EQ(twoDecimal(0.004), 0);
    EXPECT_EQ(makeProgress(5, 0), 0) << "no division by zero";

    const Split s = split(info(10, 3, 5));
    EXPECT_EQ(s.other, 2);
    EXPECT_EQ(s.directShare, 0.3);
    EXPECT_EQ(s.indirectShare, 0.5);
    EXPECT_EQ(s.otherShare, 0.2);
    ASSERT_EQ(s.slices.size(), 3);
    EXPECT_EQ(s.slices[0].value, 30);
    EXPECT_EQ(s.slices[0].color.rgba(), 0xFF00BDDEu);
    EXPECT_EQ(s.slices[1].value, 50);
    EXPECT_EQ(s.slices[2].value, 20);
    EXPECT_EQ(s.slices[2].color.rgba(), 0xFFFECA39u);
    EXPECT_FALSE(s.noData);

    for (const std::optional<MyTeamUserMemberInfoData>& empty : {std::optional<MyTeamUserMemberInfoData>(), std::optional(info(0, 0, 0))}) {
        const Split e = split(empty);
        EXPECT_TRUE(e.noData);
        ASSERT_EQ(e.slices.size(), 1);
        EXPECT_EQ(e.slices[0].color.rgba(), 0xFF808080u);
    }
    const Split others = split(info(4, 0, 0));
    EXPECT_FALSE(others.noData);
    EXPECT_EQ(others.slices[2].value, 100) << "all other users: one yellow slice";
    EXPECT_EQ(others.slices[0].value, 0);
}

TEST(TeamMemberChart, EachKindChangesAgainstItsOwnYesterday)
{
    // Today 100 members: 30 direct, 50 indirect, 20 other; yesterday 90: 28, 47, so 15 other.
    const QList<LegendRow> rows = legendRows(info(100, 30, 50, 90, 28, 47));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].change, 2);
    EXPECT_EQ(rows[1].change, 3);
    EXPECT_EQ(rows[2].count, 20);
    EXPECT_EQ(rows[2].change, 5) << "other users, not the whole team's change of 10";
    EXPECT_EQ(rows[2].changePercent, 25.0);
    EXPECT_EQ(rows[2].labelKey, "my_team_other_user");

    const QList<LegendRow> flat = legendRows(info(5, 3, 0, 5, 3, 0));
    EXPECT_EQ(flat[0].change, 0);
    EXPECT_EQ(flat[0].changePercent, 0);
    const QList<LegendRow> none = legendRows(std::nullopt);
    EXPECT_EQ(none[2].change, 0);
}

TEST(TeamMemberChart, LevelBarsStagesAndFunnel)
{
    MyTeamUserMemberInfoData d = info(20, 0, 0);
    d.vip0Num = 7;
    d.vip3Num = 2;
    d.openAiNum = 10;
    d.duringAiNum = 3;
    const QList<LevelBar> bars = levelBars(d);
    ASSERT_EQ(bars.size(), 7);
    EXPECT_EQ(bars[0].label, "VIP0");
    EXPECT_EQ(bars[0].fraction, 0.35);
    EXPECT_EQ(bars[0].color.rgba(), 0x66FECA39u);
    EXPECT_EQ(bars[3].fraction, 0.1);
    EXPECT_EQ(bars[6].color.rgba(), 0x668CA1FFu);

    const QList<StageRow> stages = stageRows(d);
    ASSERT_EQ(stages.size(), 4);
    EXPECT_EQ(stages[0].fraction, 1.0);
    EXPECT_EQ(stages[1].fraction, 0.5);
    EXPECT_EQ(stages[3].fraction, 0.15);
    EXPECT_EQ(stageRows(std::nullopt)[0].fraction, 1.0) << "registered is always 100%";

    EXPECT_EQ(sliceRadius(1, 1), 50);
    EXPECT_EQ(sliceRadius(0, 1), 40);
    EXPECT_EQ(sliceRadius(0, -1), 40);

    const QList<QPointF> outline = funnelOutline(150, 150);
    EXPECT_EQ(outline, (QList<QPointF>{{2, 0}, {0, 2}, {73, 150}, {77, 150}, {150, 2}, {148, 0}}));
    const QList<QLineF> lines = funnelDividers(150, 150);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QLineF(18.75 - 10, 37.5, 150 - 18.75 + 10, 37.5));
    EXPECT_EQ(lines[1].y1(), 75);
    EXPECT_EQ(lines[2].x1(), 56.25 - 10);
}

TEST(TeamMemberChart, EachValueTellsOfItsOwnChangeOnlyWhenItMoved)
{
    MyTeamMemberState s;
    QSignalSpy view(&s, &MyTeamMemberState::viewChanged), highlighted(&s, &MyTeamMemberState::highlightedChanged),
        loaded(&s, &MyTeamMemberState::loadedChanged);

    s.setInfo(info(100, 30, 50, 90, 28, 47));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(view.count(), 1);
    EXPECT_EQ(s.view().total, "100");
    s.setInfo(info(100, 30, 50, 90, 28, 47));
    EXPECT_EQ(loaded.count(), 1) << "loaded once";
    EXPECT_EQ(view.count(), 1) << "the same record draws nothing new";

    // A touch on a slice raises it: the ring's radii move, the figures stay.
    s.setHighlighted(1);
    EXPECT_EQ(highlighted.count(), 1);
    EXPECT_EQ(view.count(), 2);
    s.setHighlighted(1);
    EXPECT_EQ(highlighted.count(), 1);
    EXPECT_EQ(view.count(), 2);
}
