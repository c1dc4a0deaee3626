/*
 * Turns live market data into the ordered, filtered rows of one list. While the list is active,
 * changes of data, sort, search or favourites go through schedule() to recompute(), which calls
 * computeSpot() or computeFuture() and gives the model row pointers with a parallel list of
 * versions. Rows are cached by entry address for as long as the data source returns the same
 * object, and a version moves when something the row shows changes. The pointers therefore have to
 * stay valid until the model has taken the next list, which fixes the order of steps in keepFor()
 * and recompute().
 */
#include "features/trade/market/controller/market_symbol_list_controller.h"

#include "common/base/error_zone.h"
#include "common/market/market_symbol_header_sort_controller.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "platform/core/property_update.h"

#include <QSet>

namespace {
// Built on first use and shared by all list controllers, so setting a consumer replaces the
// previous one for every list. An empty function turns the hand-over off.
MarketSymbolListController::ListResultConsumer& listResultConsumer()
{
    static MarketSymbolListController::ListResultConsumer consumer;
    return consumer;
}
} // namespace

MarketSymbolListController::MarketSymbolListController(Kind kind, Source source, QString sortTag,
                                                       std::optional<qint64> plateId, QObject* parent)
    : BaseController(parent), _kind(kind), _source(source), _sortTag(std::move(sortTag)), _plateId(plateId),
      _refreshController(new RefreshController(false, this))
{
}

// The stream callbacks capture this, so they are cancelled here as well in case onClose() did not
// run. Running unsubscribe() twice does nothing more the second time.
MarketSymbolListController::~MarketSymbolListController()
{
    unsubscribe();
}

void MarketSymbolListController::onInit()
{
    BaseController::onInit();
    _star = Get::tryFind<StarSymbolController>();
    _market = Get::tryFind<MarketController>();
    // Virtual, so it has to be called from here and not from the constructor, where a subclass's
    // override would not run yet.
    _sort = findSortController();
    Q_EMIT starControllerChanged();
    Q_EMIT marketControllerChanged();
    Q_EMIT servicesFound();
    if (_star && _source == Source::stars) {
        const auto update = [this] { updateShowRecommend(); };
        // Emptiness is followed also while hidden, so the grid and the list swap at once.
        connect(_star, _kind == Kind::spot ? &StarSymbolController::spotStarsChanged : &StarSymbolController::futureStarsChanged,
                this, update);
        connect(_star, _kind == Kind::spot ? &StarSymbolController::recommendSpotListChanged
                                           : &StarSymbolController::recommendFutureListChanged,
                this, update);
        // The signals report later changes only, so the starting value is worked out once here.
        updateShowRecommend();
    }
}

void MarketSymbolListController::onClose()
{
    unsubscribe();
    _refreshTimer.cancel();
    BaseController::onClose();
}

// Reads _star without a null check: callers must have found the store first, as onInit() does.
// Both signals feed it because the grid needs two things at once, no favourites and at least one
// recommendation.
void MarketSymbolListController::updateShowRecommend()
{
    const bool emptyStars = _kind == Kind::spot ? _star->spotStars().isEmpty() : _star->futureStars().isEmpty();
    const bool hasRecommend = _kind == Kind::spot ? !_star->recommendSpotList().isEmpty() : !_star->recommendFutureList().isEmpty();
    const bool show = emptyStars && hasRecommend;
    updateProperty(this, _showRecommend, show, &MarketSymbolListController::showRecommendChanged);
}

void MarketSymbolListController::setActive(bool active)
{
    // Setting the same value again must not subscribe anew or reload the favourites.
    if (active == _active)
        return;
    _active = active;
    if (active) {
        // Subscribing comes first so that no change falls between the computation and the
        // connections. A frame timer started meanwhile is cancelled by recompute().
        subscribe();
        recompute();
        // A favourites tab brings the server's copy up to date each time it shows.
        if (_star && _source == Source::stars)
            AppErrorZone::run(_kind == Kind::spot ? _star->_loadUserSpotStarList() : _star->_loadUserFutureStarList());
    } else {
        unsubscribe();
    }
    emit activeChanged();
}

