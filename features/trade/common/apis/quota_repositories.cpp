/*
 * Builds the favourites lists for spot and futures, and reads, converts and caches futures
 * tickers. Each favourites call collects symbols, then drops those whose market configuration is
 * not loaded, not found or not meant for display, so an early call can return an empty list.
 * Ticker maps are read and written through one key table, while socket tickers are copied field by
 * field. refreshFuturesUTickers() fetches a list, merges it into a process-wide cache keyed by s
 * and pushes the whole cache to the futures state.
 */
#include "features/trade/common/apis/quota_repositories.h"

#include "common/market/record_readers.h"

#include "common/service/market_data/market_repositories.h"
#include "common/utils/safe_convert.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/first_seen_map.h"
#include "features/trade/common/apis/futures_list_receiver.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/common/constant/user_info_manager.h"
#include "platform/preferences/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>

OptionalFuturesSymbol OptionalFuturesSymbol::fromJson(const QJsonObject& j)
{
    return OptionalFuturesSymbol{record::textIf(j, "symbol"), record::textIf(j, "contractType"),
                                 record::textIf(j, "cnName"), record::textIf(j, "enName")};
}

QJsonObject OptionalFuturesSymbol::toJson() const
{
    return QJsonObject{{QStringLiteral("symbol"), valueOrNull(symbol)},
                       {QStringLiteral("contractType"), valueOrNull(contractType)},
                       {QStringLiteral("cnName"), valueOrNull(cnName)},
                       {QStringLiteral("enName"), valueOrNull(enName)}};
}

namespace {
std::optional<QString> storedText(const char* key)
{
    // Having no Preferences instance gives the same answer as a missing key, so callers then see
    // an empty favourites list.
    const Preferences* prefs = Preferences::instance();
    return prefs ? prefs->getString(QString::fromLatin1(key)) : std::nullopt;
}

QJsonArray storedArray(const QString& stored)
{
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    // Text that does not parse gives a null document, so malformed JSON and a JSON object such as
    // {} both end in the throw.
    if (!doc.isArray())
        throw RecordParseError("stored favourites are not a list");
    return doc.array();
}
} // namespace

QStringList QuotaPrefs::getOptionalSymbol()
{
    const auto stored = storedText("optionalSymbolList");
    return stored ? toProxyDataList(*stored) : QStringList();
}

QStringList QuotaPrefs::toProxyDataList(const QString& stored)
{
    QStringList out;
    for (const QJsonValue& v : storedArray(stored))
        out << ::toString(v);
    return out;
}

QList<OptionalFuturesSymbol> FuturesQuotaPrefs::getOptionalSymbol()
{
    const auto stored = storedText("optionalSymbolListFutures");
    return stored ? toProxyDataList(*stored) : QList<OptionalFuturesSymbol>();
}

QList<OptionalFuturesSymbol> FuturesQuotaPrefs::toProxyDataList(const QString& stored)
{
    QList<OptionalFuturesSymbol> out;
    for (const QJsonValue& v : storedArray(stored)) {
        // One bad element rejects the whole stored list.
        if (!v.isObject())
            throw RecordParseError("stored futures favourite is not an object");
        out << OptionalFuturesSymbol::fromJson(v.toObject());
    }
    return out;
}

// Nothing is returned when the star request gives no list, while an empty list means that no
// favourite can be shown. Signed out, a stored text that is not a list throws out of the awaited
// task. The order of the source list is kept.
QCoro::Task<std::optional<QList<SpotSymbolStar>>> QuotaRepository::getOptionalList()
{
    QStringList symbols;
    if (UserInfoManager().isLogin()) {
        SpotRepository repo;
        const auto stars = co_await repo.getSymbolStar();
        if (!stars)
            co_return std::nullopt;
        for (const auto& s : *stars)
            symbols << s.symbol;
    } else {
        symbols = QuotaPrefs::getOptionalSymbol();
    }
    auto& configs = SpotMarketConfigRepository::instance();
    QList<SpotSymbolStar> out;
    for (const QString& s : std::as_const(symbols)) {
        const auto c = configs.getSpotMarketConfig(s);
        if (!c || c->state == SpotMarketState::delisted)
            continue;
        // A missing display level passes as full; a level set to something else hides the pair.
        if (c->displayLevel && *c->displayLevel != SpotMarketDisplayLevel::full)
            continue;
        out.append(SpotSymbolStar{s});
    }
    co_return out;
}

