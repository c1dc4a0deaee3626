/*
 * Turns cached, requested and pushed market records into shared entries and publishes them, one
 * source for each market. A refresh builds new entries from symbols and tickers; after that
 * updateMarketList writes new figures into those same entries and publishes the same data pointer
 * again, so a reader tells what moved by the entries' revisions. While a refresh runs, _refreshing
 * turns away both a second refresh and ticker updates. Code that needs a filled list awaits
 * firstNotEmpty, as the symbol picker does.
 */
#include "common/service/market_data/market_data_source.h"

#include "common/log/logger.h"
#include "common/market/record_readers.h"
#include "common/service/market_data/market_cache.h"
#include "common/service/market_data/market_repositories.h"
#include "common/utils/instance_slot.h"
#include "common/utils/select_symbol_controller.h"

#include <QHash>
#include <coroutine>

namespace {

// Waits for the first published value that passes a test.
template<class T>
struct FirstWhere
{
    // Shared by the copies of the awaiter, while the stream's callbacks hold it weakly: the state
    // owns the subscription, so a strong reference from the listener could keep both alive in a
    // circle.
    struct State
    {
        std::optional<std::shared_ptr<T>> value;
        std::coroutine_handle<> waiter;
        Subscription subscription;
    };

    FirstWhere(Stream<std::shared_ptr<T>> stream, std::function<bool(const std::shared_ptr<T>&)> test)
        : state(std::make_shared<State>())
    {
        std::weak_ptr<State> weak = state;
        // The listener goes with the stream's source: a waiter still waiting then resumes with
        // nothing instead of waiting forever (its coroutine frames would never be freed).
        std::shared_ptr<void> whenDropped(nullptr, [weak](void*) {
            auto s = weak.lock();
            if (!s || s->value)
                return;
            // A set value holding a null pointer means the stream went away; an unset one means
            // still waiting. The awaiting code then receives null.
            s->value = std::shared_ptr<T>();
            // The handle is taken out before resuming, since the coroutine may run to its end and
            // destroy the awaiter, and a handle must not be resumed twice. The local s keeps the
            // state alive meanwhile.
            if (auto h = std::exchange(s->waiter, {}))
                h.resume();
        });
        state->subscription = stream.listen([weak, test, whenDropped](const std::shared_ptr<T>& v) {
            auto s = weak.lock();
            if (!s || s->value || !test(v))
                return;
            // Set before the cancel: should that release the listener, whenDropped finds a value
            // and does nothing.
            s->value = v;
            s->subscription.cancel();
            if (auto h = std::exchange(s->waiter, {}))
                h.resume();
        });
    }
    // A value that arrived before the co_await, such as one replayed on listening, is taken
    // without suspending.
    bool await_ready() const noexcept { return state->value.has_value(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
    std::shared_ptr<T> await_resume() const { return *state->value; }

    std::shared_ptr<State> state;
};

} // namespace

// ---- entries ------------------------------------------------------------------------------------

std::shared_ptr<SpotMarketEntry> SpotMarketEntry::fromJson(const QJsonObject& json)
{
    // The ticker stays empty until applyTicker runs, and the raw record is kept whole in json. A
    // record without "symbol" gets an empty name.
    auto e = std::make_shared<SpotMarketEntry>();
    e->symbol = SpotSymbol::fromJson(json);
    e->name = json.value(QStringLiteral("symbol")).toString();
    e->displayWeight = record::integerIf(json, "displayWeight");
    e->state = json.value(QStringLiteral("state")).toString();
    e->json = json;
    return e;
}

namespace {

using Figures = SpotMarketEntry::Figures;

// The ticker's figures in the order of Figures, and the places of the three with revisions of their own.
constexpr std::optional<Decimal> SpotSymbolTicker::*kFigureFields[Figures::kCount] = {
    &SpotSymbolTicker::cv, &SpotSymbolTicker::cr, &SpotSymbolTicker::o, &SpotSymbolTicker::c,
    &SpotSymbolTicker::h,  &SpotSymbolTicker::l,  &SpotSymbolTicker::q, &SpotSymbolTicker::v};
// Bit i stands for kFigureFields[i]: cr is at 1, c at 3 and v at 7. Reordering the table means
// changing these masks and the order noted at Figures.
constexpr unsigned kRate = 1u << 1, kClose = 1u << 3, kVolume = 1u << 7;

// A figure as Figures keeps it: plain values, so a comparison stays in registers.
inline void keyOf(const std::optional<Decimal>& d, std::uint64_t& digits, std::int16_t& scale, std::uint8_t& kind)
{
    // Zeroed first so that two Absent or two Long figures have equal keys and only the kind tells
    // them from the rest. The sign goes into the kind: -1.5 held at scale 1 becomes 15, 1,
    // Negative.
    digits = 0;
    scale = 0;
    kind = Figures::Absent;
    if (!d)
        return;
    const std::optional<std::uint64_t> small = d->smallUnscaled();
    // A scale above the 16-bit range would change in the cast below, so such a figure counts as
    // Long and is compared in full.
    if (!small || d->scale() > INT16_MAX) {
        kind = Figures::Long;
        return;
    }
    digits = *small;
    scale = std::int16_t(d->scale());
    kind = d->isNegative() ? Figures::Negative : Figures::Positive;
}

// Same digits at the same scale: "1.50" and "1.5" are equal values but print apart, so only an
// identical figure is left unwritten.
bool sameFigure(const std::optional<Decimal>& a, const std::optional<Decimal>& b)
{
    // Two absent figures are the same; one absent and one present differ.
    if (!a || !b)
        return !a && !b;
    return a->scale() == b->scale() && *a == *b;
}

} // namespace

void SpotMarketEntry::applyTicker(const SpotSymbolTicker& t)
{
    // Figure by figure, the kept name left alone, and only what differs written: a frame brings
    // ten thousand of these and repeats most figures, so most records are only read.
    static_assert(sizeof(void*) != 8 || sizeof(SpotSymbolTicker) == 496, "SpotSymbolTicker changed: update applyTicker");
    // Done once, on the first call, even when that ticker brings no new figure. The copying below
    // leaves s out, so the symbol's own spelling stays.
    if (!figures.named) {
        ticker.s = name;
        figures.named = true;
    }
    // One bit for each figure that differs. A fresh entry's zeroed keys read as Absent, so an
    // empty first ticker moves nothing.
    unsigned moved = 0;
#pragma GCC unroll 8
    for (int i = 0; i < Figures::kCount; ++i) {
        std::uint64_t digits;
        std::int16_t scale;
        std::uint8_t kind;
        keyOf(t.*kFigureFields[i], digits, scale, kind);
        const bool differs = kind != figures.kinds[i] || digits != figures.digits[i] || scale != figures.scales[i];
        // Two long figures have equal keys whatever their digits.
        if (differs || (kind == Figures::Long && !sameFigure(ticker.*kFigureFields[i], t.*kFigureFields[i])))
            moved |= 1u << i;
    }
    // The time alone can move: that raises tickerRevision but none of the three separate
    // revisions.
    const bool timeMoved = t.t.has_value() != figures.hasTime || (t.t && *t.t != figures.time);
    if (moved == 0 && !timeMoved)
        return;
    if (timeMoved) {
        ticker.t = t.t;
        figures.hasTime = t.t.has_value();
        figures.time = t.t.value_or(0);
    }
    // The ticker and its key are written together, because the next comparison trusts the key. A
    // figure missing from the new ticker clears the old one.
    for (int i = 0; i < Figures::kCount; ++i) {
        if (!(moved & (1u << i)))
            continue;
        ticker.*kFigureFields[i] = t.*kFigureFields[i];
        keyOf(t.*kFigureFields[i], figures.digits[i], figures.scales[i], figures.kinds[i]);
    }
    // With cr and c changed, moved is 2 + 8 = 10. If tickerRevision goes from 5 to 6, the rate and
    // close revisions become 6 and the volume keeps its older number, so a reader that saw 5
    // redraws only the first two.
    ++tickerRevision;
    if (moved & kRate)
        rateRevision = tickerRevision;
    if (moved & kClose)
        closeRevision = tickerRevision;
    if (moved & kVolume)
        volumeRevision = tickerRevision;
}

bool SpotMarketEntry::isShownState() const
{
    // Case is ignored, and an empty or unknown state counts as shown.
    const QString s = state.toUpper();
    return s != QLatin1String("OFFLINE") && s != QLatin1String("DELISTED");
}

std::shared_ptr<FutureMarketEntry> FutureMarketEntry::fromJson(const QJsonObject& json)
{
    auto e = std::make_shared<FutureMarketEntry>();
    e->name = json.value(QStringLiteral("symbol")).toString();
    e->isDisplay = record::boolIf(json, "isDisplay");
    e->json = json;
    return e;
}

void FutureMarketEntry::applyTicker(const FutureSymbolTicker& t, bool withTime)
{
    // The whole ticker is replaced, so the name is put back afterwards, and so is the earlier time
    // unless withTime is set. refresh passes true and updateMarketList false, which leaves the
    // time at that of the load. The revision moves even when the figures are the same.
    const std::optional<qint64> time = ticker.t;
    ticker = t;
    ticker.s = name;
    if (!withTime)
        ticker.t = time;
    ++tickerRevision;
}

SpotMarketEntryList::SpotMarketEntryList(QList<SpotMarketEntryPtr> items) : DelegatingList(std::move(items))
{
    // Reads _items because items has been moved from. Of names that differ only in case, the later
    // entry takes the index place. The index is filled only here, so a list is built whole and
    // then handed over.
    for (const SpotMarketEntryPtr& e : _items)
        _byName.insert(e->name.toLower(), e);
}

SpotMarketEntry* SpotMarketEntryList::findAt(qsizetype position, const QString& name) const
{
    // position must not be negative, as it becomes an unsigned index into _lastFrame.
    const auto place = std::size_t(position);
    // The name the last frame had here gives the entry it found. The socket's reader hands the
    // same text for a name it read before, so most names are known by their buffer alone,
    // without reading ten thousand of them from memory each frame.
    if (place < _lastFrame.size() && _lastFrame[place].second) {
        // The kept QString shares its buffer, so that memory cannot be reused for another text:
        // same address and length mean same name. Another buffer is compared by content.
        const QString& known = _lastFrame[place].first;
        if (known.size() == name.size() && (known.constData() == name.constData() || known == name))
            return _lastFrame[place].second;
    }
    auto it = _byName.constFind(name);
    if (it == _byName.cend())
        it = _byName.constFind(name.toLower());
    if (it == _byName.cend())
        return nullptr;
    // Places added by the resize hold a null entry, which the test above and prefetchAt treat as
    // not yet known.
    if (place >= _lastFrame.size())
        _lastFrame.resize(place + 1);
    // The raw pointer stays good because _byName holds a share of the entry. A name that is not
    // found leaves the place as it was.
    _lastFrame[place] = {name, it->get()};
    return it->get();
}

void SpotMarketEntryList::prefetchAt(qsizetype position) const
{
    const auto place = std::size_t(position);
    if (place >= _lastFrame.size() || !_lastFrame[place].second)
        return;
    // The figures and revisions: all that a frame repeating them reads.
    const SpotMarketEntry* e = _lastFrame[place].second;
    // The range runs from figures to the end of volumeRevision. On a common 64-bit platform that
    // is 104 bytes of figures and 32 of revisions, 136 in all, so the loop touches offsets 0, 64
    // and 128; figures being aligned to 64 puts each on its own cache line.
    const char* from = reinterpret_cast<const char*>(&e->figures);
    const char* to = reinterpret_cast<const char*>(&e->volumeRevision + 1);
    for (const char* p = from; p < to; p += 64)
        __builtin_prefetch(p);
}

FutureMarketEntryPtr findFutureSymbol(const QList<FutureMarketEntryPtr>& list, const QString& name)
{
    // A linear search that lower-cases each name on the way; null when none matches.
    const QString wanted = name.toLower();
    for (const FutureMarketEntryPtr& e : list)
        if (e->name.toLower() == wanted)
            return e;
    return nullptr;
}

// ---- both markets --------------------------------------------------------------------------------

template<class T, class Source>
Source& DataSource<T, Source>::instance()
{
    return slotInstance<Source>([] { return new Source(); });
}

template<class T, class Source>
Source& DataSource<T, Source>::get()
{
    Source& source = instance();
    // A QCoro task starts running when called, and dropping it does not stop it. The spot refresh
    // publishes its cached lists before its first wait, so the source returned here may already be
    // filled. Calls made during a refresh start no second one.
    if (source.isEmpty())
        source.refresh();
    return source;
}

template<class T, class Source>
void DataSource<T, Source>::resetForTest()
{
    instanceSlot<Source>().reset();
    MarketLists::resetForTest();
}

template<class T, class Source>
QCoro::Task<std::shared_ptr<T>> DataSource<T, Source>::firstNotEmpty()
{
    if (!isEmpty())
        co_return current();
    // The stream replays its current data to a new listener; the test lets that empty value pass
    // by and waits for a filled one.
    co_return co_await FirstWhere<T>(stream(), [](const auto& d) { return !d->allSymbols.isEmpty(); });
}

// The template's members are defined in this source file, so other units link against these two
// instantiations. They come after the definitions because they cover only members defined by then;
// another market needs its own line.
template class DataSource<SpotMarketData, SpotMarketDataSource>;
template class DataSource<FutureMarketData, FutureMarketDataSource>;

// ---- spot ---------------------------------------------------------------------------------------

SpotMarketDataSource::SpotMarketDataSource() : DataSource(std::make_shared<SpotMarketData>()) {}

void SpotMarketDataSource::nextData(const std::optional<QList<QJsonObject>>& symbols,
                                    const std::optional<QList<SpotSymbolTicker>>& tickers)
{
    // With either part absent, the data published before stays in place.
    if (!symbols || !tickers)
        return;
    QList<SpotMarketEntryPtr> all;
    all.reserve(symbols->size());
    // One pass over the tickers: the first ticker of a name is the one a symbol takes.
    QHash<QString, const SpotSymbolTicker*> tickerByName;
    // The pointers refer into *tickers, which stays unchanged until the function returns. Names
    // are matched here exactly as spelled.
    tickerByName.reserve(tickers->size());
    for (const SpotSymbolTicker& t : *tickers)
        if (t.s && !tickerByName.contains(*t.s))
            tickerByName.insert(*t.s, &t);
    for (const QJsonObject& json : *symbols) {
        SpotMarketEntryPtr entry = SpotMarketEntry::fromJson(json);
        if (const auto it = tickerByName.constFind(entry->name); it != tickerByName.cend())
            entry->applyTicker(**it);
        all.append(entry);
    }
    // Heaviest first, a missing weight counting as 0, ties in the order received: weights 5, none,
    // 9 become 9, 5, none.
    std::stable_sort(all.begin(), all.end(), [](const SpotMarketEntryPtr& a, const SpotMarketEntryPtr& b) {
        return a->displayWeight.value_or(0) > b->displayWeight.value_or(0);
    });
    QList<SpotMarketEntryPtr> shown;
    // Shown symbols need both a ticker and a shown state. They keep the sorted order and share
    // their entries with allSymbols, so one ticker update reaches both lists.
    for (const SpotMarketEntryPtr& e : all)
        if (tickerByName.contains(e->name) && e->isShownState())
            shown.append(e);
    auto data = std::make_shared<SpotMarketData>();
    data->allSymbols = SpotMarketEntryList(all);
    data->displaySymbols = SpotMarketEntryList(shown);
    publish(std::move(data));
}

QCoro::Task<> SpotMarketDataSource::refresh()
{
    if (_refreshing)
        co_return;
    _refreshing = true;
    // A copy of the pointer in the coroutine's frame, so the flag can still be read after the
    // source itself is gone.
    const std::shared_ptr<bool> alive = _alive;
    // Cleared on every way out: a mark left set would drop every ticker and stop every refresh.
    try {
        nextData(MarketCache::getSpotSymbolList(), MarketCache::getSpotTickerList());

        // Both requests run at once.
        QCoro::Task<std::optional<QList<QJsonObject>>> symbolsRequest = SpotMarketRepository::getSpotSymbolList();
        QCoro::Task<std::optional<QList<QJsonObject>>> tickersRequest = SpotMarketRepository::getSpotTickerList();
        const std::optional<QList<QJsonObject>> symbols = co_await symbolsRequest;
        const std::optional<QList<QJsonObject>> tickerJson = co_await tickersRequest;
        // Leaves without clearing _refreshing, as that member no longer exists.
        if (!*alive)
            co_return;
        // Absent symbols leave the stored ones alone, but absent tickers remove theirs. If only
        // the symbols arrive, they are saved, the ticker key is removed, nextData does nothing and
        // the lists published from the cache stay.
        if (symbols)
            MarketCache::saveSpotSymbolList(*symbols);
        MarketCache::saveSpotTickerList(tickerJson);
        std::optional<QList<SpotSymbolTicker>> tickers;
        if (tickerJson) {
            // Keeps an empty answer apart from none: an empty one still publishes the symbols,
            // with no displayed ones, as none has a ticker.
            tickers.emplace();
            for (const QJsonObject& o : *tickerJson)
                tickers->append(SpotSymbolTicker::fromJson(o));
        }
        nextData(symbols, tickers);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("spot market list refresh failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral("spot market list refresh failed"));
    }
    if (*alive)
        _refreshing = false;
}

void SpotMarketDataSource::updateMarketList(const QList<SpotSymbolTicker>& tickers)
{
    std::shared_ptr<SpotMarketData> data = current();
    // Tickers arriving during a refresh are dropped, not queued.
    if (data->allSymbols.isEmpty() || _refreshing)
        return;
    // The entries of a large market lie scattered in memory, beyond the caches.
    constexpr qsizetype kAhead = 6;
    // At i = 0 the entry for place 6 starts loading, so it has six records' time to arrive. Places
    // 0 to 5 get no such start, nor does the first frame, since _lastFrame is still empty. A
    // ticker without a name is skipped but still counts as a position.
    for (qsizetype i = 0; i < tickers.size(); ++i) {
        if (i + kAhead < tickers.size())
            data->allSymbols.prefetchAt(i + kAhead);
        const SpotSymbolTicker& t = tickers[i];
        if (!t.s)
            continue;
        if (SpotMarketEntry* entry = data->allSymbols.findAt(i, *t.s))
            entry->applyTicker(t);
    }
    // Listeners are told even when no figure differed; the pointer is the same, so only the
    // revisions show a change.
    publish(data);
}

// ---- futures ------------------------------------------------------------------------------------

FutureMarketDataSource::FutureMarketDataSource() : DataSource(std::make_shared<FutureMarketData>()) {}

QCoro::Task<> FutureMarketDataSource::refresh()
{
    // Unlike the spot source, this one has no cached copy: its list stays empty until both answers
    // are in, and a failed refresh leaves the previous data published.
    if (_refreshing)
        co_return;
    _refreshing = true;
    const std::shared_ptr<bool> alive = _alive;
    try {
        QCoro::Task<std::optional<QList<QJsonObject>>> symbolsRequest = FutureMarketRepository::getFutureSymbolList();
        QCoro::Task<std::optional<QList<QJsonObject>>> tickersRequest = FutureMarketRepository::getFutureTickerList();
        const std::optional<QList<QJsonObject>> symbols = co_await symbolsRequest;
        const std::optional<QList<QJsonObject>> tickerJson = co_await tickersRequest;
        if (!*alive)
            co_return;
        if (symbols && tickerJson) {
            QList<FutureSymbolTicker> tickers;
            for (const QJsonObject& o : *tickerJson)
                tickers.append(FutureSymbolTicker::fromJson(o));
            auto data = std::make_shared<FutureMarketData>();
            for (const QJsonObject& json : *symbols) {
                FutureMarketEntryPtr entry = FutureMarketEntry::fromJson(json);
                bool hasTicker = false;
                // The first ticker with exactly this name is used. It brings its time along, which
                // later updates keep.
                for (const FutureSymbolTicker& t : tickers) {
                    if (t.s && *t.s == entry->name) {
                        entry->applyTicker(t, true);
                        hasTicker = true;
                        break;
                    }
                }
                data->allSymbols.append(entry);
                // Without an isDisplay value a symbol is shown, provided it has a ticker. Both
                // lists keep the order of the symbol answer.
                if (hasTicker && entry->isDisplay.value_or(true))
                    data->displaySymbols.append(entry);
            }
            publish(std::move(data));
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("futures market list refresh failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral("futures market list refresh failed"));
    }
    if (*alive)
        _refreshing = false;
}

void FutureMarketDataSource::updateMarketList(const QList<FutureSymbolTicker>& tickers)
{
    std::shared_ptr<FutureMarketData> data = current();
    if (data->allSymbols.isEmpty() || _refreshing)
        return;
    for (const FutureSymbolTicker& t : tickers) {
        if (!t.s)
            continue;
        // Names without an entry are ignored: an update adds no symbols. displaySymbols holds the
        // same entries and so changes along.
        if (FutureMarketEntryPtr entry = findFutureSymbol(data->allSymbols, *t.s))
            entry->applyTicker(t, false);
    }
    publish(data);
}

void installSymbolPickerSource()
{
    SelectSymbolController::setDefaultSymbolSource([]() -> QCoro::Task<QList<SpotSymbol>> {
        // get() starts a load when the source is empty, and the wait below ends once symbols are
        // published, be they cached or fetched.
        SpotMarketDataSource& source = SpotMarketDataSource::get();
        const std::shared_ptr<SpotMarketData> data = co_await source.firstNotEmpty();
        QList<SpotSymbol> out;
        // Goes through all symbols, not just the displayed ones, and copies each SpotSymbol, so
        // the picker's list does not follow later refreshes.
        for (const SpotMarketEntryPtr& e : data->allSymbols)
            out.append(e->symbol);
        co_return out;
    });
}
