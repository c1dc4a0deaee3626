/*
 * Turns the spot and futures pairs of the market data sources, the home page's hot symbols and the
 * stored history into the lists and chips of the home search page. Input changes go through
 * schedule(), which gathers them into one recompute(); a changed search text goes straight to
 * recomputeSearch() and leaves the hot lists alone. The static row functions build the rows, and
 * the _init methods hand them to the list models. Both searches share one SearchRowCache, which
 * keeps a pair's finished row until its ticker figures change. onInit() starts the inputs and
 * fills the lists, and onClose() stops the ticker follow, the inputs and the frame timer.
 */
#include "features/home/controller/home_search_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/login_jump_page.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/account/login/authorize_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/utils/market_search_match_util.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QPointer>

// The constant exists for its initialiser: add() runs during static initialisation and leaves the
// factory with the registry.
static const bool kHomeSearchControllerRegistered =
    PageControllerRegistry::add<HomeSearchController>([] { return new HomeSearchController; });

namespace {

// A list of n rows or fewer comes back whole, so two results give a preview of two.
QList<MarketListRow> firstRows(const QList<MarketListRow>& rows, int n)
{
    return rows.size() > n ? rows.mid(0, n) : rows;
}

// A contract's runs over BASEQUOTE cut where the base ends, so the row can draw BASE/QUOTE.
PairSpans searchSpansSplitAt(const MatchSpans& runs, qsizetype baseLength)
{
    // With base length 3 and the runs "B", "TCU" (highlighted), "SDT", the base gets "B" and "TC",
    // the quote "U" and "SDT". Both halves of a cut run keep its highlight flag.
    PairSpans out;
    qsizetype at = 0;
    for (const MatchSpan& run : runs) {
        // Once the base is used up, baseLength - at turns negative; the clamp makes it 0, and the
        // whole run goes to the quote.
        const qsizetype inBase = std::clamp<qsizetype>(baseLength - at, 0, run.text.size());
        if (inBase > 0)
            out.base.append({run.text.left(inBase), run.highlighted});
        if (inBase < run.text.size())
            out.quote.append({run.text.mid(inBase), run.highlighted});
        at += run.text.size();
    }
    return out;
}

} // namespace

HomeSearchController::HomeSearchController(QObject* parent)
    : BaseController(parent), _tickers(this, [this] { Q_EMIT followingChanged(); })
{
}

HomeSearchController::~HomeSearchController()
{
    // The body runs before the members are destroyed, so a follow callback raised by this close
    // still finds a whole controller. It also covers a controller destroyed without onClose().
    _tickers.close();
}

void HomeSearchController::onInit()
{
    BaseController::onInit();
    _initSearchHistory();
    // The data sources load themselves on first use; favourites come from the server when signed in.
    _inputs.listen(this, [this] { schedule(); });
    // Without a star controller or a signed-in user no favourites are requested; the lists are
    // then built from whatever stars are already held.
    auto* star = Get::tryFind<StarSymbolController>();
    if (star && UserSession::signedIn()) {
        AppErrorZone::run(star->_loadUserSpotStarList());
        AppErrorZone::run(star->_loadUserFutureStarList());
    }
    if (auto* home = HomeMarketController::to())
        _inputs.connections << connect(home, &HomeMarketController::hotTopSymbolsChanged, this, &HomeSearchController::schedule);
    // Fills the lists at once from the data already there, instead of waiting for the first input
    // change.
    recompute();
}

void HomeSearchController::onClose()
{
    _tickers.close();
    // The inputs stop before the timer is cancelled, so a change that arrives while they stop
    // cannot leave a recompute pending on a closed page.
    _inputs.stop();
    _frameTimer.cancel();
    BaseController::onClose();
}

void HomeSearchController::setText(const QString& text)
{
    // The cut comes before the trim, so leading spaces count towards the 20 characters: 20 spaces
    // followed by "BTC" give an empty key.
    const QString key = text.left(kMaxTextLength).trimmed();
    const bool searching = !key.isEmpty();
    // An edit that leaves the trimmed key the same, such as a trailing space, rebuilds nothing.
    // The results are rebuilt before isSearching changes, so a view that switches on that flag
    // finds the rows of the new key.
    if (updateProperty(this, _searchKey, key, &HomeSearchController::searchKeyChanged)) {
        recomputeSearch();
    }
    updateProperty(this, _isSearching, searching, &HomeSearchController::isSearchingChanged);
}