void MarketSymbolListController::setScrolling(bool scrolling)
{
    if (!updateProperty(this, _scrolling, scrolling, &MarketSymbolListController::scrollingChanged))
        return;
    // However many frames were held during the scroll, one computation from the current inputs
    // replaces them. If the list is hidden by then, the flag is left alone, because
    // setActive(true) recomputes anyway.
    if (!scrolling && _heldWhileScrolling && _active) {
        _heldWhileScrolling = false;
        recompute();
    }
}

void MarketSymbolListController::loadData()
{
    // A repeated call while the indicator shows does not emit the signal a second time.
    if (!_refreshing) {
        _refreshing = true;
        emit refreshingChanged();
    }
    _refreshTimer = Timer(Clock::instance().singleShot(kRefreshMs, [this] {
        _refreshing = false;
        emit refreshingChanged();
        // loadData() can also be invoked without a pull, and then there is no refresh to complete.
        if (_refreshController->isRefreshing())
            _refreshController->refreshCompleted();
    }, this));
}

void MarketSymbolListController::subscribe()
{
    // Dropping the old connections first means that a repeated call does not leave two sets of
    // them.
    unsubscribe();
    const auto changed = [this] { schedule(); };
    // The streamed value is ignored: recompute() reads the source's current object itself, so
    // several updates within a frame cost one read of the latest state.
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
    // Without this, a frame already scheduled would still recompute after the list is hidden.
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
    // A running timer is not restarted, so a steady flow of ticks cannot postpone the frame:
    // changes at 0, 5 and 12 ms give one recomputation at about 16 ms. Changes while hidden are
    // dropped, since showing the list recomputes.
    if (!_active || _frameTimer.isActive())
        return;
    _frameTimer = Timer::singleShot(kFrameMs, [this] { recompute(); }, this);
}

void MarketSymbolListController::recompute()
{
    // A direct call already covers whatever the pending frame was meant to pick up.
    _frameTimer.cancel();
    // Returning before anything is computed also leaves the kept rows untouched, so the rows the
    // model points at do not change under a moving finger.
    if (_scrolling) {
        _heldWhileScrolling = true;
        return;
    }
    const std::vector<const MarketListRow*> rows = _kind == Kind::spot ? computeSpot() : computeFuture();
    _lastChangedRows = _model.setRows(rows, _versions);
    if (_handsResultsOn) {
        if (const ListResultConsumer& consumer = listResultConsumer()) {
            // The consumer gets copies because the kept rows are changed in place by later frames
            // and freed when the data is replaced. It receives the list as shown, after search and
            // sorting.
            QList<MarketListRow> copy;
            copy.reserve(qsizetype(rows.size()));
            for (const MarketListRow* row : rows)
                copy.append(*row);
            consumer(copy);
        }
    }
    // The model no longer points at rows of replaced data.
    _retired.clear();
    _retiredData.reset();
}

void MarketSymbolListController::setListResultConsumer(ListResultConsumer consumer)
{
    listResultConsumer() = std::move(consumer);
}

void MarketSymbolListController::keepFor(std::shared_ptr<const void> data) const
{
    // Compared by object identity: new tickers inside the same data object keep all rows, while a
    // new object starts an empty cache.
    if (_keptData == data)
        return;
    // Moving the map hands over its nodes without relocating them, so the model's pointers into
    // the old rows remain valid. The places point into the same nodes and must be cleared with the
    // switch.
    _retired = std::move(_kept);
    _retiredData = std::move(_keptData);
    _kept = KeptRows();
    _places.clear();
    _keptData = std::move(data);
}

namespace {

// A new value for every change of any kept row: equal versions mean an unchanged row.
quint64 nextVersion()
{
    // One counter serves all rows of all lists, so two different states of a row never share a
    // version.
    static quint64 version = 0;
    return ++version;
}

// The two ticker types name the change rate differently; these overloads let the refresh()
// template read either.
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
    // Strictly greater, because a change at the seen revision is already in the row. With seen 7,
    // closeRevision 8 and rateRevision 5, the price is compared and the rate is skipped.
    return {e.rateRevision > seen, e.closeRevision > seen, e.volumeRevision > seen};
}
MovedFigures movedSince(const FutureMarketEntry&, quint64) { return {true, true, true}; }

