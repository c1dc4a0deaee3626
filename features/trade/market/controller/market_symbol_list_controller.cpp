#include "features/trade/market/controller/market_symbol_list_controller.h"

#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/market_symbol_header_sort_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"

#include <QSet>

MarketSymbolListController::MarketSymbolListController(Kind kind, Source source, QString sortTag,
                                                       std::optional<qint64> plateId, QObject* parent)
    : BaseController(parent), _kind(kind), _source(source), _sortTag(std::move(sortTag)), _plateId(plateId)
{
}

MarketSymbolListController::~MarketSymbolListController()
{
    unsubscribe();
}

void MarketSymbolListController::onInit()
{
    BaseController::onInit();
    _star = Get::tryFind<StarSymbolController>();
    _market = Get::tryFind<MarketController>();
    _sort = findSortController();
    if (_star && _source == Source::stars) {
        const auto update = [this] { updateShowRecommend(); };
        // Emptiness is followed also while hidden, so the grid and the list swap at once.
        connect(_star, _kind == Kind::spot ? &StarSymbolController::spotStarsChanged : &StarSymbolController::futureStarsChanged,
                this, update);
        connect(_star, _kind == Kind::spot ? &StarSymbolController::recommendSpotListChanged
                                           : &StarSymbolController::recommendFutureListChanged,
                this, update);
        updateShowRecommend();
    }
}

void MarketSymbolListController::onClose()
{
    unsubscribe();
    _refreshTimer.cancel();
    BaseController::onClose();
}

void MarketSymbolListController::updateShowRecommend()
{
    const bool emptyStars = _kind == Kind::spot ? _star->spotStars().isEmpty() : _star->futureStars().isEmpty();
    const bool hasRecommend = _kind == Kind::spot ? !_star->recommendSpotList().isEmpty() : !_star->recommendFutureList().isEmpty();
    const bool show = emptyStars && hasRecommend;
    if (show != _showRecommend) {
        _showRecommend = show;
        emit showRecommendChanged();
    }
}

void MarketSymbolListController::setActive(bool active)
{
    if (active == _active)
        return;
    _active = active;
    if (active) {
        subscribe();
        recompute();
    } else {
        unsubscribe();
    }
    emit activeChanged();
}

void MarketSymbolListController::setScrolling(bool scrolling)
{
    if (scrolling == _scrolling)
        return;
    _scrolling = scrolling;
    emit scrollingChanged();
    if (!scrolling && _heldWhileScrolling && _active) {
        _heldWhileScrolling = false;
        recompute();
    }
}

void MarketSymbolListController::loadData()
{
    if (!_refreshing) {
        _refreshing = true;
        emit refreshingChanged();
    }
    _refreshTimer = Timer(Clock::instance().singleShot(kRefreshMs, [this] {
        _refreshing = false;
        emit refreshingChanged();
    }, this));
}

void MarketSymbolListController::subscribe()
{
    unsubscribe();
    const auto changed = [this] { schedule(); };
    if (_kind == Kind::spot)
        _dataSubscription = SpotMarketDataSource::get().stream().listen([this](const auto&) { schedule(); });
    else
        _dataSubscription = FutureMarketDataSource::get().stream().listen([this](const auto&) { schedule(); });
    if (_sort)
        _connections << connect(_sort, &MarketSymbolHeaderSortController::sortTypeChanged, this, changed);
    connectSearchText(_connections);
    if (_star)
        _connections << connect(_star, _kind == Kind::spot ? &StarSymbolController::spotStarsChanged
                                                           : &StarSymbolController::futureStarsChanged,
                                this, changed);
}

void MarketSymbolListController::unsubscribe()
{
    _dataSubscription.cancel();
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _frameTimer.cancel();
}

QString MarketSymbolListController::currentSearchText() const
{
    return _market ? _market->searchText() : QString();
}

void MarketSymbolListController::connectSearchText(QList<QMetaObject::Connection>& connections)
{
    if (_market)
        connections << connect(_market, &MarketController::searchTextChanged, this, [this] { schedule(); });
}

MarketSymbolHeaderSortController* MarketSymbolListController::findSortController()
{
    return MarketSymbolHeaderSortController::findOrPut(_sortTag);
}

void MarketSymbolListController::schedule()
{
    if (!_active || _frameTimer.isActive())
        return;
    _frameTimer = Timer::singleShot(kFrameMs, [this] { recompute(); }, this);
}

void MarketSymbolListController::recompute()
{
    _frameTimer.cancel();
    if (_scrolling) {
        _heldWhileScrolling = true;
        return;
    }
    _lastChangedRows = _model.setRows(_kind == Kind::spot ? computeSpot() : computeFuture());
}

namespace {

template<class Entry, class Make, class Apply>
MarketListRow cachedRow(QHash<const void*, MarketListRow>& cache, const Entry& e, Make make, Apply apply)
{
    auto it = cache.find(&e);
    if (it == cache.end())
        it = cache.insert(&e, make(e));
    MarketListRow r = *it;
    apply(r, e.ticker);
    return r;
}

} // namespace