void HomeSearchController::setSearchHistoryList(QList<HomeSearchHistory> list)
{
    // Memory and storage are both updated before the signal, so a listener that reads either one
    // sees the new list. An empty list is stored too, which is how clearHistory() lasts beyond
    // this page.
    _history = std::move(list);
    KeyValueStorage::instance().putOrderedObjList(historyKey, home_search_history::toStoredList(_history));
    Q_EMIT searchHistoryListChanged();
}

void HomeSearchController::_initSearchHistory()
{
    // Assigns the member directly, since going through setSearchHistoryList() would write back
    // what was just read.
    _history = KeyValueStorage::instance().getObjList(historyKey, [](const QJsonObject& o) { return HomeSearchHistory::fromJson(o); });
    Q_EMIT searchHistoryListChanged();
}

// The earn lists follow the earn pairs; with none ever published they stay empty, so the earn rows
// and sections are never built.
void HomeSearchController::_initFinanceHotList()
{
    // One pair per stake term ("90", "30", "15"); a pair has no fields to turn into a row.
    _hotFinanceList.clear();
}

void HomeSearchController::_initFinanceSearchList()
{
    // An empty text, or no pair matching it: no rows.
    _financeSearchList.clear();
}

QVariantList HomeSearchController::historyChips() const
{
    QVariantList out;
    for (qsizetype i = 0; i < _history.size(); ++i) {
        const HomeSearchHistory& h = _history[i];
        // An entry without a type has neither a label form nor a page to open, so it gets no chip.
        if (!h.type)
            continue;
        const QString base = h.base.value_or(QString());
        const QString quote = h.quote.value_or(QString());
        QString label;
        // BTC and USDT give "BTCUSDT" for futures, "BTC" for spot and "BTC/USDT-30D" for a 30-day
        // earn entry.
        switch (*h.type) {
        case HomeSearchHistoryType::future: label = base + quote; break;
        case HomeSearchHistoryType::spot: label = base; break;
        case HomeSearchHistoryType::finance:
            label = base + u'/' + quote + u'-' + h.stakeDays.value_or(QString()) + u'D';
            break;
        }
        // The index is the position in _history, not among the chips, because openHistory() looks
        // it up there. If the second of three entries has no type, the two chips carry 0 and 2.
        out.append(QVariantMap{{"index", int(i)}, {"type", int(*h.type)}, {"label", label}, {"quote", quote}});
    }
    return out;
}

void HomeSearchController::setHistoryExpanded(bool expanded)
{
    updateProperty(this, _historyExpanded, expanded, &HomeSearchController::historyExpandedChanged);
}

void HomeSearchController::setHistoryLineCount(int count)
{
    updateProperty(this, _historyLineCount, count, &HomeSearchController::historyLineCountChanged);
}

void HomeSearchController::clearHistory()
{
    setSearchHistoryList({});
}

void HomeSearchController::openHistory(int index)
{
    // The index comes from QML and may be out of range, for instance after the history was
    // cleared; the type is checked here because the switch below dereferences it.
    if (index < 0 || index >= _history.size() || !_history[index].type)
        return;
    const HomeSearchHistory& h = _history[index];
    const QString symbol = h.symbol.value_or(QString());
    switch (*h.type) {
    case HomeSearchHistoryType::future: goFutureUTradePage(symbol); return;
    case HomeSearchHistoryType::spot: goSpotTradePage(symbol); return;
    case HomeSearchHistoryType::finance: {
        const QVariantMap arguments{{"productId", h.productId.value_or(QString())}, {"coin", h.base.value_or(QString())}};
        const QString route = QStringLiteral("/finance/pledge/order2");
        if (UserSession::signedIn()) {
            Router::instance().toNamed(route, arguments);
            return;
        }
        // The target route and its arguments are handed over before the login page opens, so they
        // are in place when the sign-in needs them.
        AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{route, arguments, QStringLiteral("/homeSearch")});
        Router::instance().toNamed(kLoginRoute);
        return;
    }
    }
}

void HomeSearchController::openSymbol(bool future, const QString& symbol)
{
    if (future)
        goFutureUTradePage(symbol);
    else
        goSpotTradePage(symbol);
}

