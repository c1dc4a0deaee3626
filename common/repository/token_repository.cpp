#include "common/repository/token_repository.h"

#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "platform/core/url_path.h"

TokenRelationNetwork TokenRelationNetwork::fromJson(const QJsonObject& json)
{
    const auto integer = [&](const char* key) -> std::optional<qint64> {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInteger()))
            return std::nullopt;
        return v.toInteger();
    };
    const auto text = [&](const char* key) -> std::optional<QString> {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    TokenRelationNetwork n;
    n.id = integer("id");
    n.currencyId = integer("currencyId");
    n.chainId = integer("chainId");
    n.weight = integer("weight");
    n.isNeedMemo = integer("isNeedMemo");
    n.confirmations = integer("confirmations");
    n.withdrawPrecision = integer("withdrawPrecision");
    n.depositStatus = integer("depositStatus");
    n.withdrawStatus = integer("withdrawStatus");
    n.relationDepositStatus = integer("relationDepositStatus");
    n.relationWithdrawStatus = integer("relationWithdrawStatus");
    n.supportDepositSpeed = integer("supportDepositSpeed");
    n.withdrawNeedMemo = integer("withdrawNeedMemo");
    n.currency = text("currency");
    n.chain = text("chain");
    n.protocol = text("protocol");
    n.depositMinAmount = text("depositMinAmount");
    n.withdrawMinAmount = text("withdrawMinAmount");
    n.contract = text("contract");
    n.tradeLink = text("tradeLink");
    n.blockLink = text("blockLink");
    return n;
}

QCoro::Task<QList<TokenModel>> TokenRepository::getTokenList()
{
    const ApiClient::Data result =
        co_await ApiClient::instance().get(currenciesPath, ApiClient::GetOptions::withoutLoading());
    if (!result)
        co_return QList<TokenModel>();
    co_return TokenListData::fromJson(*result).currencies.value_or(QList<TokenModel>());
}

ConvertMap TokenRepository::parseConvertMap(const std::optional<QJsonObject>& result)
{
    ConvertMap table;
    if (!result)
        return table;
    for (auto it = result->constBegin(); it != result->constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        QMap<QString, Decimal> rates;
        const QJsonObject units = it.value().toObject();
        for (auto u = units.constBegin(); u != units.constEnd(); ++u) {
            if (!u.value().isString()) {
                MvtLog::d(QStringLiteral("currency convert map parse stopped: rate %1 of %2 is not a text")
                              .arg(u.key(), it.key()));
                return table;
            }
            rates.insert(u.key(), Decimal::parse(u.value().toString()).value_or(Decimal()));
        }
        table.insert(it.key().toLower(), rates);
    }
    return table;
}

QCoro::Task<ConvertMap> TokenRepository::getCurrencyConvertMapData(QString converts)
{
    QVariantMap query;
    query.insert(QStringLiteral("converts"), converts);
    const ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(query);
    const ApiClient::Data result = co_await ApiClient::instance().get(convertPath, options);
    co_return parseConvertMap(result);
}

QCoro::Task<ConvertMap> TokenRepository::getCurrencyConvertMapDataTx(QString currencyNames)
{
    QVariantMap query;
    query.insert(QStringLiteral("currencyNames"), currencyNames);
    const ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(query);
    const ApiClient::Data result = co_await ApiClient::instance().get(convertPath, options);
    co_return parseConvertMap(result);
}

QCoro::Task<QList<TokenRelationNetwork>> TokenRepository::getTokenRelationNetworkList(qint64 currencyId)
{
    QList<TokenRelationNetwork> out;
    const std::optional<QString> id = url_path::segment(QString::number(currencyId));
    if (!id)
        co_return out;
    const QString path = currencyPath + u'/' + *id;
    const ApiClient::Data result = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading());
    if (result && result->value(QStringLiteral("data")).isArray())
        for (const QJsonValue& v : result->value(QStringLiteral("data")).toArray())
            if (v.isObject())
                out << TokenRelationNetwork::fromJson(v.toObject());
    co_return out;
}

QCoro::Task<QList<FiatCurrency>> TokenRepository::getFiatCurrencyList(bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    const ApiClient::Data result = co_await ApiClient::instance().get(fiatListPath, o);
    QList<FiatCurrency> out;
    if (result && result->value(QStringLiteral("data")).isArray())
        for (const QJsonValue& v : result->value(QStringLiteral("data")).toArray())
            if (v.isObject())
                out << FiatCurrency::fromJson(v.toObject());
    co_return out;
}

QCoro::Task<QList<TokenModel>> TokenRepository::getHotCurrency()
{
    const ApiClient::Data result = co_await ApiClient::instance().get(hotPath, ApiClient::GetOptions::withoutLoading());
    QList<TokenModel> out;
    if (result && result->value(QStringLiteral("currencies")).isArray())
        for (const QJsonValue& v : result->value(QStringLiteral("currencies")).toArray())
            out << TokenModel::fromJson(v.toObject());
    co_return out;
}

QCoro::Task<std::optional<TokenListData>> TokenRepository::getSpecifiedCurrencies(QList<qint64> currencyIds)
{
    if (currencyIds.isEmpty()) {
        TokenListData empty;
        empty.currencies = QList<TokenModel>();
        co_return empty;
    }
    QVariantList ids; // a list value repeats the query key, once per id
    for (qint64 id : currencyIds)
        ids << id;
    QVariantMap query;
    query.insert(QStringLiteral("currencyIds"), ids);
    const ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(query);
    const ApiClient::Data result = co_await ApiClient::instance().get(specifiedPath, options);
    if (!result)
        co_return std::nullopt;
    co_return TokenListData::fromJson(*result);
}