// Favourites are matched whatever their case.
QSet<QString> lowerCaseSet(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& s : names)
        out.insert(s.toLower());
    return out;
}

} // namespace

// make runs only the first time an entry is met. The returned reference survives later insertions,
// as an unordered_map does not move its elements when it grows.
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
MarketSymbolListController::Place& MarketSymbolListController::placeAt(std::size_t place, const void* entry,
                                                                      const Make& make) const
{
    // The usual case: the same entry stands at the same place as last time, and the map lookup is
    // saved.
    if (place < _places.size() && _places[place].entry == entry)
        return _places[place];
    KeptRow& kept = keep(entry, make);
    // Growing the vector can move the records, so a Place reference is good only until the next
    // call. The kept pointer inside it is not affected.
    if (place >= _places.size())
        _places.resize(place + 1);
    Place& p = _places[place];
    // The reset puts inputs back to 0, which differs from _inputs (1 or more), so listedRows()
    // refreshes this place. If an entry shifts from place 4 to 5, its record is rebuilt but its
    // kept row is found again.
    p = Place();
    p.entry = entry;
    p.kept = &kept;
    // Decided once per record: a list without a plate takes every row, and with plate 3 a row on
    // plates 1 and 3 is in.
    p.onPlate = !_plateId || kept.row.plates.contains(*_plateId);
    return p;
}