void HomeSearchController::toggleStar(bool future, const QString& symbol)
{
    // Does nothing without a star controller. Rows take their isStar flag when they are built, so
    // a list picks up the change at its next rebuild.
    auto* star = Get::tryFind<StarSymbolController>();
    if (!star)
        return;
    if (future) {
        if (star->futureStars().contains(symbol))
            star->deleteFutureStarSymbol(symbol);
        else
            star->addFutureStarSymbol(symbol);
    } else if (star->spotStars().contains(symbol)) {
        star->deleteSpotStarSymbol(symbol);
    } else {
        star->addSpotStarSymbol(symbol);
    }
}

void HomeSearchController::setVisible(bool visible)
{
    // A repeated value returns early, so the ticker follow is told of real changes and not of each
    // assignment from QML.
    if (visible == _visible)
        return;
    _visible = visible;
    _tickers.setShown(visible);
    Q_EMIT visibleChanged();
}

QString HomeSearchController::countText(int count)
{
    // 999 is still shown as "999"; 1000 is the first count to become "999+".
    return count > 999 ? QStringLiteral("999+") : QString::number(count);
}

void HomeSearchController::schedule()
{
    // A running timer is left alone rather than restarted. A burst of changes ends in one
    // recompute, and a steady stream cannot keep pushing it back. Nothing is lost, because
    // recompute() reads the data as it stands when it runs.
    if (_frameTimer.isActive())
        return;
    _frameTimer = Timer::singleShot(HomeMarketController::kFrameMs, [this] { recompute(); }, this);
}

namespace {
QStringList searchSpotStars()
{
    const auto* star = Get::tryFind<StarSymbolController>();
    return star ? star->spotStars() : QStringList();
}
QStringList searchFutureStars()
{
    const auto* star = Get::tryFind<StarSymbolController>();
    return star ? star->futureStars() : QStringList();
}
} // namespace

void HomeSearchController::_initSpotSearchList()
{
    const auto spot = SpotMarketDataSource::instance().current();
    // A source with no data yet gives an empty list, which still goes to both models and so clears
    // old results.
    QList<MarketListRow> rows = spot ? spotSearchRows(*spot, _searchKey, searchSpotStars(), &_rowCache) : QList<MarketListRow>();
    _spotPreview.setRows(firstRows(rows, kPreviewRows));
    if (auto* home = HomeMarketController::to())
        HomeMarketControllerKLine::refreshLineData(*home, rows);
    // The move comes last because the preview and the line data both need the rows first.
    _spotResults.setRows(std::move(rows));
}

void HomeSearchController::_initFutureSearchList()
{
    const auto future = FutureMarketDataSource::instance().current();
    QList<MarketListRow> rows = future ? futureSearchRows(*future, _searchKey, searchFutureStars(), &_rowCache) : QList<MarketListRow>();
    _futurePreview.setRows(firstRows(rows, kPreviewRows));
    if (auto* home = HomeMarketController::to())
        HomeMarketControllerKLine::refreshLineData(*home, rows);
    _futureResults.setRows(std::move(rows));
}

void HomeSearchController::_initSpotHotList()
{
    const auto spot = SpotMarketDataSource::instance().current();
    auto* home = HomeMarketController::to();
    // The hot spot symbols come from the home controller, so both it and the market data are
    // needed. The futures list below finds its hot pairs in the market data and needs the home
    // controller just for the line data.
    QList<MarketListRow> rows = spot && home ? spotHotRows(home->spotHotSymbolList(), *spot, searchSpotStars()) : QList<MarketListRow>();
    if (home)
        HomeMarketControllerKLine::refreshLineData(*home, rows);
    _hotSpot.setRows(std::move(rows));
}

void HomeSearchController::_initFutureHotList()
{
    const auto future = FutureMarketDataSource::instance().current();
    QList<MarketListRow> rows = future ? futureHotRows(*future, searchFutureStars()) : QList<MarketListRow>();
    if (auto* home = HomeMarketController::to())
        HomeMarketControllerKLine::refreshLineData(*home, rows);
    _hotFuture.setRows(std::move(rows));
}

// Runs for an empty key as well: the row functions then return nothing, and the results of the
// previous text disappear.
void HomeSearchController::recomputeSearch()
{
    _initFinanceSearchList();
    _initSpotSearchList();
    _initFutureSearchList();
}

void HomeSearchController::recompute()
{
    // This pass covers whatever a pending timer was waiting to do, so a direct call does not get a
    // second run a frame later.
    _frameTimer.cancel();
    _initFinanceHotList();
    _initSpotHotList();
    _initFutureHotList();
    recomputeSearch();
}

