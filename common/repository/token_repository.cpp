#include "common/repository/token_repository.h"
#include "platform/core/ordered_json_optional.h"

#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "platform/core/url_path.h"

TokenRelationNetwork TokenRelationNetwork::fromJson(const QJsonObject& json)
{
    using N = TokenRelationNetwork;
    static const json_record::Fields<N> fields{
        json_record::integer("id", &N::id),
        json_record::integer("currencyId", &N::currencyId),
        json_record::integer("chainId", &N::chainId),
        json_record::integer("weight", &N::weight),
        json_record::integer("isNeedMemo", &N::isNeedMemo),
        json_record::integer("confirmations", &N::confirmations),
        json_record::integer("withdrawPrecision", &N::withdrawPrecision),
        json_record::integer("depositStatus", &N::depositStatus),
        json_record::integer("withdrawStatus", &N::withdrawStatus),
        json_record::integer("relationDepositStatus", &N::relationDepositStatus),
        json_record::integer("relationWithdrawStatus", &N::relationWithdrawStatus),
        json_record::integer("supportDepositSpeed", &N::supportDepositSpeed),
        json_record::integer("withdrawNeedMemo", &N::withdrawNeedMemo),
        json_record::string("currency", &N::currency),
        json_record::string("chain", &N::chain),
        json_record::string("protocol", &N::protocol),
        json_record::string("depositMinAmount", &N::depositMinAmount),
        json_record::string("withdrawMinAmount", &N::withdrawMinAmount),
        json_record::string("contract", &N::contract),
        json_record::string("tradeLink", &N::tradeLink),
        json_record::string("blockLink", &N::blockLink)};
    return fields.read(json);
}

QCoro::Task<QList<TokenModel>> TokenRepository::getTokenList()
{
    const ApiClient::Data result =
        co_await ApiClient::instance().get(currenciesPath, ApiClient::GetOptions::withoutLoading());
    if (!result)
        co_return QList<TokenModel>();
    co_return TokenListData::fromJson(*result).currencies.value_or(QList<TokenModel>());
}

ConvertMap TokenRepository::parseConvertMap(const std::optional<OrderedJson>& result)
{
    ConvertMap table;
    if (!result || !result->is_object())
        return table;
    for (const auto& coin : result->items()) {
        if (!coin.value().is_object())
            continue;
        const QString name = QString::fromStdString(coin.key());
        QMap<QString, Decimal> rates;
        for (const auto& unit : coin.value().items()) {
            const QString unitName = QString::fromStdString(unit.key());
            if (!unit.value().is_string()) {
                MvtLog::d(QStringLiteral("currency convert map parse stopped: rate %1 of %2 is not a text").arg(unitName, name));
                return table;
            }
            rates.insert(unitName, Decimal::parse(QString::fromStdString(unit.value().get<std::string>())).value_or(Decimal()));
        }
        table.insert(name.toLower(), rates);
    }
    return table;
}

QCoro::Task<ConvertMap> TokenRepository::convertMapFor(QString key, QString names)
{
    const QVariantMap query{{key, names}};
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(query);
    // The data object comes back sorted; the answer's own text keeps the coins' order.
    std::optional<OrderedJson> ordered;
    options.onBody = [&ordered](const QByteArray& body) {
        const OrderedJson envelope = parseOrderedJson(body);
        if (envelope.is_object() && envelope.contains("data"))
            ordered = envelope["data"];
    };
    const ApiClient::Data result = co_await ApiClient::instance().get(convertPath, std::move(options));
    if (!result)
        co_return ConvertMap();
    co_return parseConvertMap(ordered ? ordered : std::optional<OrderedJson>(toOrderedJson(*result)));
}

QCoro::Task<ConvertMap> TokenRepository::getCurrencyConvertMapData(QString converts)
{
    return convertMapFor(QStringLiteral("converts"), std::move(converts));
}

QCoro::Task<ConvertMap> TokenRepository::getCurrencyConvertMapDataTx(QString currencyNames)
{
    return convertMapFor(QStringLiteral("currencyNames"), std::move(currencyNames));
}

OrderedJson TokenRelationNetwork::toJson() const
{
    const auto put = [](const auto& v) { return orderedOrNull(v); };
    OrderedJson o = OrderedJson::object();
    o["id"] = put(id);
    o["currencyId"] = put(currencyId);
    o["currency"] = put(currency);
    o["chainId"] = put(chainId);
    o["chain"] = put(chain);
    o["protocol"] = put(protocol);
    o["weight"] = put(weight);
    o["isNeedMemo"] = put(isNeedMemo);
    o["confirmations"] = put(confirmations);
    o["depositMinAmount"] = put(depositMinAmount);
    o["withdrawMinAmount"] = put(withdrawMinAmount);
    o["withdrawPrecision"] = put(withdrawPrecision);
    o["depositStatus"] = put(depositStatus);
    o["withdrawStatus"] = put(withdrawStatus);
    o["relationDepositStatus"] = put(relationDepositStatus);
    o["relationWithdrawStatus"] = put(relationWithdrawStatus);
    o["contract"] = put(contract);
    o["supportDepositSpeed"] = put(supportDepositSpeed);
    o["tradeLink"] = put(tradeLink);
    o["blockLink"] = put(blockLink);
    o["withdrawNeedMemo"] = put(withdrawNeedMemo);
    return o;
}

QString TokenRelationNetwork::networkName() const
{
    const QString c = chain.value_or(QString());
    if (protocol && !protocol->isEmpty())
        return c + QLatin1Char('(') + *protocol + QLatin1Char(')');
    return c;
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
