#pragma once
// A currency's withdrawal networks as the form and the add-address page hold them, and the rules
// both apply to them: which network a typed address picks, and which chain fee each network shows.
#include "common/repository/token_repository.h"
#include "features/asset/models/withdraw/withdraw_models.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

/// One network of the form, with the fee settings of its chain (absent when none came).
struct WithdrawNetwork
{
    TokenRelationNetwork network;
    std::optional<ChainFee> chainFee;

    bool isOpen() const { return network.withdrawStatus == 1 && network.relationWithdrawStatus == 1; }
    QVariantMap toVariant() const;
};

/// What the network picker reads of the controller that owns the networks.
class ChainWithdrawNetworkMixin
{
public:
    virtual ~ChainWithdrawNetworkMixin() = default;
    virtual const std::optional<QList<WithdrawNetwork>>& relationNetworkList() const = 0;
    virtual const std::optional<QList<WithdrawAddressMatch>>& addressMatchNetworkList() const = 0;
    virtual const std::optional<WithdrawNetwork>& chainNetwork() const = 0;
    /// The picker's choice; a network of the same chain as the current one changes nothing.
    virtual void pickNetwork(const WithdrawNetwork& network) = 0;
    virtual QString networkCurrencyCode() const = 0;
};

/// Other owners of networks the picker can serve (the add-address page), by type name.
namespace withdraw_network_owners {
void add(const QString& type, std::function<ChainWithdrawNetworkMixin*()> finder);
ChainWithdrawNetworkMixin* find(const QString& type);
} // namespace withdraw_network_owners

namespace withdraw_network_rules {

/// What the address match asks of the chosen network.
struct MatchChoice
{
    bool change = false;
    std::optional<WithdrawNetwork> network;
};

/// The single network the address fits is chosen; a chosen network it does not fit is dropped.
/// Nothing changes while either list is absent or empty.
MatchChoice applyMatch(const std::optional<QList<WithdrawNetwork>>& networks,
                       const std::optional<QList<WithdrawAddressMatch>>& matches,
                       const std::optional<WithdrawNetwork>& current);

/// Each network takes the fee of its chain from the settings of currency; a currency whose
/// settings list no chain keeps the fees it has. Returns whether the currency had settings.
bool attachChainFees(QList<WithdrawNetwork>& networks, const QList<CurrencyNetworkFeeRate>& rates,
                     const std::optional<QString>& currency);

/// The network the network page answered with (a map naming its chainId); nothing when the page
/// was dismissed or the chain is not among networks.
std::optional<WithdrawNetwork> chosenNetwork(const std::optional<QList<WithdrawNetwork>>& networks,
                                             const QVariant& chosen);

/// Whether two choices name the same network (both none counts as the same).
bool sameChoice(const std::optional<WithdrawNetwork>& a, const std::optional<WithdrawNetwork>& b);

/// The e-mail rule of the internal-transfer receiver.
bool isEmailAddress(const QString& text);

} // namespace withdraw_network_rules
