#include "features/trade/common/apis/quota_repositories.h"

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
std::optional<QJsonArray> storedList(const char* key)
{
    const Preferences* prefs = Preferences::instance();
    const auto text = prefs ? prefs->getString(QString::fromLatin1(key)) : std::nullopt;
    if (!text)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    if (!doc.isArray())
        throw RecordParseError("stored favourites are not a list");
    return doc.array();
}
} // namespace

QStringList QuotaPrefs::getOptionalSymbol()
{
    QStringList out;
    const auto list = storedList("optionalSymbolList");
    if (!list)
        return out;
    for (const QJsonValue& v : *list) {
        if (!v.isString())
            throw RecordParseError("stored favourite is not a text");
        out << v.toString();
    }
    return out;
}

QList<OptionalFuturesSymbol> FuturesQuotaPrefs::getOptionalSymbol()
{
    QList<OptionalFuturesSymbol> out;
    const auto list = storedList("optionalSymbolListFutures");
    if (!list)
        return out;
    for (const QJsonValue& v : *list) {
        if (!v.isObject())
            throw RecordParseError("stored futures favourite is not an object");
        out << OptionalFuturesSymbol::fromJson(v.toObject());
    }
    return out;
}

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
        if (c->displayLevel && *c->displayLevel != SpotMarketDisplayLevel::full)
            continue;
        out.append(SpotSymbolStar{s});
    }
    co_return out;
}

FuturesTickertModel FuturesTickertModel::fromMap(const QJsonObject& j)
{
    const QJsonValue c = j.value(QStringLiteral("c"));
    return FuturesTickertModel{j.value(QStringLiteral("s")).toString(), j.value(QStringLiteral("r")).toVariant().toString(),
                               c.isString() ? c.toString() : c.isDouble() ? QString::number(c.toDouble(), 'g', 17) : QString()};
}

FuturesTickertModel FuturesTickertModel::fromTicker(const FuturesTicker& t)
{
    return FuturesTickertModel{t.s.value_or(QString()), t.r.value_or(QString()), t.c.value_or(QString())};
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
        for (const QString& s : symbols)
            source.append(OptionalFuturesSymbol{s, {}, {}, {}});
    } else {
        source = FuturesQuotaPrefs::getOptionalSymbol();
    }
    auto& configs = FuturesMarketConfigRepository::instance();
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
        const FuturesSymbolModel* shown = (u && u->isDisplay) ? u
                                          : (c && c->isDisplay) ? c
                                                                                : nullptr;
        if (!shown)
            continue;
        if (signedIn) {
            const FuturesSymbolModel* names = u ? u : c;
            out.append(SpotSymbolStar{s, names->contractType, names->cnName, names->enName});
        } else {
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
    args.queryParameters = {{QStringLiteral("isDelivery"), true}, {QStringLiteral("isPredict"), false}};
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
    futuresTickerCache() = FuturesTickerCache();
    MarketLists::resetForTest();
}

QCoro::Task<std::optional<QList<FuturesTickertModel>>> FuturesTickersCacheManager::refreshFuturesUTickers()
{
    FuturesQuotaRepository repo;
    const auto list = co_await repo.getFuturesTickers(QStringLiteral("v1/future-u"));
    if (!list || list->isEmpty())
        co_return std::nullopt;
    auto& c = futuresTickerCache();
    for (const FuturesTickertModel& t : *list) {
        if (!t.s.isEmpty())
            c.put(t.s, t);
    }
    const QList<FuturesTickertModel> tickers = all();
    futures_lists::pushUTickers(tickers);
    co_return tickers;
}
