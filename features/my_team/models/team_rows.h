#pragma once
// The pieces of a team member row and a team order row that the team page and the member detail draw
// alike: the level badge, the referral and gap tags, and an order's cells.
#include "features/ai/models/ai_team_records.h"
#include "features/my_team/models/my_team_records.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace team_rows {

/// The level badge picture of a member (the light variant up to VIP6 in the light theme).
QString memberBadge(qint64 level, bool dark);
/// The same in the app's current theme.
QString memberBadge(qint64 level);

/// The referral-type and level-gap tags; none when the member has no gap value.
QVariantList typeWidget(const MyTeamMemberBeanDataContent& m);

/// Which label an order's amount carries: "Mint Amount" for minted orders and "Order Amt" for the
/// rest, or "Mint Amount" for every order (the member detail).
enum class AmountLabel { byProduct, mint };

/// An order's time as local "yyyy/MM/dd HH:mm:ss"; the number itself when it is no date.
QString formatTimestamp(std::optional<qint64> ms);
/// "Investing" for status 1, "End Custody" for any other.
QString getStatusText(qint64 orderStatus);

/// {name, uid, product, status, amountLabel, amount, minted, period, time}: name is the remark the
/// leader gave, else the user name.
QVariantMap orderRow(const TeamOrderItems& o, AmountLabel label);

} // namespace team_rows
