#include "features/my_team/widget/my_team_member.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/user_service.h"
#include "features/my_team/api/my_team_repository.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"

#include <QPointer>
#include <cmath>

namespace team_member_chart {

double twoDecimal(double x)
{
    return QString::number(x, 'f', 2).toDouble();
}

double getRecommendPercent(qint64 today, qint64 yesterday)
{
    if (today == 0)
        return 0;
    return twoDecimal(double(today - yesterday) * 100.0 / double(today));
}

QString shortPercent(double value)
{
    QString t = ai_num::shortestText(value == 0 ? 0.0 : value);
    if (!t.contains(QLatin1Char('.')))
        t += QStringLiteral(".0");
    return t;
}

double makeProgress(qint64 count, qint64 total)
{
    return total == 0 ? 0 : twoDecimal(double(count) / double(total));
}

Split split(const std::optional<MyTeamUserMemberInfoData>& info)
{
    Split s;
    if (!info)
        return s;
    s.other = info->totalNum - info->inDirectNum - info->directNum;
    s.direct = info->directNum;
    s.indirect = info->inDirectNum;
    if (info->totalNum != 0) {
        s.otherShare = makeProgress(s.other, info->totalNum);
        s.directShare = makeProgress(s.direct, info->totalNum);
        s.indirectShare = makeProgress(s.indirect, info->totalNum);
    }
    if (s.otherShare != 0 || s.directShare != 0 || s.indirectShare != 0) {
        s.slices = {{QColor::fromRgba(0xFF00BDDE), s.directShare * 100},
                    {QColor::fromRgba(0xFF00D548), s.indirectShare * 100},
                    {QColor::fromRgba(0xFFFECA39), s.otherShare * 100}};
        s.noData = false;
    }
    return s;
}

QList<LegendRow> legendRows(const std::optional<MyTeamUserMemberInfoData>& info)
{
    const MyTeamUserMemberInfoData d = info.value_or(MyTeamUserMemberInfoData{});
    const Split s = split(info);
    // Yesterday's other users: the whole team less its direct and indirect users.
    const qint64 lastOther = d.lastTotalNum - d.lastDirectNum - d.lastInDirectNum;
    return {
        {QColor::fromRgba(0xFF00BDDE), QStringLiteral("my_team_direct_user"), s.direct, s.directShare, d.directNum - d.lastDirectNum,
         getRecommendPercent(d.directNum, d.lastDirectNum)},
        {QColor::fromRgba(0xFF00D548), QStringLiteral("my_team_indirect_user"), s.indirect, s.indirectShare,
         d.inDirectNum - d.lastInDirectNum, getRecommendPercent(d.inDirectNum, d.lastInDirectNum)},
        {QColor::fromRgba(0xFFFECA39), QStringLiteral("my_team_other_user"), s.other, s.otherShare, s.other - lastOther,
         getRecommendPercent(s.other, lastOther)},
    };
}

QList<LevelBar> levelBars(const std::optional<MyTeamUserMemberInfoData>& info)
{
    static const QRgb colours[] = {0x66FECA39, 0x6600BDDE, 0x6662C330, 0x6600D548, 0x66FF8C8C, 0x66D58CFF, 0x668CA1FF};
    const MyTeamUserMemberInfoData d = info.value_or(MyTeamUserMemberInfoData{});
    QList<LevelBar> out;
    for (int i = 0; i <= 6; ++i)
        out.append({QStringLiteral("VIP%1").arg(i), d.vipNum(i), makeProgress(d.vipNum(i), d.totalNum), QColor::fromRgba(colours[i])});
    return out;
}

QList<StageRow> stageRows(const std::optional<MyTeamUserMemberInfoData>& info)
{
    const MyTeamUserMemberInfoData d = info.value_or(MyTeamUserMemberInfoData{});
    return {{QStringLiteral("my_team_registered"), d.totalNum, 1.0, QColor::fromRgba(0x3300BDDE)},
            {QStringLiteral("my_team_open_ai_account"), d.openAiNum, makeProgress(d.openAiNum, d.totalNum), QColor::fromRgba(0x6600BDDE)},
            {QStringLiteral("join_ai_invest"), d.joinAiNum, makeProgress(d.joinAiNum, d.totalNum), QColor::fromRgba(0x9900BDDE)},
            {QStringLiteral("my_team_in_investment"), d.duringAiNum, makeProgress(d.duringAiNum, d.totalNum), QColor::fromRgba(0xFF00BDDE)}};
}

double sliceRadius(int index, int highlighted)
{
    return index == highlighted ? 50 : 40;
}

QList<QPointF> funnelOutline(double w, double h)
{
    return {{2, 0}, {0, 2}, {w / 2 - 2, h}, {w / 2 + 2, h}, {w, 2}, {w - 2, 0}};
}

QList<QLineF> funnelDividers(double w, double h)
{
    QList<QLineF> out;
    for (int i = 1; i <= 3; ++i) {
        const double y = h / 4 * i;
        const double e = (w / 2) * (y / h);
        out.append(QLineF(e - 10, y, w - e + 10, y));
    }
    return out;
}

} // namespace team_member_chart