QList<MarketListRow> MarketSymbolListController::computeSpot() const
{
    const std::shared_ptr<SpotMarketData> data = SpotMarketDataSource::instance().current();
    if (_cachedData != data.get()) {
        _rowCache.clear();
        _cachedData = data.get();
    }
    const auto row = [this](const SpotMarketEntry& e) {
        return cachedRow(_rowCache, e, &MarketListRow::fromSpot, [](MarketListRow& r, const SpotSymbolTicker& t) { r.applySpotTicker(t); });
    };
    const QStringList stars = _star ? _star->spotStars() : QStringList();
    QSet<QString> starSet;
    for (const QString& s : stars)
        starSet.insert(s.toLower());

    QList<MarketListRow> rows;
    if (_source == Source::stars) {
        QSet<QString> shown;
        for (const SpotMarketEntryPtr& e : data->displaySymbols)
            shown.insert(e->name.toLower());
        for (const QString& name : stars) {
            const SpotMarketEntryPtr e = data->displaySymbols.find(name);
            if (e && shown.contains(e->name.toLower()))
                rows.append(row(*e));
        }
    } else {
        rows.reserve(data->displaySymbols.size());
        for (const SpotMarketEntryPtr& e : data->displaySymbols) {
            MarketListRow r = row(*e);
            if (_plateId && !r.plates.contains(*_plateId))
                continue;
            rows.append(std::move(r));
        }
    }
    sortMarketListRows(rows, _sort ? _sort->sortType() : MarketSymbolSortType::none);

    const QString text = currentSearchText();
    QList<MarketListRow> out;
    out.reserve(rows.size());
    const QString upper = text.toUpper();
    for (MarketListRow& r : rows) {
        r.isStar = starSet.contains(r.symbol.toLower());
        r.checked = isChecked(r);
        if (!text.isEmpty()) {
            if (!fuzzyMatchSpotSymbol(r.base, r.quote, text))
                continue;
            if (_source == Source::market && !searchesEveryLevel()
                && (r.displayLevel == MarketListRow::DisplayLevel::direct || r.displayLevel == MarketListRow::DisplayLevel::none))
                continue;
            const PairSpans spans = highlightMatchSpotPairSpans(r.base, r.quote, upper);
            r.hasSpans = true;
            r.baseSpans = spans.base;
            r.quoteSpans = spans.quote;
        }
        out.append(std::move(r));
    }
    return out;
}

QList<MarketListRow> MarketSymbolListController::computeFuture() const
{
    const std::shared_ptr<FutureMarketData> data = FutureMarketDataSource::instance().current();
    if (_cachedData != data.get()) {
        _rowCache.clear();
        _cachedData = data.get();
    }
    const auto row = [this](const FutureMarketEntry& e) {
        return cachedRow(_rowCache, e, &MarketListRow::fromFuture, [](MarketListRow& r, const FutureSymbolTicker& t) { r.applyFutureTicker(t); });
    };
    const QStringList stars = _star ? _star->futureStars() : QStringList();
    QSet<QString> starSet;
    for (const QString& s : stars)
        starSet.insert(s.toLower());

    QList<MarketListRow> rows;
    if (_source == Source::stars) {
        for (const QString& name : stars)
            if (const FutureMarketEntryPtr e = findFutureSymbol(data->displaySymbols, name))
                rows.append(row(*e));
    } else {
        rows.reserve(data->displaySymbols.size());
        for (const FutureMarketEntryPtr& e : data->displaySymbols) {
            MarketListRow r = row(*e);
            if (_plateId && !r.plates.contains(*_plateId))
                continue;
            rows.append(std::move(r));
        }
    }
    const QString text = futuresSearchText(currentSearchText());
    sortMarketListRows(rows, _sort ? _sort->sortType() : MarketSymbolSortType::none);

    QList<MarketListRow> out;
    out.reserve(rows.size());
    for (MarketListRow& r : rows) {
        r.isStar = starSet.contains(r.symbol.toLower());
        r.checked = isChecked(r);
        if (!text.isEmpty()) {
            const QString pair = r.displayPair();
            if (!pair.contains(text))
                continue;
            r.hasSpans = true;
            r.pairSpans = highlightMatchSpans(pair, text);
        }
        out.append(std::move(r));
    }
    return out;
}

MarketSpotPlateSubTabController::MarketSpotPlateSubTabController(std::optional<qint64> plateId, QObject* parent)
    : MarketSymbolListController(Kind::spot, Source::market, MarketSymbolHeaderSortController::spotListTag, plateId, parent)
{
}

MarketFuturePlateSubTabController::MarketFuturePlateSubTabController(std::optional<qint64> plateId, QObject* parent)
    : MarketSymbolListController(Kind::future, Source::market, MarketSymbolHeaderSortController::futureListTag, plateId, parent)
{
}

StarSpotSubTabController::StarSpotSubTabController(QObject* parent)
    : MarketSymbolListController(Kind::spot, Source::stars, MarketSymbolHeaderSortController::starSpotTag, std::nullopt, parent)
{
}

StarFutureSubTabController::StarFutureSubTabController(QObject* parent)
    : MarketSymbolListController(Kind::future, Source::stars, MarketSymbolHeaderSortController::starFutureTag, std::nullopt, parent)
{
}
