/*
 * Maps the earn enumerations to server keys, localized titles, colours, icons and debug names.
 * Most lookups index a table or array by the enum's position, so the order of the rows is part of
 * the contract with the header. Reverse lookups compare text exactly or check a range, and report
 * an unknown value as an empty optional; order statuses fall back to `all` instead. The functions
 * keep no state of their own and depend only on their arguments, the theme passed in and the
 * current locale.
 */
#include "features/finance/models/finance_enums.h"

#include "common/theme/app_colors.h"

#include "common/utils/localized_string.h"
#include "l10n/lt_text.h"

#include <array>

namespace {

// One bill kind. The row's position has to equal its enum value, because key, title and name index
// the table with the enum, while typeFromKey searches by key and returns the stored type.
struct BillTypeRow
{
    FinanceBillType type;
    const char* key;
    // The member's name as name() prints it after the enum prefix; the server's spelling is in
    // key.
    const char* name;
    const char* titleKey; // null: no title of its own
    const char* defaultText; // the text when the locale has no entry for the key
};

// Rows follow the declaration order of FinanceBillType. A kind inserted in the middle of the enum
// needs its row at the same place, or later kinds would show their neighbour's key and title. The
// array size has to grow with it: a size larger than the list would leave trailing rows with null
// keys.
const std::array<BillTypeRow, 27> kBillTypes{{
    {FinanceBillType::all, "ALL", "all", "finance_bill_type_all", "全部"},
    {FinanceBillType::none, "NONE", "none", nullptr, nullptr},
    {FinanceBillType::compound, "COMPOUND", "compound", "finance_bill_type_compound", "分红"},
    {FinanceBillType::pledge, "PLEDGE", "pledge", "finance_bill_type_pledge", "质押收益"},
    {FinanceBillType::direct, "DIRECT", "direct", "finance_bill_type_direct", "直推奖励"},
    {FinanceBillType::indirect, "INDIRECT", "indirect", "finance_bill_type_indirect", "间推奖励"},
    {FinanceBillType::rank, "RANK", "rank", "finance_bill_type_rank", "团队收益"},
    {FinanceBillType::dividend, "DIVIDEND", "dividend", "finance_bill_type_dividend", "平台分红"},
    {FinanceBillType::performanceRebate, "PERFORMANCE_REBATE", "performanceRebate", "finance_bill_type_performance_rebate", "团队返佣"},
    {FinanceBillType::staking, "STAKING", "staking", "finance_bill_type_staking", "质押"},
    {FinanceBillType::stakingRedeem, "STAKING_REDEEM", "stakingRedeem", "finance_bill_type_staking_redeem", "赎回质押"},
    {FinanceBillType::reinvestStaking, "REINVEST_STAKING", "reinvestStaking", "finance_bill_type_reinvest_staking", "自动复投"},
    {FinanceBillType::trans, "TRANS", "trans", "finance_bill_type_trans", "内部划转"},
    {FinanceBillType::systemFreezing, "SYSTEM_FREEZING", "systemFreezing", "finance_bill_type_system_freezing", "系统冻结资金"},
    {FinanceBillType::systemReward, "SYSTEM_REWARD", "systemReward", "finance_bill_type_system_reward", "系统发放奖励"},
    {FinanceBillType::swap, "SWAP", "swap", "finance_bill_type_swap", "兑换"},
    {FinanceBillType::reinvestRefund, "REINVEST_REFUND", "reinvestRefund", "finance_bill_type_reinvest_refund", "复投退款"},
    {FinanceBillType::directRebate, "DIRECT_REBATE", "directRebate", "finance_bill_type_direct_rebate", "直推返佣"},
    {FinanceBillType::flowRebate, "FLOW_REBATE", "flowRebate", "finance_bill_type_flow_rebate", "交易返佣"},
    {FinanceBillType::unfreeze, "UNFREEZE", "unfreeze", "finance_bill_type_unfreeze", "资金解冻"},
    {FinanceBillType::stakingAutoSell, "STAKING_AUTO_SELL", "stakingAutoSell", "finance_bill_type_staking_auto_sell", "质押时自动卖出所需代币"},
    {FinanceBillType::stakingAutoBuy, "STAKING_AUTO_BUY", "stakingAutoBuy", "finance_bill_type_staking_auto_buy", "质押时自动买入所需代币"},
    {FinanceBillType::extend, "EXTEND", "extend", "finance_bill_type_extend", "推广收益"},
    {FinanceBillType::parallel, "PARALLEL", "parallel", "finance_bill_type_parallel", "平级收益"},
    {FinanceBillType::transReject, "TRANS_REJECT", "transReject", "finance_bill_type_trans_reject", "划转回滚"},
    {FinanceBillType::ieo, "IEO", "ieo", nullptr, nullptr},
    {FinanceBillType::fee, "FEE", "fee", "finance_bill_fee", "手续费"},
}};

// One order status. There is no enum column, so the row's position alone says which status it
// describes, for lookups in both directions.
struct OrderStatusRow
{
    const char* key;
    const char* name;
    const char* titleKey;
    // Alpha is the top byte, so 0xFF in front means opaque.
    QRgb color;
};
// The first row's key is the word "null", so the text form of an absent status finds `all`
// directly.
const std::array<OrderStatusRow, 6> kOrderStatuses{{
    {"null", "all", "finance_order_state_all", 0xFF407FF9},
    {"HOLD", "beQueuing", "finance_order_state_queuing", 0xFF407FF9},
    {"PROCESS", "staking", "finance_order_state_staking", 0xFF407FF9},
    {"COMPLETE", "pendingRedemption", "finance_order_state_pending_redemption", 0xFFFFA216},
    {"RENEW", "repeatedPledge", "finance_order_state_restaked", 0xFF01BD8D},
    {"REDEEM", "redeemed", "finance_order_state_redeemed", 0xFF01BD8D},
}};

} // namespace

