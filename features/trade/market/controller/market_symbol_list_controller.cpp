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
    // The model no longer points at rows of replaced data.
    _retired.clear();
    _retiredData.reset();
}

void MarketSymbolListController::keepFor(std::shared_ptr<const void> data) const
{
    if (_keptData == data)
        return;
    _retired = std::move(_kept);
    _retiredData = std::move(_keptData);
    _kept = KeptRows();
    _keptAt.clear();
    _keptData = std::move(data);
}

namespace {

// A new value for every change of any kept row: equal versions mean an unchanged row.
quint64 nextVersion()
{
    static quint64 version = 0;
    return ++version;
}

void applyTicker(MarketListRow& r, const SpotSymbolTicker& t) { r.applySpotTicker(t); }
void applyTicker(MarketListRow& r, const FutureSymbolTicker& t) { r.applyFutureTicker(t); }
const std::optional<Decimal>& rateOf(const SpotSymbolTicker& t) { return t.cr; }
const std::optional<Decimal>& rateOf(const FutureSymbolTicker& t) { return t.r; }

// Which of the row's figures may have moved since the entry's revision `seen`: a spot entry
// knows each one's last change, a futures entry takes whole tickers.
struct MovedFigures
{
    bool rate, price, volume;
};
MovedFigures movedSince(const SpotMarketEntry& e, quint64 seen)
{
    return {e.rateRevision > seen, e.closeRevision > seen, e.volumeRevision > seen};
}
MovedFigures movedSince(const FutureMarketEntry&, quint64) { return {true, true, true}; }

} // namespace

MarketSymbolListController::KeptRow& MarketSymbolListController::keep(const void* entry,
                                                                     const std::function<MarketListRow()>& make) const
{
    auto it = _kept.find(entry);
    if (it == _kept.end()) {
        KeptRow kept;
        kept.row = make();
        kept.lowerSymbol = kept.row.symbol.toLower();
        it = _kept.emplace(entry, std::move(kept)).first;
    }
    return it->second;
}

template<class Make>
MarketSymbolListController::KeptRow& MarketSymbolListController::keepAt(std::size_t place, const void* entry,
                                                                       const Make& make) const
{
    if (place < _keptAt.size() && _keptAt[place].first == entry)
        return *_keptAt[place].second;
    KeptRow& kept = keep(entry, make);
    if (place >= _keptAt.size())
        _keptAt.resize(place + 1);
    _keptAt[place] = {entry, &kept};
    return kept;
}

template<class Entry>
bool MarketSymbolListController::refresh(KeptRow& kept, const Entry& entry, const QSet<QString>& stars,
                                         const QString& text) const
{
    MarketListRow& r = kept.row;
    const auto& t = entry.ticker;
    bool changed = kept.fresh;
    // An entry whose ticker did not move since the row took it is passed over without reading its
    // figures, and of one that moved only the figures it changed since are compared.
    const bool moved = kept.fresh || kept.tickerRevision != entry.tickerRevision;
    const MovedFigures since = moved && !kept.fresh ? movedSince(entry, kept.tickerRevision) : MovedFigures{};
    kept.tickerRevision = entry.tickerRevision;
    const bool rate = kept.fresh || (since.rate && r.changeRate != rateOf(t));
    const bool price = kept.fresh || (since.price && r.close != t.c);
    const bool volume = kept.fresh || (since.volume && r.volume != t.v);
    if (rate || price || volume) {
        applyTicker(r, t);
        // Only what changed is formatted again: most frames move the price alone. The model
        // redraws a kept row when its version moves, so only a change of the texts counts.
        const bool shownChanged = r.computeTexts(price, volume, rate);
        changed = changed || shownChanged;
    }
    kept.fresh = false;
    const bool star = stars.contains(kept.lowerSymbol);
    const bool checked = isChecked(r);
    if (star != r.isStar || checked != r.checked) {
        r.isStar = star;
        r.checked = checked;
        changed = true;
    }
    bool shown = true;
    if (text.isEmpty()) {
        if (r.hasSpans) {
            r.hasSpans = false;
            r.baseSpans = r.quoteSpans = r.pairSpans = MatchSpans();
            changed = true;
        }
        kept.searched = false;
    } else {
        if (!kept.searched || kept.searchedText != text) {
            kept.searched = true;
            kept.searchedText = text;
            if (r.kind == MarketListRow::Kind::spot) {
                kept.matches = fuzzyMatchSpotSymbol(r.base, r.quote, text).has_value();
                if (kept.matches) {
                    const PairSpans spans = highlightMatchSpotPairSpans(r.base, r.quote, text.toUpper());
                    r.baseSpans = spans.base;
                    r.quoteSpans = spans.quote;
                }
            } else {
                const QString pair = r.displayPair();
                kept.matches = pair.contains(text);
                if (kept.matches)
                    r.pairSpans = highlightMatchSpans(pair, text);
            }
            r.hasSpans = kept.matches;
            changed = true;
        }
        shown = kept.matches;
        // Symbols shown only directly never appear in the tab's search results.
        if (shown && r.kind == MarketListRow::Kind::spot && _source == Source::market && !searchesEveryLevel() &&
            (r.displayLevel == MarketListRow::DisplayLevel::direct || r.displayLevel == MarketListRow::DisplayLevel::none))
            shown = false;
    }
    if (changed)
        r.version = nextVersion();
    return shown;
}

