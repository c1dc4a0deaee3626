#pragma once
// The earn enumerations with the server value each member carries. Members are read by comparing
// the server's field with that value; an unknown value gives the member each reader names.
#include <QColor>
#include <QString>
#include <optional>

class AppColors;

enum class FinanceOrderStatus { all, beQueuing, staking, pendingRedemption, repeatedPledge, redeemed };
namespace FinanceOrderStatusEx {
QString key(FinanceOrderStatus s);
/// Exact match of the text with a key; `all` when none matches.
FinanceOrderStatus fromKey(const QString& text);
/// What the list request sends: "null" for `all`, the index otherwise.
QString listValue(FinanceOrderStatus s);
QString title(FinanceOrderStatus s);
QColor color(FinanceOrderStatus s);
QString name(FinanceOrderStatus s);
} // namespace FinanceOrderStatusEx

/// The bonus status is the exception: its position is what the server sends and receives.
enum class FinanceBonusStatus { all, unused, used, expired };
namespace FinanceBonusStatusEx {
int code(FinanceBonusStatus s);
std::optional<FinanceBonusStatus> fromIndex(qint64 index);
QString name(FinanceBonusStatus s);
QString title(FinanceBonusStatus s);
QString buttonTitle(FinanceBonusStatus s);
/// The status colour in a theme: the badge text, the badge's 8 % tint and the "hot" tag's tint.
QColor color(FinanceBonusStatus s, const AppColors& theme);
/// The background of the card's action button in a theme.
QColor buttonBgColor(FinanceBonusStatus s, const AppColors& theme, bool dark);
} // namespace FinanceBonusStatusEx

enum class FinanceBillStatus { audit, success, fail };
enum class FinanceBillAccountType { finance, spot, future };
enum class FinanceFilterProductType { all, crowdfunding };
enum class FinanceOrderItemType { text, textIcon, textBreak, switcher, divider, textCenter };

namespace FinanceOrderItemTypeEx {
QString name(FinanceOrderItemType t);
} // namespace FinanceOrderItemTypeEx

enum class FinanceBillType {
    all, none, compound, pledge, direct, indirect, rank, dividend, performanceRebate, staking, stakingRedeem,
    reinvestStaking, trans, systemFreezing, systemReward, swap, reinvestRefund, directRebate, flowRebate, unfreeze,
    stakingAutoSell, stakingAutoBuy, extend, parallel, transReject, ieo, fee
};

namespace FinanceBillEx {
QString key(FinanceBillStatus s);
std::optional<FinanceBillStatus> statusFromKey(const QString& text);
QString icon(FinanceBillStatus s);
QString name(FinanceBillStatus s);

QString key(FinanceBillAccountType t);
/// Both spellings the back end uses: the number ("1", "2", "3") and the name ("finance", "spot", "futureU").
std::optional<FinanceBillAccountType> accountFromKey(const QString& text);
QString title(FinanceBillAccountType t);
QString name(FinanceBillAccountType t);

QString key(FinanceBillType t);
std::optional<FinanceBillType> typeFromKey(const QString& text);
/// Empty for `none`, "IEO" for `ieo`, the fee title for any kind without its own.
QString title(FinanceBillType t);
QString name(FinanceBillType t);
} // namespace FinanceBillEx

namespace FinanceFilterProductTypeEx {
int code(FinanceFilterProductType t);
std::optional<FinanceFilterProductType> fromCode(int code);
QString title(FinanceFilterProductType t);
QString name(FinanceFilterProductType t);
} // namespace FinanceFilterProductTypeEx