namespace FinanceOrderStatusEx {
QString key(FinanceOrderStatus s) { return QLatin1String(kOrderStatuses[size_t(s)].key); }
FinanceOrderStatus fromKey(const QString& text)
{
    // The index of the matching row is the result: "PROCESS" is found at index 2, which is
    // `staking`. The match is case-sensitive.
    for (size_t i = 0; i < kOrderStatuses.size(); ++i)
        if (text == QLatin1String(kOrderStatuses[i].key))
            return FinanceOrderStatus(i);
    return FinanceOrderStatus::all;
}
QString listValue(FinanceOrderStatus s)
{
    // The list request takes the position and not the key: `staking` is sent as "2", although its
    // key is "PROCESS".
    return s == FinanceOrderStatus::all ? QStringLiteral("null") : QString::number(int(s));
}
QString title(FinanceOrderStatus s) { return lt(kOrderStatuses[size_t(s)].titleKey); }
// fromRgba keeps the alpha byte of the table value; building a QColor straight from a QRgb would
// ignore it.
QColor color(FinanceOrderStatus s) { return QColor::fromRgba(kOrderStatuses[size_t(s)].color); }
QString name(FinanceOrderStatus s)
{
    return QStringLiteral("FinanceOrderStatus.") + QLatin1String(kOrderStatuses[size_t(s)].name);
}
} // namespace FinanceOrderStatusEx

namespace FinanceBonusStatusEx {
// `all` becomes -1 and the others keep their positions 1 to 3. This is not the inverse of
// fromIndex for `all`, which reads 0 and rejects -1.
int code(FinanceBonusStatus s) { return s == FinanceBonusStatus::all ? -1 : int(s); }
std::optional<FinanceBonusStatus> fromIndex(qint64 index)
{
    // Checked at full 64-bit width before the cast, so a large number cannot be cut down to a
    // valid position. It also protects the functions below, which index arrays with the status
    // unchecked.
    if (index < 0 || index > 3)
        return std::nullopt;
    return FinanceBonusStatus(index);
}
QString title(FinanceBonusStatus s)
{
    static const char* keys[] = {"finance_bonus_state_all", "finance_bonus_state_unuse", "finance_bonus_state_used",
                                 "finance_bonus_state_expired"};
    return lt(keys[int(s)]);
}
QString buttonTitle(FinanceBonusStatus s)
{
    // Only a used bonus offers its details; the other statuses, expired included, get the "use"
    // title.
    return lt(s == FinanceBonusStatus::used ? "finance_bonus_detail" : "finance_bonus_use");
}
QColor color(FinanceBonusStatus s, const AppColors& theme)
{
    switch (s) {
    case FinanceBonusStatus::all: return QColor::fromRgba(0xFF407FF9u);
    case FinanceBonusStatus::unused: return QColor::fromRgba(0xFFFFA216u);
    case FinanceBonusStatus::used: return QColor::fromRgba(0xFF01BD8Du);
    // Expired leaves the switch for the theme-dependent colour below. With no default label, a
    // compiler can warn when a new status is not handled.
    case FinanceBonusStatus::expired: break;
    }
    return theme.blackWhite50Opacity();
}
QColor buttonBgColor(FinanceBonusStatus s, const AppColors& theme, bool dark)
{
    // Takes the colour by value, so the alpha change touches a copy and not the theme's own
    // colour.
    const auto faded = [](QColor c) {
        c.setAlphaF(0.2f);
        return c;
    };
    switch (s) {
    case FinanceBonusStatus::all:
    case FinanceBonusStatus::unused: return dark ? theme.brand() : theme.blackWhite();
    case FinanceBonusStatus::used: return theme.bgGrey();
    case FinanceBonusStatus::expired: break;
    }
    // Expired gets the same brand colour in dark mode as an active bonus, at 20 % opacity; in
    // light mode it is black at 20 %.
    return dark ? faded(theme.brand()) : faded(QColor(Qt::black));
}
QString name(FinanceBonusStatus s)
{
    static const char* names[] = {"all", "unused", "used", "expired"};
    return QStringLiteral("FinanceBonusStatus.") + QLatin1String(names[int(s)]);
}
} // namespace FinanceBonusStatusEx