template<class Entries, class Make>
std::vector<const MarketListRow*> MarketSymbolListController::listedRows(const Entries& entries, const Make& make,
                                                                         const QSet<QString>& stars,
                                                                         const QString& text) const
{
    std::vector<const MarketListRow*> rows;
    rows.reserve(std::size_t(entries.size()));
    // A few places ahead, the entry's revisions and the parts of its kept row that every frame
    // reads start loading: at ten thousand rows they lie beyond the caches.
    constexpr std::size_t kAhead = 6;
    const std::size_t count = std::size_t(entries.size());
    std::size_t place = 0;
    for (const auto& e : entries) {
        if (const std::size_t next = place + kAhead; next < count) {
            const auto& ahead = *entries[qsizetype(next)];
            __builtin_prefetch(&ahead.tickerRevision);
            if (next < _keptAt.size() && _keptAt[next].first == &ahead) {
                const KeptRow* k = _keptAt[next].second;
                __builtin_prefetch(&k->row.isStar);
                __builtin_prefetch(&k->row.version);
                __builtin_prefetch(&k->tickerRevision);
            }
        }
        const auto& entry = *e;
        KeptRow& k = keepAt(place++, &entry, [&make, &entry] { return make(entry); });
        if (_plateId && !k.row.plates.contains(*_plateId))
            continue;
        if (refresh(k, *e, stars, text))
            rows.push_back(&k.row);
    }
    return rows;
}

std::vector<const MarketListRow*> MarketSymbolListController::computeSpot() const
{
    const std::shared_ptr<SpotMarketData> data = SpotMarketDataSource::instance().current();
    keepFor(data);
    const auto kept = [this](const SpotMarketEntry& e) -> KeptRow& {
        return keep(&e, [&e] { return MarketListRow::fromSpot(e); });
    };
    const QStringList stars = _star ? _star->spotStars() : QStringList();
    QSet<QString> starSet;
    for (const QString& s : stars)
        starSet.insert(s.toLower());
    const QString text = currentSearchText();

    std::vector<const MarketListRow*> rows;
    if (_source == Source::stars) {
        QSet<QString> shown;
        for (const SpotMarketEntryPtr& e : data->displaySymbols)
            shown.insert(e->name.toLower());
        for (const QString& name : stars) {
            const SpotMarketEntryPtr e = data->displaySymbols.find(name);
            if (!e || !shown.contains(e->name.toLower()))
                continue;
            KeptRow& k = kept(*e);
            if (refresh(k, *e, starSet, text))
                rows.push_back(&k.row);
        }
    } else {
        rows = listedRows(data->displaySymbols, &MarketListRow::fromSpot, starSet, text);
    }
    sortMarketListRows(rows, _sort ? _sort->sortType() : MarketSymbolSortType::none);
    return rows;
}

std::vector<const MarketListRow*> MarketSymbolListController::computeFuture() const
{
    const std::shared_ptr<FutureMarketData> data = FutureMarketDataSource::instance().current();
    keepFor(data);
    const auto kept = [this](const FutureMarketEntry& e) -> KeptRow& {
        return keep(&e, [&e] { return MarketListRow::fromFuture(e); });
    };
    const QStringList stars = _star ? _star->futureStars() : QStringList();
    QSet<QString> starSet;
    for (const QString& s : stars)
        starSet.insert(s.toLower());
    const QString text = futuresSearchText(currentSearchText());

    std::vector<const MarketListRow*> rows;
    if (_source == Source::stars) {
        for (const QString& name : stars) {
            if (const FutureMarketEntryPtr e = findFutureSymbol(data->displaySymbols, name)) {
                KeptRow& k = kept(*e);
                if (refresh(k, *e, starSet, text))
                    rows.push_back(&k.row);
            }
        }
    } else {
        rows = listedRows(data->displaySymbols, &MarketListRow::fromFuture, starSet, text);
    }
    sortMarketListRows(rows, _sort ? _sort->sortType() : MarketSymbolSortType::none);
    return rows;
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
