/*
 * Holds the rules for choosing a withdrawal network, attaching its fee and recognising an email
 * address, plus a table of network owners by type. The rules keep no state of their own: callers
 * pass in the networks, address matches and current choice, and take back the outcome. toVariant()
 * flattens a network with its fee for display, and chosenNetwork() goes the other way, from a
 * picked map to the typed entry.
 */
#include "features/asset/controller/withdraw/chain_withdraw_network.h"

#include "features/asset/models/deposit/token_relation_network_ext.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

QVariantMap WithdrawNetwork::toVariant() const
{
    QVariantMap m = toQJsonValue(network.toJson()).toObject().toVariantMap();
    // Inserted after the JSON fields, so these two keys win over fields of the same name. A
    // missing chain fee or amount reads as "0".
    m.insert(QStringLiteral("networkName"), network.networkName());
    m.insert(QStringLiteral("fee"), chainFee && chainFee->withdrawFeeAmount ? *chainFee->withdrawFeeAmount : QStringLiteral("0"));
    return m;
}

namespace withdraw_network_owners {

namespace {
QHash<QString, std::function<ChainWithdrawNetworkMixin*()>>& owners()
{
    // Built on first use, so add() works even when called during the static initialisation of
    // another source file.
    static QHash<QString, std::function<ChainWithdrawNetworkMixin*()>> table;
    return table;
}
} // namespace

void add(const QString& type, std::function<ChainWithdrawNetworkMixin*()> finder)
{
    // A second add() for the same type replaces the earlier finder.
    owners().insert(type, std::move(finder));
}

ChainWithdrawNetworkMixin* find(const QString& type)
{
    const auto f = owners().value(type);
    // An unknown type yields an empty function, hence nullptr; a registered finder runs on every
    // call and may itself return null.
    return f ? f() : nullptr;
}

} // namespace withdraw_network_owners

namespace withdraw_network_rules {

std::optional<WithdrawNetwork> chosenNetwork(const std::optional<QList<WithdrawNetwork>>& networks,
                                             const QVariant& chosen)
{
    if (chosen.typeId() != QMetaType::QVariantMap || !networks)
        return std::nullopt;
    const QVariant chainId = chosen.toMap().value(QStringLiteral("chainId"));
    // Compared as QVariant, which converts between numeric types, so an id that became a double
    // still equals the stored integer. A map without chainId matches nothing.
    for (const WithdrawNetwork& n : *networks)
        if (n.network.chainId && QVariant(*n.network.chainId) == chainId)
            return n;
    return std::nullopt;
}

bool sameChoice(const std::optional<WithdrawNetwork>& a, const std::optional<WithdrawNetwork>& b)
{
    // Only the network is compared, so the same network with a different chainFee is not a new
    // choice.
    return (!a && !b) || (a && b && a->network == b->network);
}

MatchChoice applyMatch(const std::optional<QList<WithdrawNetwork>>& networks,
                       const std::optional<QList<WithdrawAddressMatch>>& matches,
                       const std::optional<WithdrawNetwork>& current)
{
    // With no match data or no networks there is nothing to judge by, so the current choice
    // stands.
    if (!matches || matches->isEmpty() || !networks || networks->isEmpty())
        return {false, current};
    const auto fits = [&](const std::optional<qint64>& chainId) {
        return std::any_of(matches->begin(), matches->end(),
                           [&](const WithdrawAddressMatch& m) { return m.chainId == chainId && m.isMatch == true; });
    };
    std::optional<WithdrawNetwork> next = current;
    QList<WithdrawNetwork> candidates;
    for (const WithdrawNetwork& n : *networks)
        if (fits(n.network.chainId))
            candidates.append(n);
    // One fitting network is chosen automatically; with several, the user's choice is left alone.
    // If only chain 56 fits, a current choice of 1 switches to 56; if 1 and 56 both fit, 1 stays.
    if (candidates.size() == 1 && !sameChoice(candidates.first(), current))
        next = candidates.first();
    // A choice the address does not fit is cleared: with 1 and 56 fitting, a current 137 ends as
    // no choice and is reported as changed.
    if (next && !fits(next->network.chainId))
        next.reset();
    return {!sameChoice(next, current), next};
}

bool attachChainFees(QList<WithdrawNetwork>& networks, const QList<CurrencyNetworkFeeRate>& rates,
                     const std::optional<QString>& currency)
{
    for (const CurrencyNetworkFeeRate& rate : rates) {
        if (rate.currency != currency)
            continue;
        // The currency was found, so the answer is true, but without chains the networks keep the
        // fees they had.
        if (!rate.chains || rate.chains->isEmpty())
            return true;
        for (WithdrawNetwork& n : networks) {
            // Cleared before the search, so a chain absent from the new rates does not keep an old
            // fee.
            n.chainFee.reset();
            for (const ChainFee& fee : *rate.chains)
                if (fee.chain == n.network.chain) {
                    n.chainFee = fee;
                    break;
                }
        }
        return true;
    }
    return false;
}

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression rule(QStringLiteral(
        "^(?:[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,63}|_[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,62})@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return rule.match(text).hasMatch();
}

} // namespace withdraw_network_rules