QList<MarketListRow> HomeSearchController::spotSearchRows(const SpotMarketData& data, const QString& text, const QStringList& stars,
                                                          SearchRowCache* cache)
{
    QList<MarketListRow> out;
    if (text.isEmpty())
        return out;
    const QString upper = text.toUpper();
    for (const SpotMarketEntryPtr& e : data.displaySymbols) {
        // Holds the names when there is no cache. It is declared outside the if because the
        // reference below may point to it until the end of the iteration.
        SearchRowCache::SpotNames own;
        if (!cache)
            own = {e, e->symbol.baseCurrency.toUpper(), e->symbol.quoteCurrency.toUpper()};
        const SearchRowCache::SpotNames& names = cache ? cache->spotNames(e) : own;
        if (!spotPairHolds(names.base, names.quote, upper))
            continue;
        // Copies the cached row, so the star and the spans of this search never reach the slot.
        // names stays valid meanwhile, because spot() inserts into a different hash than the one
        // names points into.
        MarketListRow row = cache ? cache->spot(e) : MarketListRow::fromSpot(*e);
        row.isStar = stars.contains(e->symbol.symbol);
        const PairSpans spans = highlightMatchSpotPairSpans(names.base, names.quote, upper);
        row.hasSpans = true;
        row.baseSpans = spans.base;
        row.quoteSpans = spans.quote;
        out.append(std::move(row));
    }
    if (cache)
        cache->prune(data.displaySymbols.size(), -1);
    return out;
}

QList<MarketListRow> HomeSearchController::futureSearchRows(const FutureMarketData& data, const QString& text, const QStringList& stars,
                                                            SearchRowCache* cache)
{
    QList<MarketListRow> out;
    const QString normalised = futuresSearchText(text);
    // Tests the normalised text, not the typed one: every string contains the empty string, so
    // without this return all contracts would match.
    if (normalised.isEmpty())
        return out;
    for (const FutureMarketEntryPtr& e : data.displaySymbols) {
        // Match on the pair alone; the row is built only for a match.
        const QString pair = cache ? cache->futurePair(e)
                                   : e->json.value(QLatin1String("baseCoin")).toString().toUpper()
                                         + e->json.value(QLatin1String("quoteCoin")).toString().toUpper();
        if (!pair.contains(normalised))
            continue;
        MarketListRow row = cache ? cache->future(e) : MarketListRow::fromFuture(*e);
        row.isStar = stars.contains(e->name);
        row.hasSpans = true;
        row.pairSpans = highlightMatchSpans(pair, normalised);
        // The spans run over the joined pair, and the length of the row's own base decides where
        // they are cut.
        const PairSpans split = searchSpansSplitAt(row.pairSpans, row.base.size());
        row.baseSpans = split.base;
        row.quoteSpans = split.quote;
        out.append(std::move(row));
    }
    if (cache)
        cache->prune(-1, data.displaySymbols.size());
    return out;
}

namespace {
// The slot's row, built again from the entry unless the caller found its figures unchanged.
template<class Slot, class EntryPtr, class Make>
const MarketListRow& keptRow(Slot& slot, const EntryPtr& e, bool unchanged, Make make)
{
    // An unchanged slot is returned as it is, with its texts already computed. Otherwise the
    // ticker is copied beside the row, because the entry's own ticker can change in place and the
    // next call needs the old figures to compare. The returned reference points into the hash, so
    // use or copy it before the cache changes again.
    if (!unchanged) {
        slot.entry = e;
        slot.ticker = e->ticker;
        slot.row = make(*e);
        slot.row.computeTexts();
    }
    return slot.row;
}
} // namespace

const MarketListRow& SearchRowCache::spot(const SpotMarketEntryPtr& e)
{
    // A first lookup creates an empty slot, whose null entry differs from e, so the row is built.
    // After that c, cr and v decide: a field added to the row from another ticker figure must join
    // this comparison, or it will go stale.
    Spot& slot = _spot[e.get()];
    const SpotSymbolTicker& t = e->ticker;
    const bool unchanged = slot.entry == e && slot.ticker.c == t.c && slot.ticker.cr == t.cr && slot.ticker.v == t.v;
    return keptRow(slot, e, unchanged, &MarketListRow::fromSpot);
}

