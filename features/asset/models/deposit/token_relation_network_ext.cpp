#include "features/asset/models/deposit/token_relation_network_ext.h"

#include "common/utils/safe_convert.h"

namespace token_network {

QJsonObject toJson(const TokenRelationNetwork& n)
{
    return QJsonObject{{"id", valueOrNull(n.id)},
                       {"currencyId", valueOrNull(n.currencyId)},
                       {"currency", valueOrNull(n.currency)},
                       {"chainId", valueOrNull(n.chainId)},
                       {"chain", valueOrNull(n.chain)},
                       {"protocol", valueOrNull(n.protocol)},
                       {"weight", valueOrNull(n.weight)},
                       {"isNeedMemo", valueOrNull(n.isNeedMemo)},
                       {"confirmations", valueOrNull(n.confirmations)},
                       {"depositMinAmount", valueOrNull(n.depositMinAmount)},
                       {"withdrawMinAmount", valueOrNull(n.withdrawMinAmount)},
                       {"withdrawPrecision", valueOrNull(n.withdrawPrecision)},
                       {"depositStatus", valueOrNull(n.depositStatus)},
                       {"withdrawStatus", valueOrNull(n.withdrawStatus)},
                       {"relationDepositStatus", valueOrNull(n.relationDepositStatus)},
                       {"relationWithdrawStatus", valueOrNull(n.relationWithdrawStatus)},
                       {"contract", valueOrNull(n.contract)},
                       {"supportDepositSpeed", valueOrNull(n.supportDepositSpeed)},
                       {"tradeLink", valueOrNull(n.tradeLink)},
                       {"blockLink", valueOrNull(n.blockLink)},
                       {"withdrawNeedMemo", valueOrNull(n.withdrawNeedMemo)}};
}

QString networkName(const TokenRelationNetwork& n)
{
    const QString c = n.chain.value_or(QString());
    if (n.protocol && !n.protocol->isEmpty())
        return c + QLatin1Char('(') + *n.protocol + QLatin1Char(')');
    return c;
}

} // namespace token_network
