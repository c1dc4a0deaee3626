/*
 * Turns a bill's type and amount into display texts. One table, kBizTypes, gives each kind its
 * message key and its sign; the name, the amount and the hold check look a bill up in it through
 * find(), and bizTypes() lists its rows. Amounts pass through shortestNumberText(), while status
 * words have a small table of their own in getStatusStr().
 */
#include "features/visa/models/visa_account_card_bill_entity.h"

#include "l10n/lt_runtime.h"

#include <QLocale>
#include <cmath>

AI_RECORD_DEFINE(VisaAccountCardBillData, VISA_FIELDS_VisaAccountCardBillData)

namespace {

// A sign of 0 marks a hold: isFreezeType() tests for it, and getAmountStr() then shows the digits
// bare.
struct BizType
{
    const char* type;
    const char* key;
    char sign; // '+', '-' or 0
};

// The row order is the order bizTypes() hands out. Keys may repeat: the four remittance kinds
// share one text and differ only in type and sign.
constexpr BizType kBizTypes[] = {
    {"TRADE_FROZEN_AMOUNT", "transaction_authorization_freeze", 0},
    {"TRADE_FROZEN_FEE", "TRADE_FROZEN_FEE", 0},
    {"TRADE_AUTH_FAILED_FEE", "visa_transaction_auth_failed_fee", '-'},
    {"TRADE_AMOUNT", "ravu_transaction_amount", '-'},
    {"TRADE_FEE", "transaction_settlement_fee", '-'},
    {"TRADE_UNFROZE_AMOUNT", "transaction_cancellation", '+'},
    {"TRADE_UNFROZE_FEE", "transaction_fee_reversal", '+'},
    {"TRADE_REFUND_AMOUNT", "visa_transaction_9", '+'},
    {"TRADE_REFUND_FEE", "refund_processing_fee", '-'},
    {"CARD_OPEN_FEE", "visa_card_open_2", '-'},
    {"TRANSFER_IN", "visa_transfer", '+'},
    {"TRANSFER_OUT", "visa_transfer_1", '-'},
    {"GS_SERVICE_FEE", "transaction_trade_service_fee", '-'},
    {"TRANSFER_IN_FEE", "visa_deposit_fee", '-'},
    {"GS_CHARGEBACK_AMOUNT", "visa_chargeback_amount", '+'},
    {"GS_CHARGEBACK_FEE", "visa_chargeback_fee", '-'},
    {"GS_ATM_BALANCE_INQUIRE_FEE", "visa_atm_balance_inquire_fee", '-'},
    {"GS_ATM_WITHDRAW_AMOUNT", "visa_atm_withdraw_amount", '-'},
    {"GS_ATM_WITHDRAW_FEE", "visa_atm_withdraw_fee", '-'},
    {"GS_TDS_FEE", "security_verification_fee", '-'},
    {"GS_TRANSFER_IN_AMOUNT", "visa_external_transfer_in_amount", '+'},
    {"GS_SETTLE_ADJUSTMENT_AMOUNT", "visa_settle_adjustment_amount", '+'},
    {"GS_REMITTANCE_PAY", "visa_gs_remittance_pay", '-'},
    {"GS_REMITTANCE_PLATFORM_FEE", "visa_gs_remittance_pay", '-'},
    {"GS_REMITTANCE_PAY_REFUND", "visa_gs_remittance_pay", '+'},
    {"GS_REMITTANCE_PLATFORM_FEE_REFUND", "visa_gs_remittance_pay", '+'},
};

// Exact, case-sensitive match. The result points into the static table, so it stays valid and is
// not the caller's to free. An absent type and an unlisted one both give nullptr.
const BizType* find(const std::optional<QString>& type)
{
    if (!type)
        return nullptr;
    for (const BizType& b : kBizTypes)
        if (*type == QLatin1String(b.type))
            return &b;
    return nullptr;
}

} // namespace

namespace visa_bill {

const QStringList& bizTypes()
{
    // Built once, on the first call.
    static const QStringList all = [] {
        QStringList out;
        for (const BizType& b : kBizTypes)
            out.append(QString::fromLatin1(b.type));
        return out;
    }();
    return all;
}

QString shortestNumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("--");
    // Zero lies below the 1e-6 bound and would otherwise take the exponent form. Negative zero
    // compares equal to 0 as well and loses its sign here.
    if (value == 0)
        return QStringLiteral("0.0");
    const double a = std::fabs(value);
    // The size is tested without the sign: -0.35 stays "-0.35", 10 becomes "10" and then "10.0",
    // and 1e-7 falls through to the exponent form.
    if (a >= 1e-6 && a < 1e21) {
        QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
        if (!s.contains(QLatin1Char('.')))
            s += QStringLiteral(".0");
        return s;
    }
    // "1e-07" -> "1e-7", "1.5e+22" -> "1.5e+22".
    QString s = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0 || e + 2 > s.size())
        return s;
    // For "1e-07" the parts are "1", "-" and "07". The loop drops leading zeros but keeps at least
    // one digit, which leaves "7".
    QString mantissa = s.left(e), sign = s.mid(e + 1, 1), digits = s.mid(e + 2);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return mantissa + QLatin1Char('e') + sign + digits;
}

QString formatDateTime(const QString& text)
{
    return QString(text).replace(QLatin1Char('T'), QLatin1Char(' '));
}

} // namespace visa_bill

const char* VisaAccountCardBillData::bizTypeKey() const
{
    const BizType* b = find(type);
    return b ? b->key : nullptr;
}

bool VisaAccountCardBillData::isFreezeType() const
{
    const BizType* b = find(type);
    return b && b->sign == 0;
}

QString VisaAccountCardBillData::getBizTypeStr() const
{
    const char* key = bizTypeKey();
    return key ? LtRuntime::textByKey(QString::fromLatin1(key)) : QString();
}

QString VisaAccountCardBillData::getAmountStr() const
{
    const BizType* b = find(type);
    if (!b)
        return QString();
    if (!amount)
        return QStringLiteral("--");
    // The kind alone decides the sign, so the one in the amount is dropped: TRADE_FEE with 10 or
    // -10 gives "-10.0", TRANSFER_IN with -25.5 gives "+25.5".
    const QString digits = visa_bill::shortestNumberText(std::fabs(*amount) + 0.0);
    return b->sign ? QString(QLatin1Char(b->sign)) + digits : digits;
}

QString VisaAccountCardBillData::getStatusStr(const QString& statusWord)
{
    static const QList<std::pair<const char*, const char*>> words = {
        {"PENDING", "visa_047109de"},       {"AUTHORIZED", "visa_92ef36ae"},  {"SUCCEED", "my_team_text_51"},
        {"FAILED", "visa_transaction_1"},   {"VOID", "visa_transaction_8"},   {"PROCESSING", "visa_processing"},
        {"REJECTED", "visa_rejected"},
    };
    for (const auto& [word, key] : words)
        if (statusWord == QLatin1String(word))
            return LtRuntime::textByKey(QString::fromLatin1(key));
    return LtRuntime::textByKey(QStringLiteral("my_team_text_51"));
}