template<class Entry>
bool MarketSymbolListController::refresh(KeptRow& kept, const Entry& entry, const QSet<QString>& stars,
                                         const QString& text) const
{
    MarketListRow& r = kept.row;
    const auto& t = entry.ticker;
    // A fresh row counts as changed whatever its figures are, so it gets a version of its own.
    bool changed = kept.fresh;
    // An entry whose ticker did not move since the row took it is passed over without reading its
    // figures, and of one that moved only the figures it changed since are compared.
    const bool moved = kept.fresh || kept.tickerRevision != entry.tickerRevision;
    // Needs the revision the row was last taken at, so it must come before the next line
    // overwrites it.
    const MovedFigures since = moved && !kept.fresh ? movedSince(entry, kept.tickerRevision) : MovedFigures{};
    kept.tickerRevision = entry.tickerRevision;
    // The row's figures only order and print by value: one equal at another scale stays.
    const bool rate = kept.fresh || (since.rate && r.changeRate != rateOf(t));
    const bool price = kept.fresh || (since.price && r.close != t.c);
    const bool volume = kept.fresh || (since.volume && r.volume != t.v);
    if (rate)
        r.changeRate = rateOf(t);
    if (price)
        r.close = t.c;
    if (volume)
        r.volume = t.v;
    if (rate || price || volume) {
        // Only what changed is formatted again: most frames move the price alone. The model
        // redraws a kept row when its version moves, so only a change of the texts counts.
        const bool shownChanged = r.computeTexts(price, volume, rate);
        // The new figures stay in the row even when the printed texts come out the same; sorting
        // then sees them although the version does not move.
        changed = changed || shownChanged;
    }
    kept.fresh = false;
    // Uses the lower-cased symbol stored by keep(), since the set of favourites is lower-cased
    // too.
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
        // The spans have been wiped, so the match must be forgotten as well. Going from "btc" to
        // empty and back to "btc" would otherwise find the text already searched and show the row
        // without its highlights.
        kept.searched = false;
    } else {
        // Matching depends on the pair and the text, not on the ticker, so price frames reuse the
        // stored result.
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
                // This comparison is case-sensitive; computeFuture() passes the text through
                // futuresSearchText() first.
                kept.matches = pair.contains(text);
                if (kept.matches)
                    r.pairSpans = highlightMatchSpans(pair, text);
            }
            r.hasSpans = kept.matches;
            changed = true;
        }
        // Starts from the stored match and is narrowed separately, so the display-level rule below
        // never alters kept.matches.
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
    // Filled in step with rows: element i of one belongs to element i of the other.
    _versions.clear();
    _versions.reserve(std::size_t(entries.size()));
    // A row is read only when its entry moved or an input changed. At ten thousand rows the
    // entries and rows lie beyond the caches: eight places ahead the entry's revision starts
    // loading, four ahead, when it moved, the row's first lines and the entry's close, and two
    // ahead the price text the row points to.
    constexpr std::size_t kAhead = 8, kRowAhead = 4, kTextAhead = 2;
    const std::size_t count = std::size_t(entries.size());
    std::size_t place = 0;
    for (const auto& e : entries) {
        // The prefetches are hints that do not affect the result, but forming the address reads
        // the entries list, hence the bounds check. With 10 entries, place 1 looks at entry 9 and
        // place 2 looks at nothing.
        if (const std::size_t next = place + kAhead; next < count)
            __builtin_prefetch(&entries[qsizetype(next)]->tickerRevision);
        if (const std::size_t next = place + kRowAhead; next < count && next < _places.size()) {
            const Place& q = _places[next];
            const auto& ahead = *entries[qsizetype(next)];
            // The record may describe an entry that has since left this place. A blank record has
            // a null entry, which matches no real one, so its null kept pointer is not used.
            if (q.entry == &ahead && q.revision != ahead.tickerRevision) {
                // Offsets 0, 64 and 128 load the start of the KeptRow, where the revision, the
                // flags and the row's first members lie.
                const char* k = reinterpret_cast<const char*>(q.kept);
                __builtin_prefetch(k);
                __builtin_prefetch(k + 64);
                __builtin_prefetch(k + 128);
                __builtin_prefetch(&ahead.ticker.c);
            }
        }
        if (const std::size_t next = place + kTextAhead; next < count && next < _places.size()) {
            const Place& q = _places[next];
            // Reading q.kept->row here touches the row itself, which the step four places ahead
            // has already begun to load.
            if (q.entry == entries[qsizetype(next)].get() && q.revision != entries[qsizetype(next)]->tickerRevision)
                __builtin_prefetch(q.kept->row.priceText.constData());
        }
        const auto& entry = *e;
        // The place advances for entries off the plate too, so _places mirrors the market's whole
        // list and not the filtered one.
        Place& p = placeAt(place++, &entry, [&make, &entry] { return make(entry); });
        if (!p.onPlate)
            continue;
        // Asked on every pass because a subclass's answer can change without a ticker or _inputs
        // moving.
        const bool checked = isChecked(p.kept->row);
        // If none of the three differs, the previous shown and version values are reused and
        // refresh() is skipped. A new search text, for example, moves _inputs from 1 to 2, and
        // every place still holding 1 is refreshed.
        if (p.revision != entry.tickerRevision || p.inputs != _inputs || p.checked != checked) {
            p.shown = refresh(*p.kept, entry, stars, text);
            p.revision = entry.tickerRevision;
            p.inputs = _inputs;
            p.checked = checked;
            p.version = p.kept->row.version;
        }
        if (p.shown) {
            rows.push_back(&p.kept->row);
            _versions.push_back(p.version);
        }
    }
    return rows;
}

void MarketSymbolListController::noteInputs(const QSet<QString>& stars, const QString& text) const
{
    // The set is lower-cased and unordered, so reordering the favourites does not count as a
    // change. When the first inputs are both empty, _inputs stays at 1, and new places are still
    // refreshed because they hold 0.
    if (stars == _lastStars && text == _lastText)
        return;
    _lastStars = stars;
    _lastText = text;
    ++_inputs;
}

