#pragma once
// The outbound transfer is refused for a while after the phone number changed or the account
// signed in on a new device; an authenticator change alone does not stop it.
#include "features/account/models/fa_models.h"

#include <QString>
#include <optional>

/// The first part of a "/"-separated rule text that is not blank, as written; else the whole text.
QString firstWithdrawRiskRule(const std::optional<QString>& rule);
bool visaOutboundTransferWithdrawRiskBlocked(const WithdrawRiskReasonResp& reason);
/// The message for a blocked reason whose rule has one; nothing otherwise.
std::optional<QString> visaOutboundTransferRiskBlockMessage(const WithdrawRiskReasonResp& reason);
