#pragma once
// The rules of the team level, income analysis, report and reward pages as functions of their
// inputs: level names and yields, target levels, update-time texts, bar weights, the level table's
// rows, condition verdicts, the report's word choices and the record texts. Texts are catalogue
// keys or finished texts through the given translator, so the tests read English.
#include "features/my_team/models/my_team_records.h"
#include "features/my_team/models/team_level_records.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <optional>

namespace team_level {

inline constexpr int kTopLevel = 10;
/// Hour of the day (UTC) of the level update when the notice gives none.
inline constexpr int kDefaultUpgradeHour = 6;

/// VIP0 … VIP6, then SVIP1 for 7 upwards.
QString getVipName(qint64 level);
/// The yield of a configuration value: "10%", "12.50%", "7.00%" (binary product), or "--".
QString formatRate(const AiAny& value);

/// An integer unchanged, other values through their text; 0 when absent or unreadable.
qint64 tolerantInt(const QJsonValue& value);
qint64 tolerantInt(const AiAny& value);
/// 0 for none and non-numbers, a number as it is, text parsed (nothing when not a number).
std::optional<double> parseToDouble(const QJsonValue& value);
double parseToDoubleOrZero(const AiAny& value);

/// The level whose invite detail the load asks for: the notice's next level, never above the top.
qint64 loadTargetLevel(const std::optional<VipLevelNoticeData>& notice, qint64 myLevel);
/// The level the progress section describes; capped like the load's, so both ask for one level.
qint64 progressTargetLevel(const std::optional<VipLevelNoticeData>& notice, qint64 myLevel);

/// "UTC+05" for +05:30: the whole hours of the offset, minutes dropped.
QString formatTimeZoneOffset(int offsetSeconds);
/// The local time of today's update hour (UTC), "HH:mm (UTC±hh)"; with showDate the next such
/// moment, after "yyyy/MM/dd ".
QString formatLocalUpdateTimeFromUtc(int hourUtc, bool showDate, const QDateTime& now, const QTimeZone& zone);
QString formatLocalUpdateTimeFromUtc(int hourUtc, bool showDate = false);

/// One coloured segment of the income bar: 0 direct, 1 indirect, 2 tier.
struct BarSegment
{
    int kind = 0;
    int weight = 0;
    friend bool operator==(const BarSegment&, const BarSegment&) = default;
};
/// Segments for the shares greater than 0 (weight share × 1000, rounded, clamped 1…1,000,000);
/// empty when the shares sum to 0 or less.
QList<BarSegment> profitBarWeights(double direct, double indirect, double tier);

/// One row of the level table.
struct VipUpgradeRow
{
    qint64 level = 0;
    QString name;
    QString rate;
    QStringList memberLines, teamResultLines, custodyLines;
    friend bool operator==(const VipUpgradeRow&, const VipUpgradeRow&) = default;
};
using Translate = std::function<QString(const QString& key, const QVariantList& args)>;
/// The app's catalogue.
Translate appTranslate();
/// One row per configuration entry in order, or the eleven built-in rows when there is none.
QList<VipUpgradeRow> buildVipUpgradeData(const QList<TeamVipConfigEntity>& configs, const Translate& t);

/// "yyyy.MM.dd" of the expiry in the zone, "--" when unreadable or below 1.
QString expiryDateText(const AiAny& expires, const QTimeZone& zone = QTimeZone::systemTimeZone());

bool vipConditionMet(double current, double target);
/// The server's verdict when it gave one, else the figures.
bool itemConditionFinished(std::optional<bool> serverFinished, double current, double target);
/// 0 for a target of 0; current ÷ target, at most 1.
double calculateProgress(double current, double target);
/// "1.23K/50.00K".
QString progressRatioText(double current, double target);
/// A temporary invitation element's own verdict ("isFinsh", else "isFinish"), else the figures.
bool svipLineFinished(const QJsonValue& element, double current, double target);
/// The team line of temporary invitation elements: "Team has at least  3 VIP6, and each on …".
QString svipTeamLine(const QJsonArray& elements, const Translate& t);
/// Whether an element of the temporary list counts the temporary qualified users.
bool elementUsesTemporaryCount(const QJsonValue& element, qint64 upgradeLevel);

/// The first entry whose "level" is the number level.
std::optional<TeamVipConfigEntity> configOfLevel(const QList<TeamVipConfigEntity>& configs, qint64 level);

// Word choices of the analysis page and the report (catalogue keys).
QString performanceKey(double percent);
QString isIncreaseKey(double percent);
QString isIncreaseDescribKey(double percent);
QString performanceCompareKey(double earnings, double average);
/// The report text of the analysis record (zeros without one).
QString reportText(const std::optional<MyTeamIncomeAnalysisData>& record, const Translate& t);
/// The analysis page's short assessment; empty when there is no record or no earnings.
QString assessmentText(const std::optional<MyTeamIncomeAnalysisData>& record, const Translate& t);
/// The 4-decimal form of a figure ("0.00" for zero).
QString fourDecimals(double value);
/// The same for a figure's text; "--" stays "--".
QString fourDecimals(const QString& text);
/// The shortest decimal text of a figure ("25.0", "12.5").
QString plainNumber(double value);

/// The key of the stored rating flag of a user.
QString ratingKey(const QString& userId);

/// Amount texts of the reward detail: cut to 2 decimals, 8 below 0.01.
QString rewardAmountText(const AiAny& amount);
QString rewardAmountText(double amount);
/// The catalogue key of an AI account type (1–5); "" for any other.
QString accountTypeKey(const AiAny& accountType);

} // namespace team_level
