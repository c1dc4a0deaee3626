#pragma once
// Texts and rules of the AI team screens (daily report, its order list and the SVIP reward pool),
// as plain functions of their inputs so each is checked without a window.
#include "features/ai/models/ai_team_records.h"

#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace ai_team {

/// Compact amount: "" stays "", a text that is no number comes back as it is; below 1,000 cut to
/// exactly 2 decimals, from there K, M, B or T with at most 2 decimals and no trailing zeros.
QString formatAmount(const QString& text);
/// "VIP0" … "VIP6", then "SVIP1" … "SVIP4" for 7 … 10.
QString vipName(qint64 level);
/// The level badge: levels up to 6 have a light-theme variant.
QString levelBadge(qint64 level, bool dark);
/// The team-statistics answer's first member, key and value, in the order received.
struct FirstMember
{
    QString key;
    OrderedJson value;
};
std::optional<FirstMember> firstMember(const std::optional<OrderedJson>& finished);
/// Its `switch` member, when that is a flag.
std::optional<bool> teamSwitch(const std::optional<OrderedJson>& finished);
/// Whether the back end says the day's report is still being made: the first member is keyed "false".
bool reportNotFinished(const std::optional<OrderedJson>& data);

/// A summary card's amount: "--" for zero or nothing, else the compact form of the value cut to 2 decimals.
QString summaryAmount(const AiAny& value);
struct Change
{
    QString text;
    bool fall = false;
};
/// A summary card's change: "--" (rise) for zero or nothing, else the value's text and "%".
Change summaryChange(const AiAny& value);

/// Largest performance first (unreadable counts 0); the first one selected, the others not.
QList<NewOrdersDistributionItemsDistribution> sortDistribution(QList<NewOrdersDistributionItemsDistribution> items);
/// The sum of the performances, unreadable ones counting 0.
Decimal distributionTotal(const QList<NewOrdersDistributionItemsDistribution>& items);
/// performance ÷ total × 100 with 2 decimals; "0.00" when the total is not above zero.
QString distributionShare(const AiAny& performance, const Decimal& total);
/// Every item of the tapped one's product selected, the others not.
void selectDistribution(QList<NewOrdersDistributionItemsDistribution>& items, int index);
/// The product colour by id; "" when the product has none.
QString productColor(qint64 productId);

/// The order search: more than 11 characters is an order number, anything shorter a member's UID.
struct OrderSearch
{
    QString key;
    QString value;
};
OrderSearch orderSearch(const QString& text);

/// "UTC+08", "UTC-07": whole hours of the offset, the minutes of half-hour zones dropped.
QString zoneText(int offsetSeconds);
/// targetHour:00 UTC of today (or of the next day once past, with showDate) written as the local
/// time "HH:mm (UTC±hh)", with showDate preceded by that instant's UTC date "yyyy/MM/dd".
QString updateTimeText(qint64 nowMs, int offsetSeconds, bool showDate = false, int targetHour = 4);
/// As above in the device's zone.
QString updateTimeText(bool showDate = false, int targetHour = 4);

} // namespace ai_team
