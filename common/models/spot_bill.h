#pragma once
// The spot-account bills of the single-coin page and the fund records: the categories a user
// filters by (each with the server's bill codes), one bill, and a cursor page of bills.
// The fund-record kinds live in fund_records:: because the spot order form's BizType came first.
#include "common/market/market_rows.h"
#include "common/models/token_model.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace fund_records {

/// Kinds of fund account that bills and transfers name.
enum class BizType { spot, future, finance, ai, visa };
QString key(BizType type);
/// A server key back to its kind; anything else (or none) is spot.
BizType bizTypeFromString(const std::optional<QString>& key);
/// The same lookup under the name the record readers use.
inline BizType fromString(const std::optional<QString>& key) { return fund_records::bizTypeFromString(key); }
QString getDisplayAccountName(BizType type);

} // namespace fund_records

enum class SpotBillType { deposit, withdraw, transfer, other, all, optionsTrade, fee, coupon, systemAdd, systemSub };

namespace spot_bill_type {
/// The server bill codes of the category.
QStringList codes(SpotBillType type);
/// codes joined with ",".
QString typeParam(SpotBillType type);
/// The categories a user chooses from.
QList<SpotBillType> typeValues();
QString displayName(SpotBillType type);
/// deposit, withdraw or transfer when the code is one of theirs (exact, upper case), else other.
SpotBillType fromType(const std::optional<QString>& code);
/// The kind inside "other" that a bill code belongs to (coupon, system credit or debit, options
/// trade, fee), else other.
SpotBillType fromOtherType(const std::optional<QString>& code);
/// The name of a kind inside "other"; system credits and debits are named by the bill's remark.
QString displayOtherName(SpotBillType type, const std::optional<QString>& remark);
QString key(SpotBillType type);
SpotBillType fromKey(const QString& key);
} // namespace spot_bill_type

struct SpotBill
{
    std::optional<QString> id, currency, amount, afterAmount, from, to, side, type;
    std::optional<qint64> timestamp;
    std::optional<QString> symbol, bizId, remark;

    static SpotBill fromJson(const QJsonObject& json);
    /// All 12 keys in the server's order, absent ones as null.
    OrderedJson toJson() const;
    bool isAddSide() const { return side == QLatin1String("ADD"); }
    /// deposit, withdraw, transfer or other by the bill's code.
    SpotBillType typeEnum() const;
    /// The kind inside other (coupon, system grant or deduction, options, fee), else other.
    SpotBillType otherTypeEnum() const;
    /// "from > to" for a transfer; the kind's name for system, options and fee bills; else the remark.
    std::optional<QString> displayInfo() const;
    /// "+" for "ADD", "-" otherwise, then the amount with its own decimals, grouped.
    QString displayAmountPre() const;
    /// The amount without a sign when credited, with "-" when debited (the detail page's figure).
    QString displayAmount() const;
    /// The time in the app's date-time format; now when missing.
    QString displayTime() const;

    // Worked out once, so a bill without a time shows the same one on its row and its detail page.
    mutable std::optional<SpotBillType> _typeEnum, _otherTypeEnum;
    mutable std::optional<QString> _displayTime;
};

struct SpotBillList
{
    std::optional<bool> hasPrev, hasNext;
    std::optional<QList<SpotBill>> items;
    static SpotBillList fromJson(const QJsonObject& json);
    /// hasPrev and hasNext (null when absent), then items only when present.
    OrderedJson toJson() const;
};

/// A coin of the spot account joined with its token record (the row of the spot tab).
struct SpotAssetModel
{
    TokenModel token;
    std::optional<SpotAsset> asset;
};
Q_DECLARE_METATYPE(SpotAssetModel)
