/*
 * Defines the card check records and builds a readable text of each; the text of the check
 * contains that of its message.
 */
#include "features/visa/models/visa_kyc_check_entity.h"

AI_RECORD_DEFINE(VisaKycMessage, VISA_FIELDS_VisaKycMessage)
AI_RECORD_DEFINE(VisaKycCheckEntity, VISA_FIELDS_VisaKycCheckEntity)

namespace {
QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QString VisaKycMessage::toString() const
{
    return QStringLiteral("VisaKycMessage{title: ") + title + QStringLiteral(", content: ") + content
           + QStringLiteral("}");
}

QString VisaKycCheckEntity::toString() const
{
    // Cards appear as a count only, so no card field enters the text. The message is the one
    // optional member printed and reads "null" when absent.
    return QStringLiteral("VisaKycCheckEntity{canOpen: ") + flag(canOpen) + QStringLiteral(", opened: ") + flag(opened)
           + QStringLiteral(", physicalOpened: ") + flag(physicalOpened) + QStringLiteral(", visaCards: ")
           + QString::number(visaCards.size()) + QStringLiteral(", physicalApplyStatus: ") + physicalApplyStatus
           + QStringLiteral(", message: ") + (message ? message->toString() : QStringLiteral("null"))
           + QStringLiteral("}");
}
