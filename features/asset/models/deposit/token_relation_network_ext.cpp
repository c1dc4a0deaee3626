#include "features/asset/models/deposit/token_relation_network_ext.h"

namespace token_network {

QJsonObject toJson(const TokenRelationNetwork& n)
{
    const auto i = [](const std::optional<qint64>& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    const auto t = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    return QJsonObject{{"id", i(n.id)},
                       {"currencyId", i(n.currencyId)},
                       {"currency", t(n.currency)},
                       {"chainId", i(n.chainId)},
                       {"chain", t(n.chain)},
                       {"protocol", t(n.protocol)},
                       {"weight", i(n.weight)},
                       {"isNeedMemo", i(n.isNeedMemo)},
                       {"confirmations", i(n.confirmations)},
                       {"depositMinAmount", t(n.depositMinAmount)},
                       {"withdrawMinAmount", t(n.withdrawMinAmount)},
                       {"withdrawPrecision", i(n.withdrawPrecision)},
                       {"depositStatus", i(n.depositStatus)},
                       {"withdrawStatus", i(n.withdrawStatus)},
                       {"relationDepositStatus", i(n.relationDepositStatus)},
                       {"relationWithdrawStatus", i(n.relationWithdrawStatus)},
                       {"contract", t(n.contract)},
                       {"supportDepositSpeed", i(n.supportDepositSpeed)},
                       {"tradeLink", t(n.tradeLink)},
                       {"blockLink", t(n.blockLink)},
                       {"withdrawNeedMemo", i(n.withdrawNeedMemo)}};
}

QString networkName(const TokenRelationNetwork& n)
{
    const QString c = n.chain.value_or(QString());
    if (n.protocol && !n.protocol->isEmpty())
        return c + QLatin1Char('(') + *n.protocol + QLatin1Char(')');
    return c;
}

} // namespace token_network
