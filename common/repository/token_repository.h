#pragma once
// The public coin catalogue: coins, a coin's networks, hot coins, chosen coins, the fiat currencies
// offered for valuation and the conversion-rate tables. Failed requests are reported by the HTTP
// client and give the empty results below.
#include "platform/core/ordered_json.h"
#include "common/models/token_model.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <optional>

/// Coin code (lower case) -> unit code -> value of one coin in the unit.
using ConvertMap = QMap<QString, QMap<QString, Decimal>>;

/// One network of a coin; each key is kept only when it has the expected JSON type.
struct TokenRelationNetwork
{
    std::optional<qint64> id, currencyId, chainId, weight, isNeedMemo, confirmations, withdrawPrecision,
        depositStatus, withdrawStatus, relationDepositStatus, relationWithdrawStatus, supportDepositSpeed,
        withdrawNeedMemo;
    std::optional<QString> currency, chain, protocol, depositMinAmount, withdrawMinAmount, contract, tradeLink,
        blockLink;
    /// The deposit address and memo fetched for this network; never read from or written to JSON.
    std::optional<QString> address, memo;

    static TokenRelationNetwork fromJson(const QJsonObject& json);
    /// Every JSON key in the record's order, absent values as null.
    OrderedJson toJson() const;
    /// "chain(protocol)", or the chain alone without a protocol.
    QString networkName() const;
    /// Two records of the same reply: every JSON field equal (the fetched address and memo aside).
    bool operator==(const TokenRelationNetwork& other) const { return toJson() == other.toJson(); }
};

class TokenRepository
{
public:
    static inline const QString currenciesPath = QStringLiteral("/v1/spot/balance/public/currencies");
    static inline const QString convertPath = QStringLiteral("/v1/spot/balance/public/price/currency/convert");
    static inline const QString currencyPath = QStringLiteral("/v1/spot/balance/public/currency");
    static inline const QString fiatListPath = QStringLiteral("/v1/spot/balance/public/price/currency/country-currency");
    static inline const QString hotPath = QStringLiteral("/v1/spot/balance/public/hot/currencies");
    static inline const QString specifiedPath = QStringLiteral("/v1/spot/balance/public/specified-currencies");

    static QCoro::Task<QList<TokenModel>> getTokenList();
    /// converts: comma-separated unit codes.
    static QCoro::Task<ConvertMap> getCurrencyConvertMapData(QString converts);
    /// currencyNames: comma-separated coin codes.
    static QCoro::Task<ConvertMap> getCurrencyConvertMapDataTx(QString currencyNames);
    static QCoro::Task<QList<TokenRelationNetwork>> getTokenRelationNetworkList(qint64 currencyId);
    static QCoro::Task<QList<FiatCurrency>> getFiatCurrencyList(bool isShowLoading);
    static QCoro::Task<QList<TokenModel>> getHotCurrency();
    static QCoro::Task<std::optional<TokenListData>> getSpecifiedCurrencies(QList<qint64> currencyIds);

    /// The rate table of a rate answer: coins whose value is not an object are skipped; a rate that
    /// is not text ends the parse with the coins completed before it; a text that is no number is 0.
    /// The coins in the order the answer gives them, up to the first one holding a rate that is no text.
    static ConvertMap parseConvertMap(const std::optional<OrderedJson>& result);

private:
    /// The rate table of the coins or units named (comma-separated) under the query key.
    static QCoro::Task<ConvertMap> convertMapFor(QString key, QString names);
};