namespace {
using TickerNumber = double FuturesTickertModel::*;
using TickerText = QString FuturesTickertModel::*;
using TickerFlag = bool FuturesTickertModel::*;
enum class TickerRule { number, text, flag };
// One row of the key table: rule says which of the three member pointers is set, and the other two
// stay null. Going through a pointer that does not match the rule would use a null member pointer,
// so rows are built with the helpers below.
struct TickerKey
{
    const char* key;
    TickerRule rule;
    TickerNumber number = nullptr;
    TickerText text = nullptr;
    TickerFlag flag = nullptr;
};
constexpr TickerKey tickerNum(const char* k, TickerNumber m) { return {k, TickerRule::number, m, nullptr, nullptr}; }
constexpr TickerKey tickerTxt(const char* k, TickerText m) { return {k, TickerRule::text, nullptr, m, nullptr}; }
constexpr TickerKey tickerFlg(const char* k, TickerFlag m) { return {k, TickerRule::flag, nullptr, nullptr, m}; }

using TM = FuturesTickertModel;
// In the record's order.
const TickerKey kTickerKeys[] = {
    tickerNum("Tz8Low24", &TM::Tz8Low24), tickerNum("FundingLongR", &TM::FundingLongR), tickerNum("At", &TM::At), tickerNum("Prz24", &TM::Prz24),
    tickerNum("Tz8Turnover24", &TM::Tz8Turnover24), tickerNum("High24", &TM::High24), tickerNum("FundingPredictedR", &TM::FundingPredictedR),
    tickerNum("SzAsk1", &TM::SzAsk1), tickerNum("SzBid1", &TM::SzBid1), tickerTxt("Sym", &TM::Sym), tickerNum("Low24", &TM::Low24),
    tickerNum("SzAsk", &TM::SzAsk), tickerNum("Turnover24", &TM::Turnover24), tickerNum("Volume24", &TM::Volume24),
    tickerNum("Tz8Prz24", &TM::Tz8Prz24), tickerNum("SettPrz", &TM::SettPrz), tickerNum("PrzAsk1", &TM::PrzAsk1),
    tickerNum("OpenInterest", &TM::OpenInterest), tickerNum("PrzBid1", &TM::PrzBid1), tickerNum("LastPrz", &TM::LastPrz),
    tickerNum("SEQ", &TM::SEQ), tickerNum("SzBid", &TM::SzBid), tickerNum("Tz8High24", &TM::Tz8High24), tickerNum("Volume", &TM::Volume),
    tickerFlg("my_mark_price", &TM::myMarkPrice), tickerTxt("a", &TM::a), tickerTxt("c", &TM::c), tickerTxt("h", &TM::h), tickerTxt("l", &TM::l),
    tickerTxt("o", &TM::o), tickerTxt("r", &TM::r), tickerTxt("s", &TM::s), tickerNum("t", &TM::t), tickerTxt("v", &TM::v),
    tickerFlg("isCollection", &TM::isCollection), tickerNum("p", &TM::p), tickerNum("P", &TM::P),
    tickerTxt("priceChangePercent", &TM::priceChangePercent)};
} // namespace

// This and toMap() both walk kTickerKeys, so a key added there is read and written alike. Keys are
// case-sensitive: p and P fill two separate members.
FuturesTickertModel FuturesTickertModel::fromMap(const QJsonObject& j)
{
    FuturesTickertModel m;
    for (const TickerKey& k : kTickerKeys) {
        switch (k.rule) {
        case TickerRule::number: m.*k.number = record::number(j, k.key).value_or(0.0); break;
        case TickerRule::text: m.*k.text = record::text(j, k.key).value_or(QString()); break;
        case TickerRule::flag: m.*k.flag = record::boolean(j, k.key).value_or(false); break;
        }
    }
    // contractType is not kept; it is read for its type check alone, so a wrong JSON type there
    // rejects the record as it does in a kept key.
    record::text(j, "contractType");
    return m;
}

// QJsonObject sorts by key, so the table's order does not show in the result. A key that was
// missing in fromMap() is written out with its default, such as 0 or false, not left out.
QJsonObject FuturesTickertModel::toMap() const
{
    QJsonObject out;
    for (const TickerKey& k : kTickerKeys) {
        switch (k.rule) {
        case TickerRule::number: out.insert(QLatin1String(k.key), this->*k.number); break;
        case TickerRule::text: out.insert(QLatin1String(k.key), this->*k.text); break;
        case TickerRule::flag: out.insert(QLatin1String(k.key), this->*k.flag); break;
        }
    }
    return out;
}

FuturesTickertModel FuturesTickertModel::fromTicker(const FuturesTicker& t)
{
    // The same record as fromMap of the ticker's map form would give.
    FuturesTickertModel m;
    // Nine members come from the ticker; the others keep the struct's defaults, just as absent
    // keys do in fromMap().
    m.s = t.s.value_or(QString());
    m.t = t.t ? double(*t.t) : 0.0;
    m.r = t.r.value_or(QString());
    m.o = t.o.value_or(QString());
    m.l = t.l.value_or(QString());
    m.h = t.h.value_or(QString());
    m.c = t.c.value_or(QString());
    m.a = t.a.value_or(QString());
    m.v = t.v.value_or(QString());
    return m;
}

