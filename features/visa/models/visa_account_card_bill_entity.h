#pragma once
// One movement on a card account, with the texts the records list and the bill detail show.
// A bill carries no status field: its status text is that of no known word, "Success".
#include "features/visa/models/visa_record_kinds.h"

#define VISA_FIELDS_VisaAccountCardBillData(F)                                                                      \
    F(ak::Integer, id) F(ak::Integer, tenantId) F(ak::Text, relationId) F(ak::Integer, userId)                       \
    F(ak::Integer, accountId) F(ak::Integer, currencyId) F(ak::Text, currency) F(ak::Text, type)                     \
    F(ak::Text, fundType) F(ak::Text, side) F(ak::Real, amount) F(ak::Real, fee) F(ak::Real, actualAmount)           \
    F(ak::Real, beforeAmount) F(ak::Real, afterAmount) F(ak::Real, frozen) F(ak::Text, remark)                       \
    F(ak::Text, createTime) F(ak::Text, updateTime) F(ak::Any, transactionAmount) F(ak::Any, transactionCurrency)

struct VisaAccountCardBillData
{
    AI_RECORD(VisaAccountCardBillData, VISA_FIELDS_VisaAccountCardBillData)

    /// The localised name of the bill's kind; "" for a kind not known.
    QString getBizTypeStr() const;
    /// The amount with the sign its kind implies ("+25.5", "-10.0", "3.2" for a hold); "" for a kind
    /// not known, "--" without an amount.
    QString getAmountStr() const;
    /// The localised text of a status word; "Success" for any word not known.
    static QString getStatusStr(const QString& statusWord);
    /// The message key of the kind, nullptr when not known.
    const char* bizTypeKey() const;
    /// The two holds, whose amount carries no sign.
    bool isFreezeType() const;
};

namespace visa_bill {
/// Every kind a bill can have, in the back end's order.
const QStringList& bizTypes();
/// value in the shortest form that reads back the same, at least one fraction digit between 1e-6
/// and 1e21 ("10.0", "0.35"), exponent form outside ("1e-7").
QString shortestNumberText(double value);
/// "T" of a date-time text replaced by a space.
QString formatDateTime(const QString& text);
} // namespace visa_bill
