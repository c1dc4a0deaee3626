#pragma once
// The outbound transfer's flow state. For now its card rule only, which the card tab shares.
#include "features/visa/models/visa_account_card_entity.h"

class VisaOutboundTransferFlowController
{
public:
    /// Active virtual or physical cards (trimmed, upper-cased), virtual first, each kind in order.
    static QList<VisaAccountCardData> filterAndSortOutgoingTransferCards(const QList<VisaAccountCardData>& cards);
};
