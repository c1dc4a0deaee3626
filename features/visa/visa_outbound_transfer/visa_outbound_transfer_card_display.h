#pragma once
// Texts the outbound pages share: the card's title line, the recent list's masks, amounts and
// times.
#include "features/visa/models/visa_account_card_entity.h"
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"

class VisaOutboundTransferCardDisplay
{
public:
    /// "Card Account (4821)".
    static QString cardTitleLine(const QString& lastFour);
    /// The masked number's last four characters, "****" when it has fewer.
    static QString cardLastFour(const std::optional<VisaAccountCardData>& card);
    /// "--" without a card, else the title line of its last four.
    static QString titleOf(const std::optional<VisaAccountCardData>& card);
};

namespace VisaOutboundPayeeRules {
/// PayPal accounts are always e-mail addresses; an Alipay account is one when it holds "@" or a letter.
bool _payeeAccountUsesEmailValidation(const QString& walletType, const QString& account);
bool _isValidPayeeEmail(const QString& account);
bool _isValidPayeeAccount(const QString& walletType, const QString& account);
/// "Please enter a valid email address" for a typed account that must be an e-mail and is not; else "".
QString _payeeAccountInvalidMessage(const QString& walletType, const QString& account);
} // namespace VisaOutboundPayeeRules

namespace VisaOutboundRecentText {
/// "ab***@mail.com" for e-mail accounts, "138****8000" for 8 or more characters, else unmasked.
QString _maskAccount(const OptText& account);
/// The receive amount cut to 2 decimals with grouping and the upper-case currency; "" without one.
QString _recentAmountText(const VisaOutboundRecentRecipient& r);
/// "yyyy-MM-dd HH:mm:ss" in local time; a text that is not a date-time without its "T" and fraction.
QString _formatRecentTime(const OptText& createTime);
QString _recentStatusLabel(const OptText& status);
/// "PAYPAL" or "ALIPAY" (the default).
QString _recentWalletType(const VisaOutboundRecentRecipient& r);
/// The wallet's picture: PayPal's, else Alipay's.
QString _recentPaymentMethodIcon(const VisaOutboundRecentRecipient& r);
} // namespace VisaOutboundRecentText
