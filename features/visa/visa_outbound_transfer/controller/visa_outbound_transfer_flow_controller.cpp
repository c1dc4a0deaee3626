#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

QList<VisaAccountCardData>
VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(const QList<VisaAccountCardData>& cards)
{
    QList<VisaAccountCardData> virtualCards, physicalCards;
    for (const VisaAccountCardData& c : cards) {
        if (!c.isOutboundTransferEligible())
            continue;
        (c.isVirtualVisaCard() ? virtualCards : physicalCards).append(c);
    }
    return virtualCards + physicalCards;
}