const MarketListRow& SearchRowCache::future(const FutureMarketEntryPtr& e)
{
    Future& slot = _future[e.get()];
    const FutureSymbolTicker& t = e->ticker;
    // The same rule as for spot, with r compared in place of cr.
    const bool unchanged = slot.entry == e && slot.ticker.c == t.c && slot.ticker.r == t.r && slot.ticker.v == t.v;
    return keptRow(slot, e, unchanged, &MarketListRow::fromFuture);
}

const SearchRowCache::SpotNames& SearchRowCache::spotNames(const SpotMarketEntryPtr& e)
{
    SpotNames& slot = _spotNames[e.get()];
    // The names depend on the entry and not on its ticker, so a price change does not cause new
    // upper-case strings.
    if (slot.entry != e)
        slot = {e, e->symbol.baseCurrency.toUpper(), e->symbol.quoteCurrency.toUpper()};
    return slot;
}

const QString& SearchRowCache::futurePair(const FutureMarketEntryPtr& e)
{
    auto& slot = _futurePairs[e.get()];
    // A new slot holds a null entry and is filled on first use; the text joins both coins, so
    // "btc" and "usdt" are kept as "BTCUSDT".
    if (slot.first != e)
        slot = {e, e->json.value(QLatin1String("baseCoin")).toString().toUpper()
                       + e->json.value(QLatin1String("quoteCoin")).toString().toUpper()};
    return slot.second;
}

void SearchRowCache::prune(qsizetype liveSpot, qsizetype liveFuture)
{
    // With 100 live pairs the hash is emptied once it holds more than 264 slots. The 64 keeps
    // short lists from clearing it over and over. Slots of live pairs go too and are built again
    // when next asked for; a negative count skips that market.
    if (liveSpot >= 0 && _spot.size() > 2 * liveSpot + 64)
        _spot.clear();
    if (liveSpot >= 0 && _spotNames.size() > 2 * liveSpot + 64)
        _spotNames.clear();
    if (liveFuture >= 0 && _future.size() > 2 * liveFuture + 64)
        _future.clear();
    if (liveFuture >= 0 && _futurePairs.size() > 2 * liveFuture + 64)
        _futurePairs.clear();
}

QList<MarketListRow> HomeSearchController::spotHotRows(const QList<TopSymbolModel>& tops, const SpotMarketData& data,
                                                       const QStringList& stars)
{
    // Hot symbols that are unset or not among the displayed pairs drop out here.
    QList<SpotMarketEntryPtr> found;
    for (const TopSymbolModel& t : tops)
        if (t.symbol)
            if (SpotMarketEntryPtr e = data.displaySymbols.find(*t.symbol))
                found.append(e);
    // One row per base, in the order bases first appear: its first USDT-quoted pair.
    QStringList bases;
    // BTCUSDC, ETHUSDT, BTCUSDT give the bases BTC, ETH and so the rows BTCUSDT, ETHUSDT. A base
    // without a USDT pair gets no row and does not count towards kHotRows.
    for (const SpotMarketEntryPtr& e : found)
        if (!bases.contains(e->symbol.baseCurrency))
            bases.append(e->symbol.baseCurrency);
    QList<MarketListRow> out;
    for (const QString& base : bases) {
        for (const SpotMarketEntryPtr& e : found) {
            if (e->symbol.baseCurrency != base || e->symbol.quoteCurrency.toLower() != QLatin1String("usdt"))
                continue;
            MarketListRow row = MarketListRow::fromSpot(*e);
            row.isStar = stars.contains(e->symbol.symbol);
            out.append(std::move(row));
            break;
        }
        // A base adds at most one row, so the size cannot jump past kHotRows.
        if (out.size() == kHotRows)
            break;
    }
    return out;
}

QList<MarketListRow> HomeSearchController::futureHotRows(const FutureMarketData& data, const QStringList& stars)
{
    QList<MarketListRow> out;
    for (const FutureMarketEntryPtr& e : data.displaySymbols) {
        // A missing "labels" value reads as an empty array, so that contract is skipped. The match
        // is exact: "hot" does not count.
        const QJsonArray labels = e->json.value(QLatin1String("labels")).toArray();
        if (!labels.contains(QJsonValue(QStringLiteral("HOT"))))
            continue;
        MarketListRow row = MarketListRow::fromFuture(*e);
        row.isStar = stars.contains(e->name);
        out.append(std::move(row));
        // Stops at the third match, so the order of displaySymbols decides which contracts are
        // shown.
        if (out.size() == kHotRows)
            break;
    }
    return out;
}