QCoro::Task<QStringList> FuturesQuotaRepository::getFuturesOptionalListService(QString api)
{
    Request::GetArgs args;
    args.apiErrorHandler = hideApiError;
    QStringList out;
    Request::Response r;
    try {
        r = co_await Request::instance().get(u'/' + api + QStringLiteral("/user/user/collection/list"), args);
    } catch (const std::exception&) {
        // The caller cannot tell a failed request from an account without favourites: both give an
        // empty list.
        co_return out;
    }
    if (r && r->isArray()) {
        for (const QJsonValue& v : r->toArray())
            out << v.toString();
    }
    co_return out;
}

QCoro::Task<QList<SpotSymbolStar>> FuturesQuotaRepository::getOptionalList()
{
    const bool signedIn = UserInfoManager().isLogin();
    QList<OptionalFuturesSymbol> source;
    if (signedIn) {
        const QStringList symbols = co_await getFuturesOptionalListService(QStringLiteral("v1/future-u"));
        // The server sends symbols alone; type and names are filled in from the configuration
        // further down.
        for (const QString& s : symbols)
            source.append(OptionalFuturesSymbol{s, {}, {}, {}});
    } else {
        source = FuturesQuotaPrefs::getOptionalSymbol();
    }
    auto& configs = FuturesMarketConfigRepository::instance();
    // Both lists are held as locals because first() returns pointers into them, which have to stay
    // valid through the loop below.
    const QList<FuturesSymbolModel> uList = configs.getAllMarketConfig(false);
    const QList<FuturesSymbolModel> cList = configs.getAllMarketConfig(true);
    auto first = [](const QList<FuturesSymbolModel>& list, const QString& s) -> const FuturesSymbolModel* {
        for (const auto& m : list) {
            if (m.symbol == s)
                return &m;
        }
        return nullptr;
    };
    QList<SpotSymbolStar> out;
    for (const OptionalFuturesSymbol& f : std::as_const(source)) {
        const QString s = f.symbol.value_or(QString());
        const FuturesSymbolModel* u = first(uList, s);
        const FuturesSymbolModel* c = first(cList, s);
        // The first list wins when both display the symbol. An entry hidden there does not block
        // the other: with u hidden and c displayed, the symbol is still shown.
        const FuturesSymbolModel* shown = (u && u->isDisplay) ? u
                                          : (c && c->isDisplay) ? c
                                                                                : nullptr;
        if (!shown)
            continue;
        if (signedIn) {
            const FuturesSymbolModel* names = u ? u : c;
            out.append(SpotSymbolStar{s, names->contractType, names->cnName, names->enName});
        } else {
            // Signed out, type and names are the ones saved with the favourite, even when the
            // configuration now has others.
            out.append(SpotSymbolStar{s, f.contractType, f.cnName, f.enName});
        }
    }
    co_return out;
}

QCoro::Task<std::optional<QList<FuturesTickertModel>>> FuturesQuotaRepository::getFuturesTickers(QString api)
{
    // The USDT-margined tickers are one shared list (the futures symbol source loads it too).
    if (api == QLatin1String("v1/future-u")) {
        QCoro::Task<Request::Response> all = MarketLists::fetch(MarketList::FutureTickers);
        const Request::Response r = co_await all;
        co_return listPayload<FuturesTickertModel>(r, &FuturesTickertModel::fromMap);
    }
    Request::GetArgs args;
    args.query({{QStringLiteral("isDelivery"), true}, {QStringLiteral("isPredict"), false}});
    const auto r = co_await Request::instance().get(u'/' + api + QStringLiteral("/market/public/q/tickers"), args);
    co_return listPayload<FuturesTickertModel>(r, &FuturesTickertModel::fromMap);
}

namespace {
using FuturesTickerCache = FirstSeenMap<FuturesTickertModel>;
FuturesTickerCache& futuresTickerCache()
{
    static FuturesTickerCache c;
    return c;
}
} // namespace

QList<FuturesTickertModel> FuturesTickersCacheManager::all()
{
    return futuresTickerCache().values();
}

void FuturesTickersCacheManager::resetForTest()
{
    // A refill reads through MarketLists, so both are reset; clearing the cache alone would leave
    // the shared list as the last test had it.
    futuresTickerCache() = FuturesTickerCache();
    MarketLists::resetForTest();
}

QCoro::Task<std::optional<QList<FuturesTickertModel>>> FuturesTickersCacheManager::refreshFuturesUTickers()
{
    FuturesQuotaRepository repo;
    const auto list = co_await repo.getFuturesTickers(QStringLiteral("v1/future-u"));
    // An empty reply leaves both the cache and the futures state as they were.
    if (!list || list->isEmpty())
        co_return std::nullopt;
    auto& c = futuresTickerCache();
    for (const FuturesTickertModel& t : *list) {
        // s is the cache key, so a record without it is dropped.
        if (!t.s.isEmpty())
            c.put(t.s, t);
    }
    // The whole cache goes out, not just this reply, so a symbol seen earlier and missing now
    // keeps its last ticker.
    const QList<FuturesTickertModel> tickers = all();
    futures_lists::pushUTickers(tickers);
    co_return tickers;
}
