/*
 * Turns futures REST endpoints into typed calls: a method builds an ordered query or body, sends
 * it through the shared Request client and reads the answer into records. The reading helper it
 * picks decides what a missing or wrongly shaped answer becomes: no value, an empty list, a thrown
 * RecordParseError or a RepoError. Orders, margin changes and closes are read through movedFlagOf
 * or placementResult, which keep "refused" apart from "not known whether it was booked". Static
 * initialisers also register the plate and favourites calls that other code uses without naming
 * this class.
 */
#include "features/trade/futures/apis/futures_repository.h"

#include "features/trade/futures/apis/futures_query.h"

#include "common/market/decimal_ext.h"
#include "common/network/api_response.h"
#include "common/network/submit_outcome.h"
#include "common/utils/put_if.h"
#include "features/trade/common/apis/futures_collection_source.h"
#include "features/trade/common/apis/futures_plate_source.h"
#include "features/trade/common/apis/spot_repository.h"
#include "platform/core/clock.h"

#include <QLoggingCategory>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcFuturesRepo, "ravu.futures.repository")

namespace {
using Pairs = QList<std::pair<QString, QJsonValue>>;

// The error handler that quiet calls install. It does not look at the exception, so every API
// error gets the same treatment.
bool swallow(const ApiException&)
{
    return true;
}

// The GETs in this file pass through here. Path and query are taken by value because the coroutine
// can suspend, and a reference to a caller's temporary would dangle by the time it resumes.
QCoro::Task<Request::Response> getAt(QString path, FuturesQuery query, bool quiet = false)
{
    Request::GetArgs args;
    // Hands over the values and their order together. The map alone is sorted by name, so the
    // order list is what keeps the members in the sequence they were written.
    query.applyTo(args);
    if (quiet)
        args.apiErrorHandler = swallow;
    co_return co_await Request::instance().get(std::move(path), std::move(args));
}

// Booleans, whole numbers and texts have a form here; anything else becomes null. Numbers must be
// whole, because toInteger gives 0 for a value such as 0.5. Prices and quantities are therefore
// passed as texts.
nlohmann::ordered_json toOrdered(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toInteger();
    if (v.isString())
        return v.toString().toStdString();
    return nullptr;
}

// A JSON body keeps its keys in the order they were added (QJsonObject would sort them).
RequestBody jsonBody(const Pairs& pairs)
{
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    // Assigning by key means a repeated name is written once: it keeps its first place and takes
    // the last value.
    for (const auto& [k, v] : pairs)
        o[k.toStdString()] = toOrdered(v);
    return QByteArray::fromStdString(o.dump());
}

// Writes the pairs as an encoded form in the order given, every value as text. The flags plus a
// symbol give isPredict=true&isDelivery=true&symbol=btc_usdt, and a whole number 42 is written as
// 42.
RequestBody formBody(const Pairs& pairs)
{
    QUrlQuery q;
    for (const auto& [k, v] : pairs)
        q.addQueryItem(k, v.isBool() ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                     : v.toVariant().toString());
    return q.toString(QUrl::FullyEncoded).toUtf8();
}

// How one POST is sent. The defaults mean a JSON body, the client's usual error handling, no
// loading display and no URL parameters. Callers fill it with designated initialisers, which must
// follow the order of declaration, so moving a field can stop a caller from compiling.
struct PostOpts
{
    bool form = false;
    bool quiet = false;
    bool loading = false;
    FuturesQuery query = {};
};

QCoro::Task<Request::Response> postAt(QString path, Pairs body, PostOpts o = {})
{
    Request::PostArgs args;
    if (o.form) {
        args.headers.set("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        args.data = formBody(body);
    } else if (!body.isEmpty()) {
        // With no pairs and no form flag the data is left unset, so not even an empty {} is
        // written. openFutures and cancelEntrust take this path.
        args.data = jsonBody(body);
    }
    o.query.applyTo(args);
    if (o.quiet)
        args.apiErrorHandler = swallow;
    args.isShowLoading = o.loading;
    co_return co_await Request::instance().post(std::move(path), std::move(args));
}

// Three results: true, false, or no value. No value covers both a missing answer and one that is
// not a boolean, and the caller cannot tell these two apart.
std::optional<bool> flagOf(const Request::Response& r)
{
    return r && r->isBool() ? std::optional<bool>(r->toBool()) : std::nullopt;
}

// A move of money or of a position answers true or false. Any other success answer does not tell
// whether it was booked: said once and raised as of unknown outcome, so the caller reloads.
std::optional<bool> movedFlagOf(const Request::Response& r, const QString& path)
{
    // Only an answer that did arrive with another type raises here. A missing answer passes on and
    // becomes no value in flagOf.
    if (r && !r->isBool())
        SubmitOutcome::raiseUnreadableAnswer(path);
    return flagOf(r);
}

// Throws for a missing answer as well as for a wrong shape. getRecordAt returns before this when
// nothing came, but direct callers such as symbolTicker throw in both cases.
QJsonObject requireObject(const Request::Response& r)
{
    if (!r || !r->isObject())
        throw RecordParseError("the answer is not an object");
    return r->toObject();
}

/// A GET answered with one record; nothing when no answer came.
template<class T>
QCoro::Task<std::optional<T>> getRecordAt(QString path, FuturesQuery query, bool quiet = false)
{
    const auto r = co_await getAt(std::move(path), std::move(query), quiet);
    if (!r)
        co_return std::nullopt;
    co_return T::fromJson(requireObject(r));
}

// The strict list read: a missing answer or anything but an array throws. That check has to come
// first, because the result of listPayload is dereferenced without a further test.
template<class T, class Reader>
QList<T> requireList(const Request::Response& r, Reader reader)
{
    if (!r || !r->isArray())
        throw RecordParseError("the answer is not a list");
    return *listPayload<T>(r, reader);
}

// Reads the elements that _readPagedItems finds. One element that is not an object fails the whole
// page, so the caller does not get a list with a silent gap in it.
template<class T, class Reader>
QList<T> pagedItems(const Request::Response& r, Reader reader)
{
    QList<T> out;
    for (const QJsonValue& v : FuturesRepository::_readPagedItems(r)) {
        if (!v.isObject())
            throw RecordParseError("a paged element is not an object");
        out.append(reader(v.toObject()));
    }
    return out;
}

// The elements of an account list the trade screens show (positions, open and TP/SL orders, ranks):
// a list, or a page object's "items" list; data null (which arrives as an empty object) is an empty
// page. Any other shape did not read: the screen keeps what it shows rather than taking "none".
QJsonArray accountListItems(const Request::Response& r)
{
    if (r && r->isArray())
        return r->toArray();
    if (r && r->isObject()) {
        const QJsonObject o = r->toObject();
        if (o.isEmpty())
            return {};
        const QJsonValue items = o.value(QStringLiteral("items"));
        if (items.isArray())
            return items.toArray();
        // A key that is absent reads as undefined, not as null. So {"items":null} is an empty
        // page, while {"total":3} falls through to the throw below.
        if (items.isNull())
            return {};
    }
    throw RecordParseError("the answer is not a list");
}

// All or nothing, like pagedItems, but built on accountListItems. A single element that is not an
// object throws, and the callers turn that into a failed result instead of a shortened list.
template<class T, class Reader>
QList<T> accountList(const Request::Response& r, Reader reader)
{
    QList<T> out;
    for (const QJsonValue& v : accountListItems(r)) {
        if (!v.isObject())
            throw RecordParseError("a list element is not an object");
        out.append(reader(v.toObject()));
    }
    return out;
}

// The lenient read: a missing answer or another shape gives an empty list. A caller that must tell
// "none" from "not read" has to check first, as collectionList does. Elements that are not texts
// are converted, so 5 becomes "5".
QStringList textList(const Request::Response& r)
{
    QStringList out;
    if (r && r->isArray()) {
        for (const QJsonValue& v : r->toArray())
            out << (v.isString() ? v.toString() : v.toVariant().toString());
    }
    return out;
}

const QString kBtc = QStringLiteral("btc_usdt");
// The single ticker and single index price reads fall back to btc_usdt when the symbol is empty.
// The other reads here send the symbol as it was given.
QString orBtc(const QString& s)
{
    return s.isEmpty() ? kBtc : s;
}

// The usual "these lists and every kind" flags, as texts (form bodies) or booleans (queries).
Pairs predictDeliveryTexts(const std::optional<QString>& symbol)
{
    // The flags are texts, so closeAllPositions, which sends JSON, writes "true" in quotes.
    // Without a symbol the key is left out altogether.
    Pairs p{{QStringLiteral("isPredict"), QStringLiteral("true")}, {QStringLiteral("isDelivery"), QStringLiteral("true")}};
    if (symbol)
        p.append({QStringLiteral("symbol"), *symbol});
    return p;
}

} // namespace

// --- The market data layer's reads.

QCoro::Task<std::optional<FuturesDepth>> FuturesRepository::depth(int limit, QString symbol)
{
    // Without a symbol no request is made. After that there are two ways to fail: no answer gives
    // no value, while an answer that is not an object throws.
    if (symbol.isEmpty())
        co_return std::nullopt;
    FuturesQuery a1{{QStringLiteral("symbol"), symbol}, {QStringLiteral("level"), limit}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/depth"), a1, true);
    if (!r)
        co_return std::nullopt;
    FuturesDepth d = FuturesDepth::fromJson(requireObject(r));
    // The book takes a snapshot only for the symbol it follows: one sent without "s" is that symbol's.
    if (!d.s)
        d.s = symbol;
    co_return d;
}

QCoro::Task<std::optional<QList<FuturesKline>>> FuturesRepository::kline(QString interval, QString symbol,
                                                                         std::optional<qint64> endTime, int limit)
{
    // startTime, and endTime when none is given, are inserted as invalid QVariants. They still
    // take their place in the order, which stays symbol, interval, startTime, endTime, limit.
    FuturesQuery a2{{QStringLiteral("symbol"), symbol},
                                   {QStringLiteral("interval"), interval},
                                   {QStringLiteral("startTime"), QVariant()},
                                   {QStringLiteral("endTime"), endTime ? QVariant(*endTime) : QVariant()},
                                   {QStringLiteral("limit"), limit}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/kline"), a2);
    co_return listPayload<FuturesKline>(r, [](const QJsonObject& o) { return FuturesKline::fromJson(o); });
}

QCoro::Task<std::optional<FuturesTicker>> FuturesRepository::ticker(QString symbol)
{
    FuturesQuery a3{{QStringLiteral("symbol"), orBtc(symbol)}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/ticker"), a3);
    // No data is none; data of another shape is an error the caller hears.
    if (!r || r->isNull() || r->isUndefined())
        co_return std::nullopt;
    co_return FuturesTicker::fromJson(requireObject(r));
}

QCoro::Task<std::optional<QList<FuturesTrade>>> FuturesRepository::deal(QString symbol)
{
    FuturesQuery a4{{QStringLiteral("symbol"), symbol}, {QStringLiteral("num"), 30}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/deal"), a4);
    co_return listPayload<FuturesTrade>(r, [](const QJsonObject& o) { return FuturesTrade::fromJson(o); });
}

QCoro::Task<std::optional<QList<FuturesMarkIndexPrice>>> FuturesRepository::markPrice(std::optional<QString> symbol)
{
    FuturesQuery q;
    putIf(q, "symbol", symbol);
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/mark-price"), q);
    // FuturesMarkIndexPrice serves mark and index prices alike, so the reader is told the kind.
    // symbolIndexPrice passes indexPrice for the same record type.
    co_return listPayload<FuturesMarkIndexPrice>(
        r, [](const QJsonObject& o) { return FuturesMarkIndexPrice::fromJson(o, MarkIndexKind::markPrice); });
}

QCoro::Task<std::optional<FuturesMarkIndexPrice>> FuturesRepository::symbolIndexPrice(QString symbol)
{
    FuturesQuery a5{{QStringLiteral("symbol"), orBtc(symbol)}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/symbol-index-price"), a5);
    // No data is none; data of another shape is an error the caller hears.
    if (!r || r->isNull() || r->isUndefined())
        co_return std::nullopt;
    co_return FuturesMarkIndexPrice::fromJson(requireObject(r), MarkIndexKind::indexPrice);
}

QCoro::Task<std::optional<QString>> FuturesRepository::listenKey()
{
    FuturesQuery a6{};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/user/listen-key"), a6, true);
    // No answer and an empty text both mean there is no key, while an answer of another type
    // throws. A caller that gets a value can rely on it being a non-empty text.
    if (!r)
        co_return std::nullopt;
    if (!r->isString())
        throw RecordParseError("the listen key is not a text");
    // An empty key would open a private channel that names no account.
    if (r->toString().isEmpty())
        co_return std::nullopt;
    co_return r->toString();
}

QCoro::Task<std::optional<QList<QJsonObject>>> FuturesRepository::plateList()
{
    FuturesQuery a7{};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/plate/list"), a7);
    // The reader returns each object untouched, so the plates reach the registered loader as raw
    // JSON.
    co_return listPayload<QJsonObject>(r, [](const QJsonObject& o) { return o; });
}

// The market notifier reads the USDT-margined plates through this.
static const bool kFuturesPlatesRegistered = futures_plates::setLoader([]() -> QCoro::Task<std::optional<QList<QJsonObject>>> {
    // The registration runs during static initialisation, and a repository is built anew for each
    // call. It lives in the coroutine's frame, so it stays valid across the wait. The lambda
    // captures nothing, which matters because captures belong to the lambda object and not to the
    // coroutine.
    FuturesRepository repo(KlineMarketType::uType);
    co_return co_await repo.plateList();
});

QCoro::Task<std::optional<QStringList>> FuturesRepository::collectionList()
{
    FuturesQuery a8{};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/user/collection/list"), a8, true);
    // Checked before textList, which would turn a failed read into an empty list. No value means
    // the favourites were not read; an empty list means there are none.
    if (!r || !r->isArray())
        co_return std::nullopt;
    co_return textList(r);
}

QCoro::Task<std::optional<bool>> FuturesRepository::collectionAdd(QString symbol)
{
    Pairs a9{{QStringLiteral("symbol"), symbol}};
    co_return flagOf(co_await postAt(_futuresUser() + QStringLiteral("/user/collection/add"), a9));
}

QCoro::Task<std::optional<bool>> FuturesRepository::collectionCancel(QString symbol)
{
    // Fills PostArgs itself instead of using postAt, because PostOpts has no field for
    // isReThrowError.
    Request::PostArgs args;
    args.data = jsonBody({{QStringLiteral("symbol"), symbol}});
    args.isReThrowError = false; // the message is shown; the caller only sees no answer
    co_return flagOf(co_await Request::instance().post(_futuresUser() + QStringLiteral("/user/collection/cancel"), args));
}

// The market notifier reads and changes the USDT-margined favourites through these.
static const bool kFuturesCollectionsRegistered = futures_collections::setCalls({
    []() -> QCoro::Task<std::optional<QStringList>> {
        // The three calls are given by position: list, add, cancel. Add and cancel have the same
        // signature, so swapping them would still compile.
        FuturesRepository repo(KlineMarketType::uType);
        co_return co_await repo.collectionList();
    },
    [](QString symbol) -> QCoro::Task<std::optional<bool>> {
        FuturesRepository repo(KlineMarketType::uType);
        co_return co_await repo.collectionAdd(std::move(symbol));
    },
    [](QString symbol) -> QCoro::Task<std::optional<bool>> {
        FuturesRepository repo(KlineMarketType::uType);
        co_return co_await repo.collectionCancel(std::move(symbol));
    }});

QCoro::Task<std::optional<FuturesOrderPaging>> FuturesRepository::orderEntrustList(
    std::optional<qint64> endTime, std::optional<int> page, std::optional<int> size, std::optional<qint64> startTime,
    QString state, std::optional<QString> symbol, QString type)
{
    // type and state are sent in every call and the optional members follow. The order written
    // here is the wire order, and it differs from the order of the parameters: symbol, page and
    // size come before the two times.
    FuturesQuery q{{QStringLiteral("type"), type}, {QStringLiteral("state"), state}};
    putIf(q, "symbol", symbol);
    putIf(q, "page", page);
    putIf(q, "size", size);
    putIf(q, "startTime", startTime);
    putIf(q, "endTime", endTime);
    co_return co_await getRecordAt<FuturesOrderPaging>(_futuresTrade() + QStringLiteral("/order-entrust/list"), q, true);
}

QCoro::Task<std::optional<QList<FuturesPosition>>> FuturesRepository::positionList(QString symbol)
{
    // Asks the same path as allPositionList, but with booleans for texts and welfareAccountVersion
    // false where that one sends "true". The two also read the answer into different records.
    FuturesQuery a10{{QStringLiteral("symbol"), symbol},
                                   {QStringLiteral("welfareAccountVersion"), false},
                                   {QStringLiteral("isDelivery"), true},
                                   {QStringLiteral("isPredict"), true}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/position/list"), a10,
                                  true);
    // Only the reading is guarded. An exception raised by the request itself passes to the caller,
    // while a record that does not read is logged and becomes no value.
    try {
        co_return listPayload<FuturesPosition>(r, &FuturesPosition::fromJson);
    } catch (const std::exception& e) {
        qCCritical(lcFuturesRepo) << "position list unreadable:" << e.what();
        co_return std::nullopt;
    }
}

// --- FuturesRepositoryMarket

QCoro::Task<FuturesTickertModel> FuturesRepository::symbolTicker(QString symbol)
{
    // The same endpoint as ticker, read into another model. Here a missing answer throws, where
    // ticker gives no value.
    FuturesQuery a11{{QStringLiteral("symbol"), orBtc(symbol)}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/ticker"), a11);
    co_return FuturesTickertModel::fromMap(requireObject(r));
}

QCoro::Task<FuturesPriceModel> FuturesRepository::oneMarkPrice(QString symbol)
{
    FuturesQuery a12{{QStringLiteral("symbol"), symbol}};
    const auto r =
        co_await getAt(_futuresMarket() + QStringLiteral("/q/symbol-mark-price"), a12);
    // Mark and index prices share one model, so the type is set from the endpoint that was asked:
    // MARK here, INDEX in oneIndexPrice.
    co_return FuturesPriceModel::fromMap(requireObject(r)).copyWith(CoinSelectedPrice::MARK);
}

QCoro::Task<FuturesPriceModel> FuturesRepository::oneIndexPrice(QString symbol)
{
    FuturesQuery a13{{QStringLiteral("symbol"), symbol}};
    const auto r =
        co_await getAt(_futuresMarket() + QStringLiteral("/q/symbol-index-price"), a13);
    co_return FuturesPriceModel::fromMap(requireObject(r)).copyWith(CoinSelectedPrice::INDEX);
}

QCoro::Task<FuturesFundRateModel> FuturesRepository::symbolFundRate(QString symbol)
{
    FuturesQuery a14{{QStringLiteral("symbol"), symbol}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/funding-rate"), a14);
    co_return FuturesFundRateModel::fromMap(requireObject(r));
}

QCoro::Task<FuturesSymbolModel> FuturesRepository::symbolDetail(QString symbol)
{
    FuturesQuery a15{{QStringLiteral("symbol"), symbol}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/symbol/detail"), a15);
    co_return FuturesSymbolModel::fromMap(requireObject(r));
}

QCoro::Task<QStringList> FuturesRepository::allSymbols()
{
    FuturesQuery a16{};
    // A failed read and an empty symbol list look the same to the caller, since textList gives an
    // empty list for both.
    co_return textList(co_await getAt(_futuresMarket() + QStringLiteral("/symbol/all"), a16));
}

QCoro::Task<QList<FuturesSymbolModel>> FuturesRepository::allSymbolList()
{
    FuturesQuery a17{{QStringLiteral("isPredict"), true}, {QStringLiteral("isDelivery"), true}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/symbol/list"), a17);
    // Stricter than allSymbols: a missing answer or another shape throws, so an empty result means
    // the server did send an empty list.
    co_return requireList<FuturesSymbolModel>(r, &FuturesSymbolModel::fromMap);
}

QCoro::Task<QList<FuturesTickertModel>> FuturesRepository::allCoinTicker()
{
    FuturesQuery a18{{QStringLiteral("isPredict"), true}, {QStringLiteral("isDelivery"), true}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/tickers"), a18);
    co_return requireList<FuturesTickertModel>(r, &FuturesTickertModel::fromMap);
}

QCoro::Task<QList<FuturesPriceModel>> FuturesRepository::allMarkPrice()
{
    FuturesQuery a19{};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/mark-price"), a19);
    co_return requireList<FuturesPriceModel>(
        r, [](const QJsonObject& o) { return FuturesPriceModel::fromMap(o).copyWith(CoinSelectedPrice::MARK); });
}

QCoro::Task<QList<FuturesPriceModel>> FuturesRepository::allIndexPrice()
{
    FuturesQuery a20{{QStringLiteral("symbol"), QString()}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/index-price"), a20);
    co_return requireList<FuturesPriceModel>(r, &FuturesPriceModel::fromMap);
}

QCoro::Task<QList<FuturesLeaderOrderModel>> FuturesRepository::currentLeaderList(int type)
{
    FuturesQuery a21{{QStringLiteral("type"), QString::number(type)}};
    // The quiet flag only installs the error handler. When no answer comes, requireList still
    // throws, so callers must be ready for an exception.
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/copy-trade/leader-order-list"), a21, true);
    co_return requireList<FuturesLeaderOrderModel>(r, &FuturesLeaderOrderModel::fromMap);
}

QCoro::Task<QList<FuturesPositionBillModel>> FuturesRepository::copyTradeBillList(QString positionSide, QString symbol)
{
    FuturesQuery a22{{QStringLiteral("symbol"), symbol}, {QStringLiteral("positionSide"), positionSide}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/position/position-bill-list"), a22);
    co_return pagedItems<FuturesPositionBillModel>(r, &FuturesPositionBillModel::fromMap);
}

// --- FuturesRepositoryUser

QCoro::Task<std::optional<bool>> FuturesRepository::openFutures()
{
    Pairs a23{};
    PostOpts a24{.quiet = true, .loading = true};
    co_return flagOf(co_await postAt(_futuresUser() + QStringLiteral("/account/open"), a23, a24));
}

QCoro::Task<std::optional<bool>> FuturesRepository::isOpenFutures()
{
    FuturesQuery a25{};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/account/info"), a25);
    if (!r || !r->isObject())
        co_return std::nullopt;
    // Once an object has arrived the result is true or false. A missing allowTrade, or one that is
    // not a boolean, counts as false, so {} gives false while a missing answer gives no value.
    const QJsonValue allow = r->toObject().value(QStringLiteral("allowTrade"));
    co_return allow.isBool() && allow.toBool();
}

QCoro::Task<std::optional<bool>> FuturesRepository::balanceMockReceive(QString coin)
{
    Pairs a26{{QStringLiteral("coin"), coin}};
    co_return flagOf(co_await postAt(_futuresUser() + QStringLiteral("/balance-mock/receive"), a26));
}

QCoro::Task<std::optional<FuturesBalanceModel>> FuturesRepository::coinBanlance(QString coin)
{
    FuturesQuery a27{{QStringLiteral("coin"), coin}};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/balance/detail"), a27, true);
    // Another shape counts as no answer here, whereas allBanlanceList throws on it.
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return FuturesBalanceModel::fromMap(r->toObject());
}

QCoro::Task<QList<FuturesBalanceModel>> FuturesRepository::allBanlanceList()
{
    FuturesQuery a28{{QStringLiteral("isPredict"), true}, {QStringLiteral("isDelivery"), true}};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/balance/list"), a28, true);
    // No answer gives an empty list, which the caller cannot tell from an account without
    // balances. Only an answer that did arrive with another shape throws.
    if (!r)
        co_return {};
    co_return requireList<FuturesBalanceModel>(r, &FuturesBalanceModel::fromMap);
}

QCoro::Task<FuturesUserStepRateModel> FuturesRepository::userStepRate()
{
    FuturesQuery a29{};
    const auto r = co_await getAt(_futuresUser() + QStringLiteral("/user/step-rate/getUserStepRate"), a29, true);
    // No answer, another shape and an unreadable record all end in the model read from an empty
    // map, so in each of these cases the caller still gets a value. Only the unreadable record is
    // logged.
    if (r && r->isObject()) {
        try {
            co_return FuturesUserStepRateModel::fromMap(r->toObject());
        } catch (const std::exception& e) {
            qCWarning(lcFuturesRepo) << "fee tier unreadable:" << e.what();
        }
    }
    co_return FuturesUserStepRateModel::fromMap({});
}

QCoro::Task<FuturesLeverageResult> FuturesRepository::symbolLeverBracket(QString symbol)
{
    // The same endpoint as getSymbolRiskLimitsList, read into another record. A missing answer
    // throws here, while that one gives no value.
    FuturesQuery a30{{QStringLiteral("symbol"), symbol}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/leverage/bracket/detail"), a30, true);
    co_return FuturesLeverageResult::fromMap(requireObject(r));
}

QCoro::Task<RepoResult<QList<FuturesLeverageResult>>> FuturesRepository::allSymbolLeverList()
{
    FuturesQuery a31{};
    // The request stands outside the try, so what the client throws reaches the caller. Only a
    // missing or unreadable answer becomes failedOne. The other list reads that return a
    // RepoResult are built the same way.
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/leverage/bracket/list"), a31, true);
    // No tiers read is no "no tiers": the leverage and liquidation figures keep the ones they hold.
    if (!r)
        co_return RepoError::failedOne();
    try {
        co_return requireList<FuturesLeverageResult>(r, &FuturesLeverageResult::fromMap);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesRepo) << "leverage tiers unreadable:" << e.what();
        co_return RepoError::failedOne();
    }
}

QCoro::Task<Request::Response> FuturesRepository::updatePositionLever(QString leverage, QString positionSide,
                                                                      QString symbol)
{
    Pairs a32{{QStringLiteral("symbol"), symbol},
                               {QStringLiteral("positionSide"), positionSide},
                               {QStringLiteral("leverage"), leverage}};
    // The raw answer is handed back unread, as in updatePositionType. The caller has to judge from
    // it whether the change was accepted.
    co_return co_await postAt(_futuresTrade() + QStringLiteral("/position/adjust-leverage"), a32);
}

QCoro::Task<Request::Response> FuturesRepository::updatePositionType(QString positionSide, QString positionType,
                                                                     QString symbol)
{
    Pairs a33{{QStringLiteral("symbol"), symbol},
                               {QStringLiteral("positionSide"), positionSide},
                               {QStringLiteral("positionType"), positionType}};
    co_return co_await postAt(_futuresTrade() + QStringLiteral("/position/change-type"), a33);
}

QCoro::Task<std::optional<bool>> FuturesRepository::modifyMargin(QString margin, QString positionSide, QString symbol,
                                                                QString type)
{
    Pairs a34{{QStringLiteral("symbol"), symbol},
                                      {QStringLiteral("margin"), margin},
                                      {QStringLiteral("positionSide"), positionSide},
                                      {QStringLiteral("type"), type}};
    // Kept in a variable because it is needed twice: to send the request, and to name the call if
    // its answer cannot be read.
    const QString path = _futuresTrade() + QStringLiteral("/position/margin");
    co_return movedFlagOf(co_await postAt(path, a34), path);
}

QCoro::Task<std::optional<bool>> FuturesRepository::closeAllPositions(std::optional<QString> symbol)
{
    const QString path = _futuresTrade() + QStringLiteral("/position/close-all");
    co_return movedFlagOf(co_await postAt(path, predictDeliveryTexts(symbol)), path);
}

QCoro::Task<RepoResult<QList<FuturesPositionModel>>> FuturesRepository::allPositionList()
{
    FuturesQuery a35{{QStringLiteral("isPredict"), QStringLiteral("true")},
                                   {QStringLiteral("isDelivery"), QStringLiteral("true")},
                                   {QStringLiteral("welfareAccountVersion"), QStringLiteral("true")}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/position/list"), a35,
                                  true);
    // No answer, or one that does not read (broken JSON, a page of HTML, data nested too deep), is
    // no "no positions": the screen keeps what it shows.
    if (!r)
        co_return RepoError::failedOne();
    try {
        // A bare array is read directly. Everything else goes to accountList, which takes a page
        // object or an empty one and throws on the rest, and the catch below turns that into a
        // failed result.
        if (r->isArray())
            co_return *listPayload<FuturesPositionModel>(r, &FuturesPositionModel::fromMap);
        co_return accountList<FuturesPositionModel>(r, &FuturesPositionModel::fromMap);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesRepo) << "position list unreadable:" << e.what();
        co_return RepoError::failedOne();
    }
}

QCoro::Task<RepoResult<QList<FuturesCoinAdlModel>>> FuturesRepository::getPositionAdl()
{
    FuturesQuery a36{{QStringLiteral("welfareAccountVersion"), true}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/position/adl"), a36, true);
    // As the positions: no answer, or one of another shape, leaves the shown ranks standing.
    if (!r)
        co_return RepoError::failedOne();
    try {
        QList<FuturesCoinAdlModel> out;
        // Dropping applies only to elements that are not objects. If fromMap throws on one that
        // is, the whole read fails through the catch below.
        for (const QJsonValue& v : accountListItems(r)) {
            if (const auto o = _asStringKeyMap(v)) // elements that are not objects are dropped
                out.append(FuturesCoinAdlModel::fromMap(*o));
        }
        co_return out;
    } catch (const std::exception& e) {
        qCWarning(lcFuturesRepo) << "ranks unreadable:" << e.what();
        co_return RepoError::failedOne();
    }
}

QCoro::Task<QList<FuturesCouponModel>> FuturesRepository::validCoupons(QString symbol)
{
    FuturesQuery a37{{QStringLiteral("symbol"), symbol}};
    const auto r =
        co_await getAt(_futuresUser() + QStringLiteral("/welfare/future-coupon"), a37, true);
    co_return pagedItems<FuturesCouponModel>(r, &FuturesCouponModel::fromMap);
}

// --- FuturesRepositoryTrade

QList<std::pair<QString, QString>> FuturesRepository::createOrderBody(const QString& orderSide, const QString& orderType,
                                                                     const QString& quantity,
                                                                     const QString& positionSide, const QString& symbol,
                                                                     const QString& timeInForce,
                                                                     const CreateOrderOptions& o)
{
    // Builds the order's fields and sends nothing. The six fixed members come first and keep their
    // order; the options then replace or append, and a later step wins over an earlier one. The
    // values are texts throughout.
    QList<std::pair<QString, QString>> body{{QStringLiteral("symbol"), symbol},
                                            {QStringLiteral("orderSide"), orderSide},
                                            {QStringLiteral("orderType"), orderType},
                                            {QStringLiteral("origQty"), quantity},
                                            {QStringLiteral("positionSide"), positionSide},
                                            {QStringLiteral("timeInForce"), timeInForce}};
    // Replaces in place or appends, so no key is written twice. sourceType needs this: a market
    // order that closes and also has isFastClose set reaches it twice and still sends it once.
    auto set = [&body](const QString& key, const QString& value) {
        for (auto& p : body) {
            if (p.first == key) {
                p.second = value;
                return;
            }
        }
        body.append({key, value});
    };
    if (o.welfareClose)
        set(QStringLiteral("welfareClose"), *o.welfareClose);
    if (o.price)
        set(QStringLiteral("price"), *o.price);
    if (o.isFastClose)
        set(QStringLiteral("sourceType"), QStringLiteral("1001"));
    // An order closes when its side works against the position's: SELL on LONG, or BUY on SHORT.
    // BUY on LONG and SELL on SHORT do not count. A closing MARKET order gets the source type even
    // without isFastClose, while a closing order of another type gets it only through that flag.
    const bool closes = (orderSide == QLatin1String("SELL") && positionSide == QLatin1String("LONG")) ||
                        (orderSide == QLatin1String("BUY") && positionSide == QLatin1String("SHORT"));
    if (orderType == QLatin1String("MARKET") && closes)
        set(QStringLiteral("sourceType"), QStringLiteral("1001"));
    // Applied last, so a key given here overrides the same key set above, the price and the six
    // fixed members included.
    if (o.stopPLParams) {
        for (const auto& [k, v] : *o.stopPLParams)
            set(k, v);
    }
    return body;
}

namespace {
// The values stay texts on their way into the body: a quantity of 0.5 is written as "0.5" in
// quotes. As a JSON number it would have to be whole to pass toOrdered.
Pairs asPairs(const QList<std::pair<QString, QString>>& texts)
{
    Pairs p;
    for (const auto& [k, v] : texts)
        p.append({k, v});
    return p;
}
} // namespace

namespace {
// A placement's answer as its result. A raised failure was said by the client; no answer at all
// means the client's handler took it.
QCoro::Task<RepoResult<>> placementResult(QCoro::Task<Request::Response> sending, std::optional<QString> movedPath)
{
    // The send is awaited inside the try, so what it throws becomes a result here and does not
    // reach the caller. The result tells four cases apart: done, failed, refused, and of unknown
    // outcome.
    Request::Response r;
    try {
        r = co_await std::move(sending);
    } catch (const ApiFormatError&) {
        // Sent and answered, but the answer (empty, cut short, no JSON) does not read: it may have
        // been booked, as the client has just said.
        co_return RepoError::unknownOne(true);
    } catch (...) {
        // ApiFormatError has its own clause before this one, because this one would take it too
        // and the explicit unknown outcome would be lost.
        co_return RepoError::of(std::current_exception(), true);
    }
    if (!r)
        co_return RepoError::failedOne(true);
    // Without a path the content is not looked at, and an answer of any type counts as placed.
    // createOrder works this way. Plan and track orders pass their path and need a literal true.
    if (!movedPath)
        co_return RepoResult<>::done();
    try {
        // An answer that is not a boolean makes movedFlagOf raise, so it ends in the catch below
        // and not as a refusal.
        if (movedFlagOf(r, *movedPath) == true)
            co_return RepoResult<>::done();
    } catch (...) {
        co_return RepoError::of(std::current_exception(), true);
    }
    // Only an answer of false gets this far: a missing one has returned above, and one of another
    // type has thrown.
    co_return RepoError::refusedWith();
}
} // namespace

QCoro::Task<RepoResult<>> FuturesRepository::createOrder(QString orderSide, QString orderType, QString quantity,
                                                         QString positionSide, QString symbol, QString timeInForce,
                                                         CreateOrderOptions options)
{
    // The options are folded into the body before anything is sent. No movedPath is passed on, so
    // the result depends on whether an answer came and not on what it says.
    const auto body = createOrderBody(orderSide, orderType, quantity, positionSide, symbol, timeInForce, options);
    PostOpts a38{.loading = true};
    co_return co_await placementResult(postAt(_futuresTrade() + QStringLiteral("/order/create"), asPairs(body), a38), std::nullopt);
}

QCoro::Task<RepoResult<>> FuturesRepository::createPlanOrder(QString entrustType, QString orderSide,
                                                             QString quantity, QString positionSide,
                                                             std::optional<QString> price, QString stopPrice,
                                                             QString symbol, QString timeInForce,
                                                             QString triggerPriceType)
{
    Pairs body{{QStringLiteral("symbol"), symbol},           {QStringLiteral("orderSide"), orderSide},
               {QStringLiteral("entrustType"), entrustType}, {QStringLiteral("origQty"), quantity},
               {QStringLiteral("positionSide"), positionSide}, {QStringLiteral("timeInForce"), timeInForce},
               {QStringLiteral("stopPrice"), stopPrice},     {QStringLiteral("triggerPriceType"), triggerPriceType}};
    // Without a price the key is left out. With one it goes last, after triggerPriceType.
    if (price)
        body.append({QStringLiteral("price"), *price});
    // Covered while it runs, as a limit or market order is.
    PostOpts covered{.loading = true};
    const QString path = _futuresTrade() + QStringLiteral("/entrust/create-plan");
    co_return co_await placementResult(postAt(path, body, covered), path);
}

QCoro::Task<RepoResult<>> FuturesRepository::createTrackOrder(std::optional<QString> activationPrice,
                                                              QString callback, QString callbackVal,
                                                              QString orderSide, QString quantity,
                                                              QString positionSide, QString positionType,
                                                              QString symbol, QString triggerPriceType)
{
    Pairs body{{QStringLiteral("symbol"), symbol},           {QStringLiteral("callback"), callback},
               {QStringLiteral("orderSide"), orderSide},     {QStringLiteral("origQty"), quantity},
               {QStringLiteral("positionSide"), positionSide}, {QStringLiteral("positionType"), positionType},
               {QStringLiteral("triggerPriceType"), triggerPriceType}, {QStringLiteral("callbackVal"), callbackVal}};
    // No value and an empty text both leave the key out. createPlanOrder is different: there only
    // a missing price is left out.
    if (activationPrice && !activationPrice->isEmpty())
        body.append({QStringLiteral("activationPrice"), *activationPrice});
    PostOpts covered{.loading = true};
    const QString path = _futuresTrade() + QStringLiteral("/entrust/create-track");
    co_return co_await placementResult(postAt(path, body, covered), path);
}

QCoro::Task<std::optional<bool>> FuturesRepository::createStopProfitLoss(QString closeType, QString quantity,
                                                                        QString positionSide,
                                                                        QList<std::pair<QString, QString>> params,
                                                                        QString symbol, QString triggerPriceType)
{
    QList<std::pair<QString, QString>> body{{QStringLiteral("symbol"), symbol},
                                            {QStringLiteral("origQty"), quantity},
                                            {QStringLiteral("positionSide"), positionSide},
                                            {QStringLiteral("triggerPriceType"), triggerPriceType},
                                            {QStringLiteral("closeType"), closeType}};
    // A key that already has a default is replaced in its place, and a new one is appended. With
    // quantity "5" and a parameter origQty of "2", the body holds origQty once, as "2", still in
    // second place.
    for (const auto& [k, v] : params) {
        auto it = std::find_if(body.begin(), body.end(), [&](const auto& p) { return p.first == k; });
        if (it != body.end())
            it->second = v;
        else
            body.append({k, v});
    }
    const QString path = _futuresTrade() + QStringLiteral("/entrust/create-profit");
    co_return movedFlagOf(co_await postAt(path, asPairs(body)), path);
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelEntrust(QString id, QString type)
{
    Pairs a39{};
    // id and type travel in the URL's query, in this order. The pairs are empty and form is not
    // set, so the POST has no body.
    PostOpts a40{.query = {{QStringLiteral("id"), id}, {QStringLiteral("type"), type}}};
    co_return flagOf(co_await postAt(_futuresTrade() + QStringLiteral("/order-entrust/cancel"), a39, a40));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelStopPL(QString profitId, bool isShowLoading)
{
    Pairs a41{{QStringLiteral("profitId"), profitId}};
    PostOpts a42{.loading = isShowLoading};
    // Cancels are read with flagOf and not movedFlagOf: an answer that is not a boolean is simply
    // no value, and no unknown outcome is raised.
    co_return flagOf(co_await postAt(_futuresTrade() + QStringLiteral("/entrust/cancel-profit-stop"), a41, a42));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelTrack(QString trackId)
{
    Pairs a43{{QStringLiteral("trackId"), trackId}};
    co_return flagOf(
        co_await postAt(_futuresTrade() + QStringLiteral("/entrust/cancel-track"), a43));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelAllEntrust(std::optional<QString> symbol)
{
    // The four cancel-all calls share this pattern: a form body with both flags and, when given,
    // the symbol. They differ only in their path. closeAllPositions uses the same pairs but sends
    // them as JSON.
    PostOpts a44{.form = true};
    co_return flagOf(
        co_await postAt(_futuresTrade() + QStringLiteral("/order/cancel-all"), predictDeliveryTexts(symbol), a44));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelAllStopPL(std::optional<QString> symbol)
{
    PostOpts a45{.form = true};
    co_return flagOf(co_await postAt(_futuresTrade() + QStringLiteral("/entrust/cancel-all-profit-stop"),
                                     predictDeliveryTexts(symbol), a45));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelAllTrack(std::optional<QString> symbol)
{
    PostOpts a46{.form = true};
    co_return flagOf(co_await postAt(_futuresTrade() + QStringLiteral("/entrust/cancel-all-track"),
                                     predictDeliveryTexts(symbol), a46));
}

QCoro::Task<std::optional<bool>> FuturesRepository::cancelAllPlanEntrust(std::optional<QString> symbol)
{
    PostOpts a47{.form = true};
    co_return flagOf(co_await postAt(_futuresTrade() + QStringLiteral("/entrust/cancel-all-plan"),
                                     predictDeliveryTexts(symbol), a47));
}

QCoro::Task<std::optional<bool>> FuturesRepository::closeCopyTrade(bool leaderOrder, QString trackNo)
{
    // The flag goes out as a JSON boolean and the track number as text, whereas
    // updateCopyTradeStopPL turns the number into an integer first.
    Pairs a48{{QStringLiteral("leaderOrder"), leaderOrder}, {QStringLiteral("trackNo"), trackNo}};
    const QString path = _futuresTrade() + QStringLiteral("/copy-trade/close");
    co_return movedFlagOf(co_await postAt(path, a48), path);
}

QCoro::Task<std::optional<bool>> FuturesRepository::closeAllCopyTrade(QString closeSide, QString symbol)
{
    Pairs a49{{QStringLiteral("closeLongShortType"), closeSide}, {QStringLiteral("symbol"), symbol}};
    const QString path = _futuresTrade() + QStringLiteral("/copy-trade/close-all");
    co_return movedFlagOf(co_await postAt(path, a49), path);
}

QCoro::Task<std::optional<bool>> FuturesRepository::updateCopyTradeStopPL(bool leaderOrder, QString trackNo,
                                                                         QString triggerPriceType,
                                                                         QString takeProfitPrice, QString stopLossPrice)
{
    bool ok = false;
    // The text must hold one whole number that fits 64 signed bits: " 42 " gives 42, while "12a",
    // an empty text or a number too large leaves ok false. The call then ends before any request
    // is made.
    const qint64 track = trackNo.trimmed().toLongLong(&ok);
    if (!ok) {
        // Sending 0 would aim the change at another order.
        qCWarning(lcFuturesRepo) << "copy-trade change refused: the track number is not a whole number";
        co_return std::nullopt;
    }
    Pairs body{{QStringLiteral("leaderOrder"), leaderOrder},
               {QStringLiteral("trackNo"), QJsonValue(track)},
               {QStringLiteral("triggerPriceType"), triggerPriceType}};
    // The prices are compared as decimals but sent as the texts they came in. Only one above zero
    // is added: a take profit of "105.5" with a stop loss of "0" adds triggerProfitPrice=105.5 and
    // no stop key.
    const Decimal zero;
    if (StringDecimal::decimal(takeProfitPrice) > zero)
        body.append({QStringLiteral("triggerProfitPrice"), takeProfitPrice});
    if (StringDecimal::decimal(stopLossPrice) > zero)
        body.append({QStringLiteral("triggerStopPrice"), stopLossPrice});
    PostOpts a50{.form = true};
    const QString path = _futuresTrade() + QStringLiteral("/copy-trade/update-profit-stop");
    // No value can mean two things to the caller: the track number was turned down above and
    // nothing was sent, or the request brought no answer.
    co_return movedFlagOf(co_await postAt(path, body, a50), path);
}

QCoro::Task<RepoResult<QList<FuturesOrderModel>>> FuturesRepository::entrustList()
{
    FuturesQuery a51{{QStringLiteral("state"), QStringLiteral("UNFINISHED")},
                                   {QStringLiteral("type"), QStringLiteral("ORDER")}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/order/list"), a51,
                                  true);
    // As the positions: a failed or unreadable answer leaves the shown orders standing.
    if (!r)
        co_return RepoError::failedOne();
    try {
        // Takes a bare list or a page object. One element that is not an object rejects the whole
        // answer, so the caller gets a complete list or a failure and not a part of one.
        co_return accountList<FuturesOrderModel>(r, &FuturesOrderModel::fromMap);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesRepo) << "open orders unreadable:" << e.what();
        co_return RepoError::failedOne();
    }
}

QCoro::Task<RepoResult<QList<FuturesOrderModel>>> FuturesRepository::stopProfitLossList()
{
    // The flags are texts here, as in allPositionList, while the balance and symbol list reads
    // send booleans. entrustList sends neither flag and names a type instead.
    FuturesQuery a52{{QStringLiteral("state"), QStringLiteral("UNFINISHED")},
                                   {QStringLiteral("isPredict"), QStringLiteral("true")},
                                   {QStringLiteral("isDelivery"), QStringLiteral("true")}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/entrust/profit-list"), a52,
                                  true);
    // As the open orders: a failed or unreadable answer leaves the shown TP/SL orders standing.
    if (!r)
        co_return RepoError::failedOne();
    try {
        co_return accountList<FuturesOrderModel>(r, &FuturesOrderModel::fromMap);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesRepo) << "TP/SL orders unreadable:" << e.what();
        co_return RepoError::failedOne();
    }
}

// --- History and contract-information lists.

QCoro::Task<QList<FuturesOrderModel>> FuturesRepository::planListHistory(std::optional<QString> id,
                                                                       std::optional<QString> symbol)
{
    // The history lists ask for 20 records at a time in two styles. This one and trackListHistory
    // send a direction and a limit; currentTrackListHistory and tradeListHistory send a page
    // number and a size.
    FuturesQuery q{{QStringLiteral("direction"), QStringLiteral("NEXT")}, {QStringLiteral("limit"), 20}};
    putIf(q, "id", id);
    putIf(q, "symbol", symbol);
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/entrust/plan-list"), q);
    // A missing or bad answer is not turned into a RepoError here, unlike the open-order lists. An
    // element that is not an object throws straight to the caller.
    co_return pagedItems<FuturesOrderModel>(r, &FuturesOrderModel::fromMap);
}

QCoro::Task<QList<FuturesOrderModel>> FuturesRepository::trackListHistory(std::optional<QString> symbol)
{
    FuturesQuery q{{QStringLiteral("direction"), QStringLiteral("NEXT")}, {QStringLiteral("limit"), 20}};
    putIf(q, "symbol", symbol);
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/entrust/track-list-history"), q);
    co_return pagedItems<FuturesOrderModel>(r, &FuturesOrderModel::fromMap);
}

QCoro::Task<QList<FuturesOrderModel>> FuturesRepository::currentTrackListHistory(int page, QString state,
                                                                               std::optional<QString> symbol)
{
    FuturesQuery q{{QStringLiteral("state"), state}, {QStringLiteral("page"), page}, {QStringLiteral("size"), 20}};
    putIf(q, "symbol", symbol);
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/entrust/track-list"), q);
    co_return pagedItems<FuturesOrderModel>(r, &FuturesOrderModel::fromMap);
}

QCoro::Task<QList<FuturesTradeInfo>> FuturesRepository::tradeListHistory(qint64 orderId, int page, bool welfareAccount)
{
    // The order id is sent as a number, not as text like the ids of the cancel calls, so the
    // caller must already hold it as a 64-bit integer.
    FuturesQuery a53{{QStringLiteral("orderId"), orderId},
                                   {QStringLiteral("page"), page},
                                   {QStringLiteral("size"), 20},
                                   {QStringLiteral("welfareAccount"), welfareAccount}};
    const auto r = co_await getAt(_futuresTrade() + QStringLiteral("/order/trade-list"), a53);
    co_return pagedItems<FuturesTradeInfo>(r, &FuturesTradeInfo::fromJson);
}

QCoro::Task<QStringList> FuturesRepository::allCoinSymbolCoins()
{
    FuturesQuery a54{};
    co_return textList(co_await getAt(_futuresMarket() + QStringLiteral("/symbol/coins"), a54));
}

QCoro::Task<std::optional<QList<IndexRoot>>> FuturesRepository::getQKlineList(QString symbol)
{
    // Asks for up to 1000 one-minute candles ending now, which spans 16 hours and 40 minutes. The
    // path is the one kline uses, but the end time is set in every call, startTime is left out and
    // the records are IndexRoot.
    FuturesQuery a55{{QStringLiteral("endTime"), Clock::instance().nowMs()},
                                   {QStringLiteral("limit"), 1000},
                                   {QStringLiteral("interval"), QStringLiteral("1m")},
                                   {QStringLiteral("symbol"), symbol}};
    const auto r = co_await getAt(_futuresMarket() + QStringLiteral("/q/kline"), a55);
    co_return listPayload<IndexRoot>(r, &IndexRoot::fromJson);
}

QCoro::Task<std::optional<FundingRatesPaging>> FuturesRepository::getFundingRateRecordList(std::optional<QString> id,
                                                                                         QString symbol)
{
    FuturesQuery q{{QStringLiteral("endTime"), 0},
                  {QStringLiteral("limit"), 20},
                  {QStringLiteral("interval"), QStringLiteral("1m")},
                  {QStringLiteral("symbol"), symbol},
                  {QStringLiteral("direction"), QStringLiteral("NEXT")}};
    // The optional id comes last, after the five members sent in every call. Like the other
    // getRecordAt reads, this gives no value when no answer comes and throws when the answer is
    // not an object.
    putIf(q, "id", id);
    co_return co_await getRecordAt<FundingRatesPaging>(_futuresMarket() + QStringLiteral("/q/funding-rate-record"), q);
}

QCoro::Task<std::optional<RiskFundPaging>> FuturesRepository::getContractRiskBalanceList(QString symbol,
                                                                                       std::optional<QString> pageId)
{
    FuturesQuery q{{QStringLiteral("endTime"), 0},
                  {QStringLiteral("symbol"), symbol},
                  {QStringLiteral("limit"), 20},
                  {QStringLiteral("interval"), QStringLiteral("1m")},
                  {QStringLiteral("direction"), QStringLiteral("NEXT")}};
    // The page id goes out under the name id. FuturesInformationRepository::getRiskFundList asks
    // for the same kind of record but takes no page id from its caller.
    putIf(q, "id", pageId);
    co_return co_await getRecordAt<RiskFundPaging>(_futuresMarket() + QStringLiteral("/contract/risk-balance"), q);
}

QCoro::Task<std::optional<LeverageBracketResult>> FuturesRepository::getSymbolRiskLimitsList(QString symbol)
{
    FuturesQuery a56{{QStringLiteral("symbol"), symbol}};
    co_return co_await getRecordAt<LeverageBracketResult>(_futuresMarket() + QStringLiteral("/leverage/bracket/detail"), a56);
}

// --- FuturesInformationRepository

QCoro::Task<std::optional<LeverageBracketResult>> FuturesInformationRepository::getRiskLimitsList(QString base,
                                                                                                QString symbol)
{
    // base is the first part of the path and must come without a leading or trailing slash, since
    // both are added here: "abc" gives /abc/market/public/leverage/bracket/detail. The other
    // methods of this class build their paths the same way.
    FuturesQuery a57{{QStringLiteral("symbol"), symbol}};
    co_return co_await getRecordAt<LeverageBracketResult>(u'/' + base + QStringLiteral("/market/public/leverage/bracket/detail"),
                                                          a57);
}

QCoro::Task<std::optional<RiskFundPaging>> FuturesInformationRepository::getRiskFundList(QString base, QString symbol)
{
    // id is inserted as an invalid QVariant, so it keeps its last place in the order without
    // holding a value. The limit is a text here, where getContractRiskBalanceList passes a number.
    FuturesQuery a58{{QStringLiteral("symbol"), symbol},
                                   {QStringLiteral("direction"), QStringLiteral("NEXT")},
                                   {QStringLiteral("limit"), QStringLiteral("20")},
                                   {QStringLiteral("id"), QVariant()}};
    co_return co_await getRecordAt<RiskFundPaging>(u'/' + base + QStringLiteral("/market/public/contract/risk-balance"), a58);
}

QCoro::Task<std::optional<FundingSingleRatesModel>> FuturesInformationRepository::getFundRate(QString base,
                                                                                            QString symbol)
{
    // Reads one funding rate, as symbolFundRate does, but into another record and under the
    // caller's base. With no answer it gives no value, where symbolFundRate throws.
    FuturesQuery a59{{QStringLiteral("symbol"), symbol}};
    co_return co_await getRecordAt<FundingSingleRatesModel>(u'/' + base + QStringLiteral("/market/public/q/funding-rate"), a59);
}