namespace {
const bool kMyTeamMemberRegistered = PageControllerRegistry::add<MyTeamMemberState>([] { return new MyTeamMemberState; });

QString signedInt(qint64 v, bool plus)
{
    return (plus && v >= 1 ? QStringLiteral("+") : QString()) + QString::number(v);
}
QString colourText(double v)
{
    return v > 0 ? QStringLiteral("#FF00BDDE") : v < 0 ? QStringLiteral("#FFFC495C") : QStringLiteral("#FF808080");
}
} // namespace

MyTeamMemberState::MyTeamMemberState(QObject* parent) : BaseController(parent) {}

void MyTeamMemberState::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getPieData());
}

QCoro::Task<> MyTeamMemberState::getPieData()
{
    QString uid;
    if (UserService* users = Get::tryFind<UserService>())
        if (const std::optional<qint64> id = users->userInfo().userId())
            uid = QString::number(*id);
    QVariantMap query;
    query.insert(QStringLiteral("userId"), uid);
    QPointer<MyTeamMemberState> self(this);
    std::optional<MyTeamUserMemberInfoData> info = co_await MyTeamRepository::getMemberData(query);
    if (self)
        self->setInfo(std::move(info));
}

void MyTeamMemberState::setInfo(std::optional<MyTeamUserMemberInfoData> info)
{
    _info = std::move(info);
    updateProperty(this, _loaded, true, &MyTeamMemberState::loadedChanged);
    publish();
}

void MyTeamMemberState::setHighlighted(int index)
{
    if (updateProperty(this, _highlighted, index, &MyTeamMemberState::highlightedChanged))
        publish();
}

void MyTeamMemberState::publish()
{
    updateProperty(this, _announcedView, std::optional(view()), &MyTeamMemberState::viewChanged);
    Q_EMIT changed();
}

MyTeamMemberChartView MyTeamMemberState::view() const
{
    using namespace team_member_chart;
    const MyTeamUserMemberInfoData d = _info.value_or(MyTeamUserMemberInfoData{});
    const Split s = split(_info);
    QVariantList slices, radii;
    QVariantList colours;
    for (int i = 0; i < s.slices.size(); ++i) {
        slices.append(s.slices[i].value);
        colours.append(s.slices[i].color);
        radii.append(sliceRadius(i, _highlighted));
    }
    QVariantList legend;
    for (const LegendRow& r : legendRows(_info))
        legend.append(QVariantMap{{"color", r.color},
                                  {"label", lt(r.labelKey)},
                                  {"count", QString::number(r.count)},
                                  {"share", StringDecimalExtension::formatDownOrZeroStr(QString::number(twoDecimal(r.share * 100), 'f', 2), 2) + "%"},
                                  {"change", signedInt(r.change, true)},
                                  {"changeColor", colourText(double(r.change))},
                                  {"changePercent", "(" + shortPercent(r.changePercent) + "%)"},
                                  {"changePercentColor", colourText(r.changePercent)}});
    QVariantList bars;
    for (const LevelBar& b : levelBars(_info))
        bars.append(QVariantMap{{"label", b.label}, {"count", QString::number(b.count)}, {"fraction", b.fraction},
                                {"percent", shortPercent(twoDecimal(b.fraction * 100)) + "%"}, {"color", b.color}});
    QVariantList stages;
    for (const StageRow& r : stageRows(_info))
        stages.append(QVariantMap{{"label", lt(r.labelKey)}, {"count", QString::number(r.count)},
                                  {"percent", QString::number(r.fraction * 100, 'f', 1) + "%"}, {"color", r.color}});
    return {QString::number(d.totalNum),
            QString::number(d.totalNum - d.lastTotalNum),
            "(" + shortPercent(getRecommendPercent(d.totalNum, d.lastTotalNum)) + "%)",
            s.noData,
            slices,
            colours,
            radii,
            legend,
            bars,
            stages};
}