namespace FinanceBillEx {
QString key(FinanceBillStatus s)
{
    // Indexed by position, in the order audit, success, fail.
    static const char* keys[] = {"AUDIT", "SUCCESS", "FAIL"};
    return QLatin1String(keys[int(s)]);
}
std::optional<FinanceBillStatus> statusFromKey(const QString& text)
{
    // The bound 3 is the number of statuses and also the length of the array in key(). A new
    // status needs both changed, since a higher bound alone would read past the array.
    for (int i = 0; i < 3; ++i)
        if (text == key(FinanceBillStatus(i)))
            return FinanceBillStatus(i);
    return std::nullopt;
}
QString icon(FinanceBillStatus s)
{
    // `audit` and `fail` share the second icon.
    return s == FinanceBillStatus::success ? QStringLiteral("assets/images/finance/ic_finance_bill_done.svg")
                                           : QStringLiteral("assets/images/finance/ic_finance_bill_fail.svg");
}
QString name(FinanceBillStatus s)
{
    static const char* names[] = {"audit", "success", "fail"};
    return QStringLiteral("FinanceBillStatus.") + QLatin1String(names[int(s)]);
}

QString key(FinanceBillAccountType t)
{
    // Keys start at 1 while positions start at 0: `spot`, at position 1, has the key "2".
    static const char* keys[] = {"1", "2", "3"};
    return QLatin1String(keys[int(t)]);
}
std::optional<FinanceBillAccountType> accountFromKey(const QString& text)
{
    for (int i = 0; i < 3; ++i)
        if (text == key(FinanceBillAccountType(i)))
            return FinanceBillAccountType(i);
    return std::nullopt;
}
QString title(FinanceBillAccountType t)
{
    static const char* keys[] = {"finance_bill_account_type_finance", "finance_bill_account_type_spot",
                                 "finance_bill_account_type_future"};
    return lt(keys[int(t)]);
}
QString name(FinanceBillAccountType t)
{
    static const char* names[] = {"finance", "spot", "future"};
    return QStringLiteral("FinanceBillAccountType.") + QLatin1String(names[int(t)]);
}

QString key(FinanceBillType t) { return QLatin1String(kBillTypes[size_t(t)].key); }
std::optional<FinanceBillType> typeFromKey(const QString& text)
{
    // Returns the type stored in the row, so "TRANS_REJECT" gives `transReject`. The empty
    // optional lets the caller tell an unknown kind from `none`, which has the key "NONE".
    for (const auto& row : kBillTypes)
        if (text == QLatin1String(row.key))
            return row.type;
    return std::nullopt;
}
QString title(FinanceBillType t)
{
    // `none` and `ieo` hold null for both title texts, so they are answered before the row is
    // used. Another kind without a title key needs its own branch here.
    if (t == FinanceBillType::none)
        return {};
    if (t == FinanceBillType::ieo)
        return QStringLiteral("IEO");
    const BillTypeRow& row = kBillTypes[size_t(t)];
    // The default texts are Chinese and need UTF-8 decoding; the keys are plain ASCII, so Latin-1
    // is enough for them.
    return LocalizedString::local(QString::fromUtf8(row.defaultText), QString::fromLatin1(row.titleKey));
}
QString name(FinanceBillType t) { return QStringLiteral("FinanceBillType.") + QLatin1String(kBillTypes[size_t(t)].name); }
} // namespace FinanceBillEx

namespace FinanceFilterProductTypeEx {
int code(FinanceFilterProductType t) { return int(t); }
std::optional<FinanceFilterProductType> fromCode(int code)
{
    // Tested before the cast, so a code other than 0 or 1 never becomes an enum value that title
    // and name would show as crowdfunding.
    if (code == 0 || code == 1)
        return FinanceFilterProductType(code);
    return std::nullopt;
}
QString title(FinanceFilterProductType t)
{
    return lt(t == FinanceFilterProductType::all ? "all" : "finance_crowdfunding");
}
QString name(FinanceFilterProductType t)
{
    return QStringLiteral("FinanceFilterProductType.") +
           (t == FinanceFilterProductType::all ? QStringLiteral("all") : QStringLiteral("crowdfunding"));
}
} // namespace FinanceFilterProductTypeEx

namespace FinanceOrderItemTypeEx {
QString name(FinanceOrderItemType t)
{
    // Follows the declaration order of FinanceOrderItemType, which indexes it.
    static const char* const names[] = {"text", "textIcon", "textBreak", "switcher", "divider", "textCenter"};
    return QStringLiteral("FinanceOrderItemType.") + QLatin1String(names[int(t)]);
}
} // namespace FinanceOrderItemTypeEx
