/*
 * Turns a withdraw risk reason into two answers: whether the outbound transfer is refused, and
 * which text explains it. Just the first part of the rule that is not blank counts, so "GA/MOBILE"
 * is let through although a phone change is listed too.
 */
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_guard.h"

#include "l10n/lt_text.h"

QString firstWithdrawRiskRule(const std::optional<QString>& rule)
{
    const QString whole = rule.value_or(QString());
    for (const QString& part : whole.split(QLatin1Char('/')))
        if (!part.trimmed().isEmpty())
            return part;
    return whole;
}

bool visaOutboundTransferWithdrawRiskBlocked(const WithdrawRiskReasonResp& reason)
{
    return reason.banned && firstWithdrawRiskRule(reason.riskRule) != QLatin1String("GA");
}

std::optional<QString> visaOutboundTransferRiskBlockMessage(const WithdrawRiskReasonResp& reason)
{
    if (!visaOutboundTransferWithdrawRiskBlocked(reason))
        return std::nullopt;
    const QString rule = firstWithdrawRiskRule(reason.riskRule);
    const char* key = rule == QLatin1String("MOBILE")             ? "visa_outbound_security_lock_phone_changed"
                      : rule == QLatin1String("NEW_DEVICE_LOGIN") ? "visa_outbound_security_lock_new_device"
                                                                  : nullptr;
    // A blocked reason may have no text, so nullopt does not mean that the transfer is allowed.
    if (!key)
        return std::nullopt;
    return lt(key, {reason.bannedHours});
}
