#pragma once
// The cards as the transfer screens see them: the physical card's account (the card list, its
// balances and fee) is set by installVisaFeature; the virtual card's balances come from ravu_card.
#include "features/asset/apis/transfer_accounts.h"
#include "features/visa/models/visa_account_models.h"

namespace visa_transfer {
TransferCard card(const VisaAccountCardData& card);
QList<TransferCard> cards(const QList<VisaAccountCardData>& list);
/// One entry per card account: amount minus frozen, exactly (each 0 when absent).
QList<TransferBalance> balances(const VisaAccountBalanceData& data);
/// Sets the physical card's provider.
void install();
} // namespace visa_transfer
