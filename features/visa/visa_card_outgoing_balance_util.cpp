/*
 * Turns card balances into USDT texts keyed by card id. mapForCards counts the cards of each kind,
 * picks the balances that belong to a card's kind and lets formattedAvailableUsdt find the amount,
 * which twoDecimalsDown then formats. No state is kept between calls.
 */
#include "features/visa/visa_card_outgoing_balance_util.h"

QString VisaCardOutgoingBalanceUtil::twoDecimalsDown(const Decimal& value)
{
    // Rounding down never shows more than is there: 12.309 gives 12.30, and -0.001 gives -0.01.
    QString s = value.setScale(2, Decimal::Rounding::Floor).toPlainString(false);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}

std::optional<QString> VisaCardOutgoingBalanceUtil::formattedAvailableUsdt(
    const std::optional<VisaAccountBalanceData>& balances, const QString& cardId, bool allowAggregate)
{
    if (!balances)
        return std::nullopt;
    for (const VisaAccountBalanceAccountBalance& b : balances->accountBalances.value_or(QList<VisaAccountBalanceAccountBalance>()))
        if (b.cardId.value_or(QString()).trimmed() == cardId)
            return twoDecimalsDown(b.available());
    // An absent or empty total gives no text, while one that cannot be parsed counts as zero.
    if (allowAggregate && balances->availableAmount && !balances->availableAmount->isEmpty())
        return twoDecimalsDown(Decimal::parse(balances->availableAmount->trimmed()).value_or(Decimal()));
    return std::nullopt;
}

QMap<QString, QString> VisaCardOutgoingBalanceUtil::mapForCards(const QList<VisaAccountCardData>& cards,
                                                                const std::optional<VisaAccountBalanceData>& physicalBalances,
                                                                const std::optional<VisaAccountBalanceData>& virtualBalances)
{
    QMap<QString, QString> out;
    int virtualCount = 0, physicalCount = 0;
    // Cards without an id are counted too, so a total that two cards share is not credited to one
    // of them.
    for (const VisaAccountCardData& c : cards) {
        virtualCount += c.isVirtualVisaCard() ? 1 : 0;
        physicalCount += c.isPhysicalVisaCard() ? 1 : 0;
    }
    for (const VisaAccountCardData& c : cards) {
        const QString id = c.cardId.value_or(QString()).trimmed();
        if (id.isEmpty())
            continue;
        const bool isVirtual = c.isVirtualVisaCard();
        const std::optional<QString> text = isVirtual ? formattedAvailableUsdt(virtualBalances, id, virtualCount == 1)
                                                      : formattedAvailableUsdt(physicalBalances, id, physicalCount == 1);
        // A card with no known amount stays out of the map, which keeps it distinct from a card
        // holding 0.00.
        if (text && !text->isEmpty())
            out.insert(id, *text);
    }
    return out;
}
