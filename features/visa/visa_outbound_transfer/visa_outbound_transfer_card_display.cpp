/*
 * Turns card, payee and order fields into display texts and icon paths, and checks payee accounts.
 * The functions keep no changing state: they trim what they get and fall back to a placeholder,
 * the raw text or a default. A single decision, whether an account must be an e-mail address,
 * drives both the validity test and its message. The wallet type likewise decides the icon.
 */
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_card_display.h"

#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QRegularExpression>

QString VisaOutboundTransferCardDisplay::cardTitleLine(const QString& lastFour)
{
    return StringExt::format(lt("visa_outbound_card_account_title"), {lastFour});
}

QString VisaOutboundTransferCardDisplay::cardLastFour(const std::optional<VisaAccountCardData>& card)
{
    const QString mask = card ? card->maskCardNumber.value_or(QString()).trimmed() : QString();
    return mask.size() >= 4 ? mask.right(4) : QStringLiteral("****");
}

QString VisaOutboundTransferCardDisplay::titleOf(const std::optional<VisaAccountCardData>& card)
{
    // Without a card cardLastFour would give "****", so the missing card is caught here first.
    return card ? cardTitleLine(cardLastFour(card)) : QStringLiteral("--");
}

namespace VisaOutboundPayeeRules {

bool _payeeAccountUsesEmailValidation(const QString& walletType, const QString& account)
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    const QString t = account.trimmed();
    // For ALIPAY, "13800138000" gives false, while "user1" gives true and must then pass as an
    // e-mail address.
    return walletType == QLatin1String("PAYPAL") || t.contains(QLatin1Char('@')) || letter.match(t).hasMatch();
}

bool _isValidPayeeEmail(const QString& account)
{
    static const QRegularExpression email(
        QStringLiteral("^[A-Za-z0-9_]+([-+.][A-Za-z0-9_]+)*@[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*\\.[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*$"));
    const QString t = account.trimmed();
    return !t.isEmpty() && email.match(t).hasMatch();
}

bool _isValidPayeeAccount(const QString& walletType, const QString& account)
{
    const QString t = account.trimmed();
    if (t.isEmpty())
        return false;
    return !_payeeAccountUsesEmailValidation(walletType, t) || _isValidPayeeEmail(t);
}

QString _payeeAccountInvalidMessage(const QString& walletType, const QString& account)
{
    const QString t = account.trimmed();
    // A blank account gets no message although _isValidPayeeAccount rejects it, so an empty
    // message does not mean the account is valid.
    if (!t.isEmpty() && _payeeAccountUsesEmailValidation(walletType, t) && !_isValidPayeeEmail(t))
        return lt("withdraw_input_incorrect_email_tip");
    return {};
}

} // namespace VisaOutboundPayeeRules

namespace VisaOutboundRecentText {

QString _maskAccount(const OptText& account)
{
    const QString a = VisaRemittanceJson::trimmed(account);
    if (a.isEmpty())
        return QStringLiteral("--");
    if (a.contains(QLatin1Char('@'))) {
        const QStringList parts = a.split(QLatin1Char('@'));
        if (parts.size() >= 2 && parts.first().size() > 2)
            return parts.first().left(2) + QStringLiteral("***@") + parts.last();
        return a;
    }
    // From 8 characters on, the first three and last four cannot overlap.
    return a.size() >= 8 ? a.left(3) + QStringLiteral("****") + a.right(4) : a;
}

QString _recentAmountText(const VisaOutboundRecentRecipient& r)
{
    const QString amount = VisaRemittanceJson::trimmed(r.receiveAmount);
    if (amount.isEmpty())
        return {};
    const QString currency = VisaRemittanceJson::trimmed(r.receiveCurrency).toUpper();
    const auto value = Decimal::parse(amount);
    // "1234.567" with "usd" gives "1,234.56 USD"; an amount that does not parse is shown as it
    // came.
    const QString shown = value ? DecimalNumberFormatExtension::formatDown(*value, 2, true) : amount;
    return currency.isEmpty() ? shown : shown + QLatin1Char(' ') + currency;
}

QString _formatRecentTime(const OptText& createTime)
{
    const QString t = VisaRemittanceJson::trimmed(createTime);
    if (t.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    // A time with "Z" or an offset is shifted to the local zone; Qt reads one without either as
    // local already, so only its layout changes.
    if (dt.isValid())
        return dt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // "2024-13-01T10:00:00.5Z" has no valid month, so it ends up here and becomes "2024-13-01
    // 10:00:00"; cutting at the dot drops the zone too.
    QString s = t;
    const qsizetype tee = s.indexOf(QLatin1Char('T'));
    if (tee >= 0)
        s[tee] = QLatin1Char(' ');
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot > 0)
        s = s.left(dot);
    return s;
}

QString _recentStatusLabel(const OptText& status)
{
    switch (visaRemittanceOrderListUiStatus(status)) {
    case VisaRemittanceOrderUiStatus::success:
        return lt("visa_outbound_status_success");
    case VisaRemittanceOrderUiStatus::failed:
        return lt("visa_outbound_status_failed");
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the enum.
    case VisaRemittanceOrderUiStatus::processing:
        break;
    }
    return lt("visa_outbound_status_processing");
}

QString _recentWalletType(const VisaOutboundRecentRecipient& r)
{
    // A recognised wallet type wins over the payment method, in any letter case; the method's text
    // is consulted only when the type is blank or something else.
    const QString w = VisaRemittanceJson::trimmed(r.walletType).toUpper();
    if (w == QLatin1String("PAYPAL") || w == QLatin1String("ALIPAY"))
        return w;
    return visaRemittanceWalletTypeFromPaymentMethod(r.paymentMethod).value_or(QStringLiteral("ALIPAY"));
}

QString _recentPaymentMethodIcon(const VisaOutboundRecentRecipient& r)
{
    return _recentWalletType(r) == QLatin1String("PAYPAL") ? QStringLiteral("assets/images/visa/icon_paypal.svg")
                                                          : QStringLiteral("assets/images/visa/icon_alipay.svg");
}

} // namespace VisaOutboundRecentText
