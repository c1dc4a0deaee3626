#pragma once
// Favourites that can be shown now, from the server when signed in and from the device when not,
// judged against the configuration caches; and the futures ticker cache.
#include "common/market/spot_market_config.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/models/market_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

/// One stored signed-out futures favourite.
struct OptionalFuturesSymbol
{
    std::optional<QString> symbol, contractType, cnName, enName;
    static OptionalFuturesSymbol fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

namespace QuotaPrefs {
/// "optionalSymbolList" through toProxyDataList; empty when absent.
QStringList getOptionalSymbol();
/// The stored text as a JSON list, each element in its text form; throws when it is no list.
QStringList toProxyDataList(const QString& stored);
} // namespace QuotaPrefs

namespace FuturesQuotaPrefs {
/// "optionalSymbolListFutures" through toProxyDataList; empty when absent.
QList<OptionalFuturesSymbol> getOptionalSymbol();
/// The stored text as a JSON list of favourite objects; throws when it is no list or an element no object.
QList<OptionalFuturesSymbol> toProxyDataList(const QString& stored);
} // namespace FuturesQuotaPrefs

class QuotaRepository
{
public:
    QCoro::Task<std::optional<QList<SpotSymbolStar>>> getOptionalList();
};

struct FuturesTicker;

/// A futures 24-hour ticker as the ticker cache and the trading state keep it, keyed by "s". The
/// figures of the second naming (Tz8Low24 … Volume) and the markers are kept to be written back.
struct FuturesTickertModel
{
    double Tz8Low24 = 0, FundingLongR = 0, At = 0, Prz24 = 0, Tz8Turnover24 = 0, High24 = 0, FundingPredictedR = 0,
           SzAsk1 = 0, SzBid1 = 0;
    QString Sym{};
    double Low24 = 0, SzAsk = 0, Turnover24 = 0, Volume24 = 0, Tz8Prz24 = 0, SettPrz = 0, PrzAsk1 = 0,
           OpenInterest = 0, PrzBid1 = 0, LastPrz = 0, SEQ = 0, SzBid = 0, Tz8High24 = 0, Volume = 0;
    /// "my_mark_price".
    bool myMarkPrice = false;
    QString a{};
    /// The last price "c" as text.
    QString c{};
    QString h{}, l{}, o{};
    /// The 24-hour change rate "r" as text.
    QString r{};
    QString s{};
    double t = 0;
    QString v{};
    bool isCollection = false;
    double p = 0, P = 0;
    QString priceChangePercent{};

    /// Missing keys take their defaults; a value of the wrong JSON type throws RecordParseError.
    static FuturesTickertModel fromMap(const QJsonObject& json);
    /// The 38 kept keys, each as stored.
    QJsonObject toMap() const;
    /// A socket ticker, without a detour through an object: every ticker frame takes this path.
    static FuturesTickertModel fromTicker(const FuturesTicker& ticker);
};

class FuturesQuotaRepository
{
public:
    QCoro::Task<QList<SpotSymbolStar>> getOptionalList();
    QCoro::Task<QStringList> getFuturesOptionalListService(QString api);
    QCoro::Task<std::optional<QList<FuturesTickertModel>>> getFuturesTickers(QString api);
};

class FuturesTickersCacheManager
{
public:
    /// All cached USDT-margined tickers after a refill; nothing when the refill was empty.
    QCoro::Task<std::optional<QList<FuturesTickertModel>>> refreshFuturesUTickers();
    static QList<FuturesTickertModel> all();
    static void resetForTest();
};
