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
/// "optionalSymbolList": a JSON list of symbols; empty when absent; throws when not such a list.
QStringList getOptionalSymbol();
} // namespace QuotaPrefs

namespace FuturesQuotaPrefs {
/// "optionalSymbolListFutures"; empty when absent; throws when not readable.
QList<OptionalFuturesSymbol> getOptionalSymbol();
} // namespace FuturesQuotaPrefs

class QuotaRepository
{
public:
    QCoro::Task<std::optional<QList<SpotSymbolStar>>> getOptionalList();
};

struct FuturesTicker;

/// A futures 24-hour ticker as the ticker cache keeps it, keyed by "s": the fields the screens read.
struct FuturesTickertModel
{
    QString s;
    /// The 24-hour change rate "r" as text.
    QString r;
    /// The last price "c" as text (a number sent in its place is taken by its text form).
    QString c;
    static FuturesTickertModel fromMap(const QJsonObject& json);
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