void MarketSymbolListController::finish(std::vector<const MarketListRow*>& rows, bool listOrder) const
{
    const MarketSymbolSortType type = _sort ? _sort->sortType() : MarketSymbolSortType::none;
    sortMarketListRows(rows, type);
    // listedRows() has already filled _versions in this order, which relies on the sort type none
    // leaving the rows where they are.
    if (listOrder && type == MarketSymbolSortType::none)
        return;
    // After a sort the versions must follow the new order, and a favourites list has not filled
    // them at all. Stale ones would pair rows with other rows' versions.
    _versions.clear();
    _versions.reserve(rows.size());
    for (const MarketListRow* r : rows)
        _versions.push_back(r->version);
}

std::vector<const MarketListRow*> MarketSymbolListController::computeSpot() const
{
    const std::shared_ptr<SpotMarketData> data = SpotMarketDataSource::instance().current();
    // Must precede any keep() call, so that new entries are not looked up among rows belonging to
    // the old data object.
    keepFor(data);
    const auto kept = [this](const SpotMarketEntry& e) -> KeptRow& {
        return keep(&e, [&e] { return MarketListRow::fromSpot(e); });
    };
    const QStringList stars = _star ? _star->spotStars() : QStringList();
    const QSet<QString> starSet = lowerCaseSet(stars);
    const QString text = currentSearchText();
    noteInputs(starSet, text);

    std::vector<const MarketListRow*> rows;
    if (_source == Source::stars) {
        QSet<QString> shown;
        for (const SpotMarketEntryPtr& e : data->displaySymbols)
            shown.insert(e->name.toLower());
        // Walks the favourites and not the market list, so without a sort the rows keep the
        // favourites' order. Names without a listed entry are left out.
        for (const QString& name : stars) {
            const SpotMarketEntryPtr e = data->displaySymbols.find(name);
            if (!e || !shown.contains(e->name.toLower()))
                continue;
            KeptRow& k = kept(*e);
            // Favourites have no place records, so refresh() runs for each one on every
            // computation; a row whose ticker did not move still skips its figures.
            if (refresh(k, *e, starSet, text))
                rows.push_back(&k.row);
        }
    } else {
        rows = listedRows(data->displaySymbols, &MarketListRow::fromSpot, starSet, text);
    }
    finish(rows, _source == Source::market);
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
    const QSet<QString> starSet = lowerCaseSet(stars);
    const QString text = futuresSearchText(currentSearchText());
    // Compares the converted text, so two inputs that futuresSearchText() turns into the same
    // string cause no new pass over the rows.
    noteInputs(starSet, text);

    std::vector<const MarketListRow*> rows;
    if (_source == Source::stars) {
        for (const QString& name : stars) {
            // A favourite with no matching contract is skipped but remains in the store's list.
            if (const FutureMarketEntryPtr e = findFutureSymbol(data->displaySymbols, name)) {
                KeptRow& k = kept(*e);
                if (refresh(k, *e, starSet, text))
                    rows.push_back(&k.row);
            }
        }
    } else {
        rows = listedRows(data->displaySymbols, &MarketListRow::fromFuture, starSet, text);
    }
    finish(rows, _source == Source::market);
    return rows;
}

MarketSpotPlateSubTabController::MarketSpotPlateSubTabController(std::optional<qint64> plateId, QObject* parent)
    : MarketSymbolListController(Kind::spot, Source::market, MarketSymbolHeaderSortController::spotListTag, plateId, parent)
{
    // Set for sector pages as well as the whole market, so the consumer may receive one sector's
    // rows. The favourites controllers below leave the flag false.
    _handsResultsOn = true;
}

MarketFuturePlateSubTabController::MarketFuturePlateSubTabController(std::optional<qint64> plateId, QObject* parent)
    : MarketSymbolListController(Kind::future, Source::market, MarketSymbolHeaderSortController::futureListTag, plateId, parent)
{
    _handsResultsOn = true;
}

StarSpotSubTabController::StarSpotSubTabController(QObject* parent)
    : MarketSymbolListController(Kind::spot, Source::stars, MarketSymbolHeaderSortController::starSpotTag, std::nullopt, parent)
{
}

StarFutureSubTabController::StarFutureSubTabController(QObject* parent)
    : MarketSymbolListController(Kind::future, Source::stars, MarketSymbolHeaderSortController::starFutureTag, std::nullopt, parent)
{
}
