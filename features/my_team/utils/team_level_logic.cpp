#include "features/my_team/utils/team_level_logic.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "common/utils/my_utils.h"
#include "platform/core/clock.h"
#include "features/ai/utils/ai_figures.h"
#include "l10n/lt_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace team_level {

QString getVipName(qint64 level)
{
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

QString formatRate(const AiAny& value)
{
    double x = 0;
    if (value.isNumber()) {
        x = value.json().toDouble();
    } else {
        bool ok = false;
        const double parsed = (value.has_value() ? value.text() : QStringLiteral("0")).trimmed().toDouble(&ok);
        x = ok ? parsed : 0;
    }
    if (!(x > 0))
        return QStringLiteral("--");
    // The product in binary floating point: 0.07 × 100 is not whole, so it keeps its decimals.
    const double p = x * 100;
    const bool fractional = std::fmod(p, 1.0) != 0;
    return QString::number(p, 'f', fractional ? 2 : 0) + QLatin1Char('%');
}

qint64 tolerantInt(const QJsonValue& value)
{
    return json_record::integerOrTextValue(value).value_or(0);
}

qint64 tolerantInt(const AiAny& value)
{
    return tolerantInt(value.json());
}

std::optional<double> parseToDouble(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    return 0.0;
}

double parseToDoubleOrZero(const AiAny& value)
{
    return parseToDouble(value.json()).value_or(0);
}

qint64 loadTargetLevel(const std::optional<VipLevelNoticeData>& notice, qint64 myLevel)
{
    if (!notice)
        return myLevel >= kTopLevel ? kTopLevel : myLevel + 1;
    if (notice->currentLevel == kTopLevel)
        return kTopLevel;
    return std::min<qint64>(notice->futureLevel, kTopLevel);
}

qint64 progressTargetLevel(const std::optional<VipLevelNoticeData>& notice, qint64 myLevel)
{
    // A level above the top would title the section with a level that does not exist and ask for
    // invite details nobody has: cap it as the load does.
    if (notice && notice->isLevelUp)
        return std::min<qint64>(notice->futureLevel, kTopLevel);
    return myLevel >= kTopLevel ? kTopLevel : myLevel + 1;
}

QString formatTimeZoneOffset(int offsetSeconds)
{
    const int hours = std::abs(offsetSeconds) / 3600;
    return QStringLiteral("UTC") + (offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0'));
}

QString formatLocalUpdateTimeFromUtc(int hourUtc, bool showDate, const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime nowUtc = now.toUTC();
    QDateTime moment(nowUtc.date(), QTime(std::clamp(hourUtc, 0, 23), 0), Qt::UTC);
    if (showDate && !(nowUtc < moment))
        moment = moment.addSecs(86400);
    const QDateTime local = moment.toTimeZone(zone);
    QString text = local.toString(QStringLiteral("HH:mm")) + QStringLiteral(" (") + formatTimeZoneOffset(local.offsetFromUtc()) +
                   QLatin1Char(')');
    if (showDate)
        text = local.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') + text;
    return text;
}

QString formatLocalUpdateTimeFromUtc(int hourUtc, bool showDate)
{
    return formatLocalUpdateTimeFromUtc(hourUtc, showDate, Clock::instance().now(), QTimeZone::systemTimeZone());
}

QList<BarSegment> profitBarWeights(double direct, double indirect, double tier)
{
    QList<BarSegment> out;
    if (!(direct + indirect + tier > 0))
        return out;
    const double shares[] = {direct, indirect, tier};
    for (int i = 0; i < 3; ++i)
        if (shares[i] > 0)
            out.append({i, int(std::clamp<double>(std::round(shares[i] * 1000), 1, 1'000'000))});
    return out;
}

Translate appTranslate()
{
    return [](const QString& key, const QVariantList& args) { return lt(key, args); };
}

namespace {

QString teamLine(qint64 count, qint64 level, const Translate& t, bool configured)
{
    const QString prefix = t(QStringLiteral("vip_team_at_least_prefix"), {});
    const QString middle = t(QStringLiteral("vip_team_at_least_num_vip"), {count, getVipName(level)});
    const QString suffix = t(QStringLiteral("vip_team_at_least_suffix_different_lines"), {});
    // The built-in rows join the three parts directly; configured rows put a space and ", ".
    return configured ? prefix + QLatin1Char(' ') + middle + QStringLiteral(", ") + suffix : prefix + middle + suffix;
}

QString atLeast(double amount)
{
    return QStringLiteral("≥ ") + MyUtils::formatNumberWithCommas(amount) + QStringLiteral(" USDT");
}

VipUpgradeRow rowOf(const TeamVipConfigEntity& c, const Translate& t)
{
    VipUpgradeRow row;
    row.level = tolerantInt(c.level);
    row.name = c.name ? *c.name : getVipName(row.level);
    if (row.level == 0) {
        row.rate = QStringLiteral("--");
        row.memberLines = {t(QStringLiteral("complete_account_registration"), {})};
        row.teamResultLines = {QStringLiteral("--")};
        row.custodyLines = {QStringLiteral("--")};
        return row;
    }
    row.rate = formatRate(c.profitRate);
    const qint64 direct = tolerantInt(c.cond2DirectUser);
    if (direct > 0)
        row.memberLines.append(t(QStringLiteral("vip_direct_valid_users_requirement"), {direct}));
    if (row.level > 1)
        row.memberLines.append(teamLine(row.level > 6 ? 3 : 2, tolerantInt(c.cond1LevelVip), t, true));
    row.teamResultLines = {atLeast(parseToDoubleOrZero(c.cond3TeamScore))};
    row.custodyLines = {atLeast(parseToDoubleOrZero(c.cond4SelfAsset))};
    return row;
}

QList<VipUpgradeRow> builtInRows(const Translate& t)
{
    struct Built
    {
        const char* rate;
        int direct; ///< 0: no direct line
        int teamCount;
        double team, custody;
    };
    static const Built rows[] = {{"10%", 5, 0, 50'000, 100},           {"20%", 6, 2, 150'000, 200},
                                 {"30%", 7, 2, 500'000, 400},          {"40%", 8, 2, 2'000'000, 800},
                                 {"50%", 9, 2, 6'000'000, 1'600},      {"60%", 10, 2, 15'000'000, 3'200},
                                 {"66%", 0, 3, 50'000'000, 10'000},    {"72%", 0, 3, 150'000'000, 20'000},
                                 {"78%", 0, 3, 450'000'000, 30'000},   {"84%", 0, 3, 1'000'000'000, 40'000}};
    QList<VipUpgradeRow> out;
    out.append({0, getVipName(0), QStringLiteral("--"), {t(QStringLiteral("complete_account_registration"), {})}, {QStringLiteral("--")},
                {QStringLiteral("--")}});
    for (int i = 0; i < 10; ++i) {
        const Built& b = rows[i];
        VipUpgradeRow row;
        row.level = i + 1;
        row.name = getVipName(row.level);
        row.rate = QString::fromLatin1(b.rate);
        if (b.direct > 0)
            row.memberLines.append(t(QStringLiteral("vip_direct_valid_users_requirement"), {b.direct}));
        if (b.teamCount > 0)
            row.memberLines.append(teamLine(b.teamCount, i, t, false));
        row.teamResultLines = {atLeast(b.team)};
        row.custodyLines = {atLeast(b.custody)};
        out.append(row);
    }
    return out;
}

} // namespace

QList<VipUpgradeRow> buildVipUpgradeData(const QList<TeamVipConfigEntity>& configs, const Translate& t)
{
    if (configs.isEmpty())
        return builtInRows(t);
    QList<VipUpgradeRow> out;
    for (const TeamVipConfigEntity& c : configs)
        out.append(rowOf(c, t));
    return out;
}

QString expiryDateText(const AiAny& expires, const QTimeZone& zone)
{
    std::optional<qint64> ms;
    if (const auto exact = expires.isNumber() ? exactInt64(expires.json().toDouble()) : std::nullopt)
        ms = exact;
    else if (expires.has_value()) {
        bool ok = false;
        const qint64 n = expires.text().trimmed().toLongLong(&ok);
        if (ok)
            ms = n;
    }
    if (!ms || *ms < 1)
        return QStringLiteral("--");
    return QDateTime::fromMSecsSinceEpoch(*ms, zone).toString(QStringLiteral("yyyy.MM.dd"));
}

bool vipConditionMet(double current, double target)
{
    return target > 0 && current >= target;
}

bool itemConditionFinished(std::optional<bool> serverFinished, double current, double target)
{
    return serverFinished ? *serverFinished : vipConditionMet(current, target);
}

double calculateProgress(double current, double target)
{
    if (target == 0)
        return 0;
    return std::min(current / target, 1.0);
}

QString progressRatioText(double current, double target)
{
    return MyUtils::formatNumberWithCommas(current, true) + QLatin1Char('/') + MyUtils::formatNumberWithCommas(target, true);
}

bool svipLineFinished(const QJsonValue& element, double current, double target)
{
    if (element.isObject()) {
        const QJsonObject o = element.toObject();
        const QJsonValue finsh = o.value(QLatin1String("isFinsh"));
        const QJsonValue finish = o.value(QLatin1String("isFinish"));
        // "isFinsh" when present decides, even when it is not a flag; only without it does "isFinish".
        if (!finsh.isUndefined()) {
            if (finsh.isBool())
                return finsh.toBool();
        } else if (finish.isBool()) {
            return finish.toBool();
        }
    }
    return target > 0 && current >= target;
}

QString svipTeamLine(const QJsonArray& elements, const Translate& t)
{
    QStringList parts;
    for (const QJsonValue& e : elements) {
        const QJsonObject o = e.toObject();
        parts.append(t(QStringLiteral("vip_team_at_least_num_vip"),
                       {tolerantInt(o.value(QLatin1String("cond5TeamDownLine"))), getVipName(tolerantInt(o.value(QLatin1String("cond1LevelVip"))))}));
    }
    return t(QStringLiteral("vip_team_at_least_prefix"), {}) + QLatin1Char(' ') + parts.join(QStringLiteral(", ")) + QStringLiteral(", ") +
           t(QStringLiteral("vip_team_at_least_suffix_different_lines"), {});
}

bool elementUsesTemporaryCount(const QJsonValue& element, qint64 upgradeLevel)
{
    return tolerantInt(element.toObject().value(QLatin1String("cond1LevelVip"))) + 1 != upgradeLevel;
}

std::optional<TeamVipConfigEntity> configOfLevel(const QList<TeamVipConfigEntity>& configs, qint64 level)
{
    for (const TeamVipConfigEntity& c : configs)
        if (c.level.isNumber(double(level)))
            return c;
    return std::nullopt;
}

QString performanceKey(double percent)
{
    if (percent > 20)
        return QStringLiteral("ai_team_excellent");
    if (percent >= 0)
        return QStringLiteral("ai_team_good");
    if (percent >= -20)
        return QStringLiteral("ai_team_average");
    return QStringLiteral("ai_team_poor");
}

QString isIncreaseKey(double percent)
{
    if (percent == 0)
        return QStringLiteral("ai_team_flat");
    return percent > 0 ? QStringLiteral("ai_team_increase") : QStringLiteral("ai_team_decrease");
}

QString isIncreaseDescribKey(double percent)
{
    return percent > 0 ? QStringLiteral("ai_team_steady_growth") : QStringLiteral("ai_team_underperform");
}

QString performanceCompareKey(double earnings, double average)
{
    return earnings >= average ? QStringLiteral("ai_team_slightly_high") : QStringLiteral("ai_team_slightly_low");
}

QString fourDecimals(double value)
{
    return fourDecimals(ai_num::shortestText(value));
}

QString fourDecimals(const QString& text)
{
    return StringDecimalExtension::formatDownOrZeroStr(text, 4);
}

QString plainNumber(double value)
{
    // A whole figure keeps one decimal, as a real is written ("25.0").
    QString text = ai_num::shortestText(value);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString reportText(const std::optional<MyTeamIncomeAnalysisData>& record, const Translate& t)
{
    const double percent = record ? record->profitDiffPercent.value_or(0) : 0;
    const double profit = record ? record->yesterdayTeamProfit.value_or(0) : 0;
    const double average = record ? record->yesterdayProfitAvg.value_or(0) : 0;
    return t(QStringLiteral("ai_team_greeting"), {}) + t(performanceKey(percent), {}) + t(QStringLiteral("ai_team_total_income_yesterday"), {}) +
           plainNumber(profit) + QStringLiteral(" USDQ,") + t(QStringLiteral("my_team_text_4"), {}) + t(isIncreaseKey(percent), {}) +
           QStringLiteral(" USDQ(") + plainNumber(percent) + QLatin1Char(')') + t(QStringLiteral("ai_team_trend"), {}) +
           t(isIncreaseDescribKey(percent), {}) + QStringLiteral("。") + t(QStringLiteral("ai_team_vs_market_average"), {}) +
           t(performanceCompareKey(profit, average), {});
}

QString assessmentText(const std::optional<MyTeamIncomeAnalysisData>& record, const Translate& t)
{
    if (!record || record->yesterdayTeamProfit.value_or(0) == 0)
        return {};
    const double percent = record->profitDiffPercent.value_or(0);
    return t(QStringLiteral("ai_team_greeting"), {}) + t(performanceKey(percent), {}) + QLatin1Char(',') +
           t(QStringLiteral("ai_team_total_income_yesterday"), {}) + fourDecimals(record->yesterdayTeamProfit.value_or(0)) +
           QStringLiteral(" USDQ,") + t(QStringLiteral("my_team_text_4"), {}) + t(isIncreaseKey(percent), {}) + QStringLiteral(" USDQ ......");
}

QString ratingKey(const QString& userId)
{
    return QStringLiteral("thumbsUp") + userId;
}

QString rewardAmountText(const AiAny& amount)
{
    return ai_figures::aiFormatCut2(amount);
}

QString rewardAmountText(double amount)
{
    return StringDecimalExtension::formatDownOrZeroStrAi(ai_num::shortestText(amount), 2);
}

QString accountTypeKey(const AiAny& accountType)
{
    static const char* const keys[] = {"my_team_text_53", "my_team_text_54", "my_team_text_55", "my_team_text_56", "my_team_text_57"};
    for (int i = 1; i <= 5; ++i)
        if (accountType.isNumber(i))
            return QString::fromLatin1(keys[i - 1]);
    return {};
}

} // namespace team_level
