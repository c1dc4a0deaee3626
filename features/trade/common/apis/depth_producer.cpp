/*
 * Keeps the order book of one symbol up to date from snapshots and incremental updates, and hands
 * aggregated rows to a listener. Updates that arrive before a snapshot wait in _pending;
 * historyCome merges them into the snapshot, and from then on wsDataCome applies each update
 * directly as long as the ids connect. A push goes through a throttle window to _depthDataGot,
 * which trims the book, collects the settings and computes the rows inline or on a worker thread.
 * Results return through _deliver, which drops late ones and throws the book away if its prices
 * cross. The symbol must be set first, because data for another symbol is not taken in.
 */
#include "features/trade/common/apis/depth_producer.h"

#include "common/log/logger.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/utils/dateformat.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// Snapshots list each side best first: bids descending, asks ascending. Inserting next to the
// previous level makes that one pass of constant-time inserts; any other order still lands right.
void putLevels(DepthLevels& into, const std::vector<DepthLevel>& levels, bool descending)
{
    // With bids 101, 100 the second belongs just before the first, so the hint is the level just
    // placed. With asks 102, 103 it belongs just after, hence std::next. A repeated price keeps
    // its last quantity.
    auto hint = into.end();
    for (const DepthLevel& l : levels) {
        const auto it = into.insert_or_assign(hint, DepthPrice(l.price), l.quantity);
        hint = descending ? it : std::next(it);
    }
}

void putNfts(std::map<QString, SpotNftDepth>& into, const std::vector<SpotNftDepth>& nfts)
{
    // Levels with zero quantity are stored as well: in an update they are the order to remove that
    // NFT, which applyNfts carries out.
    for (const SpotNftDepth& n : nfts)
        into.insert_or_assign(n.nftId, n);
}

template<class Map>
void apply(Map& into, const Map& from)
{
    // Quantities are absolute, not differences: a new one replaces the old, and zero removes the
    // price. Removing a price that is not there does nothing.
    for (const auto& [price, qty] : from) {
        if (qty.isZero())
            into.erase(price);
        else
            into.insert_or_assign(price, qty);
    }
}

void applyNfts(std::map<QString, SpotNftDepth>& into, const std::map<QString, SpotNftDepth>& from)
{
    for (const auto& [id, level] : from) {
        // The quantity is text here. One that does not parse is not taken for zero, so its level
        // is stored rather than removed.
        const auto q = Decimal::parse(level.quantity);
        if (q && q->isZero())
            into.erase(id);
        else
            into.insert_or_assign(id, level);
    }
}

/// What a full spot book and a spot update share: ids, symbol and the NFT levels.
DepthBook spotBookHead(const SpotDepth& d)
{
    DepthBook b;
    // A missing id becomes 0, the value DepthProducer also uses for having seen no update yet.
    b.lastUpdateId = d.lastUpdateId.value_or(0);
    b.firstUpdateId = d.firstUpdateId.value_or(0);
    b.symbol = d.symbol;
    putNfts(b.bidNfts, d.bids.nfts);
    putNfts(b.askNfts, d.asks.nfts);
    b.hasNftLevels = d.hasNftLevels;
    return b;
}

} // namespace

void DepthPrice::makeKey()
{
    if (const auto k = scaledFloor(kKeyScale, &exactKey)) {
        key = *k;
        return;
    }
    // Beyond the key's range: the extreme key on the value's side, the exact value breaks ties.
    exactKey = false;
    // All 128 bits set, shifted right once, gives 2^127 - 1, the largest signed value. The
    // smallest is written as -max - 1 because 2^127 itself does not fit and could not be negated.
    constexpr Decimal::WideInt max = static_cast<Decimal::WideInt>(~static_cast<unsigned __int128>(0) >> 1);
    key = isNegative() ? -max - 1 : max;
}

DepthBook DepthBook::fromSpotDepth(const SpotDepth& d)
{
    DepthBook b = spotBookHead(d);
    putLevels(b.bids, d.bids.levels, true);
    putLevels(b.asks, d.asks.levels, false);
    return b;
}

// The changes stay in lists as received instead of going into sorted maps: combine looks up each
// one in the target book anyway, so sorting them first would be wasted work.
DepthBook DepthBook::updateFromSpotDepth(const SpotDepth& d)
{
    DepthBook b = spotBookHead(d);
    b.bidChanges = d.bids.levels;
    b.askChanges = d.asks.levels;
    return b;
}

DepthBook DepthBook::fromFuturesDepth(const FuturesDepth& d)
{
    DepthBook b;
    b.lastUpdateId = d.u.value_or(0);
    b.symbol = d.s.value_or(QString());
    putLevels(b.bids, d.b.levels, true);
    putLevels(b.asks, d.a.levels, false);
    return b;
}

DepthBook DepthBook::fromFuturesDepthUpdate(const FuturesDepthUpdate& d)
{
    DepthBook b;
    b.lastUpdateId = d.u;
    b.firstUpdateId = d.fu;
    b.symbol = d.s.value_or(QString());
    b.bidChanges = d.b.levels;
    b.askChanges = d.a.levels;
    return b;
}

// Merges an update in either form, sorted maps or change lists. Ids are not compared here: the
// caller must have made sure that the update connects to this book, since its last id is taken
// over as it is.
void DepthBook::combine(const DepthBook& update)
{
    apply(asks, update.asks);
    apply(bids, update.bids);
    auto applyList = [](DepthLevels& into, const std::vector<DepthLevel>& levels) {
        for (const DepthLevel& l : levels) {
            DepthPrice price(l.price);
            // One search serves all three outcomes. With asks at 100 and 102, a change at 101
            // finds 102; 101 is less than that, so the price is new and goes in just before it. A
            // change at 102 finds its equal and is overwritten or erased.
            const auto it = into.lower_bound(price);
            const bool found = it != into.end() && !DepthPrice::Less()(price, it->first);
            if (l.quantity.isZero()) {
                if (found)
                    into.erase(it);
            } else if (found) {
                it->second = l.quantity;
            } else {
                into.emplace_hint(it, std::move(price), l.quantity);
            }
        }
    };
    applyList(asks, update.askChanges);
    applyList(bids, update.bidChanges);
    applyNfts(askNfts, update.askNfts);
    applyNfts(bidNfts, update.bidNfts);
    lastUpdateId = update.lastUpdateId;
    firstUpdateId = 0;
    hasNftLevels = false;
}

// Both maps ascend by price, so the best ask is at the front and the best bid at the back. A level
// cut here comes back only if a later update or snapshot names it again.
void DepthBook::trim(size_t maxLevels)
{
    // Asks: the highest are farthest from the best; bids: the lowest.
    while (asks.size() > maxLevels)
        asks.erase(std::prev(asks.end()));
    while (bids.size() > maxLevels)
        bids.erase(bids.begin());
}

// Asks round up and bids round down, so a bucket does not look better than the levels in it. Only
// the length of the step text and its point are read, so it must be a power of ten. An empty step
// keeps the exact price.
Decimal depthBucketPrice(bool roundUp, const std::optional<QString>& step, const Decimal& price)
{
    if (!step || step->isEmpty())
        return price;
    if (step->contains(u'.')) {
        // "0.01" has four characters, less two for "0." leaves 2 decimals: 1.234 becomes 1.24 for
        // asks and 1.23 for bids.
        const int d = std::max(0, int(step->size()) - 2);
        return price.setScale(d, roundUp ? Decimal::Rounding::Ceiling : Decimal::Rounding::Floor);
    }
    // "10" has one zero: 1234 shifts to 123.4, rounds to 124 for asks or 123 for bids, and shifts
    // back to 1240 or 1230. "1" has none and rounds to whole numbers.
    const int zeros = int(step->size()) - 1;
    const Decimal scaled = price.movePointLeft(zeros);
    const Decimal whole = roundUp ? scaled.ceil(0) : scaled.floor(0);
    return whole.movePointRight(zeros);
}

namespace {

// The aggregated rows of one side. items, prices and amounts run in parallel: the same index means
// the same bucket in all three.
struct SideResult
{
    QList<DepthItem> items;
    std::vector<Decimal> prices, amounts; ///< each item's exact bucket price and amount, for the texts
    Decimal total;
};

template<class It>
SideResult walkSide(It begin, It end, bool asks, int levels, const std::optional<QString>& step,
                    const QList<double>& orderPrices)
{
    // Own order prices are rounded with the same step and direction as the book, otherwise an
    // order at 1.234 would not match its bucket at 1.24.
    QList<Decimal> mine;
    for (double p : orderPrices)
        mine.append(depthBucketPrice(asks, step, Decimal::fromDouble(p, 18)));
    SideResult out;
    // The clamp limits the memory reserved up front, not the rows: the loop below works with
    // levels itself, and zero or less yields no rows.
    const auto expected = size_t(std::clamp(levels, 0, 200));
    out.items.reserve(qsizetype(expected));
    out.prices.reserve(expected);
    out.amounts.reserve(expected);
    std::optional<Decimal> bucket;
    Decimal amount;
    bool stopped = false;
    auto produce = [&] {
        DepthItem item;
        item.price = bucket->toDouble();
        item.amount = amount.toDouble();
        item.total = out.total.toDouble();
        item.type = asks ? DepthType::ask : DepthType::bid;
        item.isMine = mine.contains(*bucket);
        out.items.append(item);
        out.prices.push_back(*bucket);
        out.amounts.push_back(amount);
    };
    // Levels come best first, so those of one bucket are neighbours, and a bucket is complete once
    // a level of the next one appears. With step "0.1", asks of 2 at 1.01, 3 at 1.08 and 1 at 1.12
    // give 5 at 1.1 and 1 at 1.2.
    for (It it = begin; it != end && out.items.size() < levels; ++it) {
        const Decimal& q = it->second;
        // A zero quantity ends the side, and the bucket being gathered at that point is not
        // produced.
        if (q.isZero()) {
            stopped = true;
            break;
        }
        const Decimal b = depthBucketPrice(asks, step, it->first);
        if (bucket && *bucket == b) {
            amount += q;
        } else {
            if (bucket)
                produce();
            bucket = b;
            amount = q;
        }
        out.total += q;
    }
    // The last bucket has no successor to trigger it, so it is produced here, unless the walk was
    // stopped or the row limit is already reached.
    if (!stopped && bucket && out.items.size() < levels) {
        // The running total of a produced bucket includes itself.
        produce();
    }
    return out;
}

} // namespace

namespace {

// The aggregation of `book` with the settings of m (whose own book is not read).
std::optional<DepthComputeResp> computeDepth(const DepthBook& book, const DepthComputeMessage& m)
{
    try {
        DepthComputeResp resp;
        resp.symbol = book.symbol;
        resp.needFormatted = m.needFormatted;
        SideResult asks = walkSide(book.asks.begin(), book.asks.end(), true, m.askLevels, m.depthStep,
                                   m.sellOrderPrices);
        // The reverse iterators start at the highest bid, which gives walkSide the best-first
        // order it relies on.
        SideResult bids = walkSide(book.bids.rbegin(), book.bids.rend(), false, m.bidLevels, m.depthStep,
                                   m.buyOrderPrices);
        // Running totals: the total of a level is the sum from the best level through it.
        for (auto* side : {&asks, &bids}) {
            // Replaces the totals set by walkSide with sums of the double amounts handed out, so
            // the rows add up as shown: amounts 2 and 3 give totals 2 and 5.
            double running = 0;
            for (DepthItem& item : side->items) {
                running += item.amount;
                item.total = running;
            }
        }
        resp.asks = asks.items;
        resp.bids = bids.items;
        if (m.needFormatted) {
            // The step overrides the symbol's precision: "0.01" gives 2 digits, a whole step such
            // as "10" gives 0, and without a step pricePrecision stands.
            int priceDigits = m.pricePrecision;
            if (m.depthStep && !m.depthStep->trimmed().isEmpty())
                priceDigits = m.depthStep->contains(u'.') ? std::max(0, int(m.depthStep->size()) - 2) : 0;
            // Both sides are measured against the larger total, so their depth bars share one
            // scale: with a maximum of 40, a row whose total is 5 gets a ratio of 0.125.
            const double maxTotal = std::max(asks.total.toDouble(), bids.total.toDouble());
            // The texts come from the exact bucket price and amount, not from their doubles.
            auto model = [&](const DepthItem& item, const Decimal& exactPrice, const Decimal& exactAmount) {
                DepthItemModel out;
                DecimalFormat price;
                price.scale = priceDigits;
                price.minDigits = priceDigits;
                price.mDecimalSeparator = m.decimalSeparator;
                price.mGroupingSeparator = m.groupingSeparator;
                out.price = StringExt::toDecimalString(exactPrice, price).value_or(QString());
                DecimalFormat amount;
                amount.scale = m.amountPrecision;
                amount.minDigits = m.amountPrecision;
                amount.isNeedGroupSeparator = false;
                amount.mDecimalSeparator = m.decimalSeparator;
                out.amount = StringExt::toDecimalString(exactAmount, amount).value_or(QString());
                NumExt::AbbreviationOptions abbr;
                abbr.isChineseLanguage = m.isChinese;
                abbr.minDigits = m.amountPrecision;
                abbr.mDecimalSeparator = m.decimalSeparator;
                abbr.mGroupingSeparator = m.groupingSeparator;
                out.amountAbbr = NumExt::toAbbreviationString(exactAmount, m.amountPrecision, abbr);
                out.ratio = maxTotal > 0 ? item.total / maxTotal : 0;
                out.isMine = item.isMine;
                return out;
            };
            resp.askModels.reserve(resp.asks.size());
            for (qsizetype i = 0; i < resp.asks.size(); ++i)
                resp.askModels.append(model(resp.asks[i], asks.prices[size_t(i)], asks.amounts[size_t(i)]));
            resp.bidModels.reserve(resp.bids.size());
            for (qsizetype i = 0; i < resp.bids.size(); ++i)
                resp.bidModels.append(model(resp.bids[i], bids.prices[size_t(i)], bids.amounts[size_t(i)]));
        }
        return resp;
    } catch (const std::exception& e) {
        // A failed computation is logged and yields nothing. _deliver ignores an empty result, so
        // the listener keeps the rows it had.
        logger.d(QStringLiteral("_computerDepthData") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

} // namespace

std::optional<DepthComputeResp> computeDepthData(const DepthComputeMessage& m)
{
    return computeDepth(m.book, m);
}

DepthProducer::DepthProducer(Options options, QObject* parent) : QObject(parent), _o(std::move(options)) {}

DepthProducer::~DepthProducer()
{
    _alive.reset();
}

void DepthProducer::changeSymbol(const QString& symbol)
{
    if (_symbol == symbol)
        return;
    // Nothing of the old symbol may survive: its ids would make the new stream look broken. An id
    // of 0 lets the next update start a new queue whatever its number, and clearing _trailing
    // cancels a redraw still owed to the old book.
    _symbol = symbol;
    _book.reset();
    _pending.clear();
    _lastUpdateId = 0;
    _trailing = false;
}

// Joins a snapshot to the waiting updates. For a snapshot at id 100, a queue starting at 101 is
// applied whole, a queue ending at 100 or earlier is dropped as already contained, and a queue
// starting at 105 leaves a gap and throws. On that throw the queue is kept, so a newer snapshot
// can still be joined to it.
DepthBook DepthProducer::_mergeDepthData(DepthBook snapshot)
{
    if (_pending.isEmpty())
        return snapshot;
    if (_pending.first().firstUpdateId == snapshot.lastUpdateId + 1) {
        for (const DepthBook& u : std::as_const(_pending))
            snapshot.combine(u);
        _pending.clear();
        return snapshot;
    }
    // A snapshot as new as the last waiting update already holds all of them.
    if (snapshot.lastUpdateId >= _pending.last().lastUpdateId) {
        _pending.clear();
        return snapshot;
    }
    // The snapshot ends inside the queue. At id 100 with updates 95-99, 100-103 and 104-110, the
    // next id 101 falls in the second, so that one and the third are applied and the first is
    // skipped.
    const qint64 next = snapshot.lastUpdateId + 1;
    for (qsizetype i = 0; i < _pending.size(); ++i) {
        if (_pending[i].firstUpdateId <= next && next <= _pending[i].lastUpdateId) {
            for (qsizetype j = i; j < _pending.size(); ++j)
                snapshot.combine(_pending[j]);
            _pending.clear();
            return snapshot;
        }
    }
    // Older than every waiting update: the book would miss what lies between.
    if (next < _pending.first().firstUpdateId)
        throw DepthContinuousException();
    _pending.clear();
    return snapshot;
}

// A gap is reported through onError rather than thrown, unlike in wsDataCome. The merge throws
// before _book is assigned, so an earlier book stays as it was.
void DepthProducer::historyCome(DepthBook snapshot)
{
    if (!_symbol || snapshot.symbol != *_symbol)
        return;
    try {
        _book = _mergeDepthData(std::move(snapshot));
    } catch (const DepthContinuousException& e) {
        logger.e(QStringLiteral("depth snapshot older than the waiting updates"));
        if (_o.onError)
            _o.onError(e);
        return;
    }
    // The book now holds everything through its id; the next update continues from there.
    _lastUpdateId = _book->lastUpdateId;
    _pushSnapshot();
}

// Without a book, updates are queued for the coming snapshot; with one, they are merged and
// pushed. A gap throws in both states, but first the update becomes the new queue, so the caller
// can fetch a snapshot and go on from there.
void DepthProducer::wsDataCome(const DepthBook& update)
{
    if (!_symbol || update.symbol != *_symbol) {
        _pending.clear();
        return;
    }
    if (!_book) {
        // Queued updates must follow each other without a gap, because _mergeDepthData checks only
        // where the snapshot meets the queue and trusts the order after that.
        if (_lastUpdateId == 0 || _lastUpdateId + 1 == update.firstUpdateId) {
            _pending.append(update);
            _lastUpdateId = update.lastUpdateId;
            return;
        }
        _pending = {update};
        _lastUpdateId = update.lastUpdateId;
        logger.e(QStringLiteral("深度 ws推送不连续 没有历史数据"));
        throw DepthContinuousException();
    }
    if (update.lastUpdateId <= _lastUpdateId)
        return; // already in the book (the snapshot was newer)
    // An overlap is accepted because quantities are absolute and applying one twice changes
    // nothing. With the book at 105, updates 106-108 and 104-108 both fit, while 107-108 leaves
    // out 106 and is a gap.
    if (update.firstUpdateId <= _lastUpdateId + 1) {
        _lastUpdateId = update.lastUpdateId;
        _book->combine(update);
        _pushBook();
        return;
    }
    logger.e(QStringLiteral("深度ws推送是不连续的数据 有历史数据"));
    // The book can no longer be completed, so it is dropped, and further updates are queued until
    // the next snapshot.
    _pending = {update};
    _book.reset();
    _lastUpdateId = update.lastUpdateId;
    throw DepthContinuousException();
}

void DepthProducer::setDepthLevel()
{
    _bidLevels = 30;
    _askLevels = 30;
    if (_book)
        _pushBook();
}

void DepthProducer::changeDepthStp(const QString& step)
{
    // depthBucketPrice looks for a point and counts characters, so the text must be plain. With
    // comma grouping, "1,000" would count as four zeros instead of three. Group separators go
    // first, then the decimal separator becomes a point.
    _depthStep = StringExt::removeGroupingSeparator(step).replace(kDecimalSeparator, QStringLiteral("."));
    if (_book)
        _pushBook();
}

void DepthProducer::setNeedFormatted(bool on)
{
    if (on == _o.needFormatted)
        return;
    _o.needFormatted = on;
    // Runs inline and past the throttle, so the texts are there when this call returns. Switching
    // off needs no run: _deliver checks the option again before handing out texts.
    if (on && _book)
        _depthDataGot(true);
}

void DepthProducer::_pushBook()
{
    // While a window is open, a push only leaves a mark. However many updates arrive, they share
    // the one run at the window's end.
    if (_throttle.isActive()) {
        _trailing = true;
        return;
    }
    _depthDataGot();
    _openThrottleWindow();
}

void DepthProducer::_openThrottleWindow()
{
    _throttle = Timer::singleShot(
        throttleMs,
        [this] {
            // With no mark set, the throttle goes idle, and the next push is drawn at once.
            // Otherwise _pushBook draws and opens another window, which keeps a steady stream to
            // one run per window. This needs the timer to count as inactive by now.
            if (!std::exchange(_trailing, false))
                return;
            _pushBook();
        },
        this);
}

void DepthProducer::_pushSnapshot()
{
    // A snapshot is drawn at once and opens a window like any book push: the updates that follow it
    // within the window are drawn together by the trailing run.
    _trailing = false;
    _depthDataGot();
    _openThrottleWindow();
}

void DepthProducer::_depthDataGot(bool inlineRun)
{
    DepthComputeMessage m;
    m.isChinese = AppInfoManager::instance().languageIsChinese();
    m.isSimplifiedChinese = AppInfoManager::instance().languageIsSimpleChinese();
    if (!_book)
        return;
    // Trimming before the copy below keeps the work for the worker thread bounded, however far the
    // book has grown.
    _book->trim(maxBookLevels);
    if (!_symbol || _book->symbol != *_symbol)
        return;
    // A missing callback and one that returns nothing are treated alike: 6 price digits, and 4 for
    // the amount.
    m.pricePrecision = (_o.getPricePrecision ? _o.getPricePrecision() : std::nullopt).value_or(6);
    m.amountPrecision = (_o.getAmountPrecision ? _o.getAmountPrecision() : std::nullopt).value_or(4);
    m.depthStep = _depthStep;
    m.askLevels = _askLevels;
    m.bidLevels = _bidLevels;
    m.needFormatted = _o.needFormatted;
    if (_o.getBuyOrderList)
        m.buyOrderPrices = _o.getBuyOrderList();
    if (_o.getSellOrderList)
        m.sellOrderPrices = _o.getSellOrderList();
    if (_o.getBuyOrderListOfOrderId)
        _o.getBuyOrderListOfOrderId();
    if (_o.getSellOrderListOfOrderId)
        _o.getSellOrderListOfOrderId();
    if (_book->hasNftLevels)
        return;
    // Numbers the runs in the order they start, which lets _deliver recognise one that finishes
    // late.
    const quint64 seq = ++_seq;
    ++_computations;
    // An empty book is still delivered, without computing, so that the listener clears rows it may
    // be showing.
    if (_book->asks.empty() && _book->bids.empty()) {
        _deliver(seq, DepthComputeResp{{}, {}, _o.needFormatted, {}, {}, _book->symbol});
        return;
    }
    if (_o.synchronous || inlineRun) {
        _deliver(seq, computeDepth(*_book, m)); // nothing changes the book meanwhile: no copy
        return;
    }
    // The worker gets its own copy, because updates keep changing _book on this thread while it
    // computes.
    m.book = *_book;
    auto* watcher = new QFutureWatcher<std::optional<DepthComputeResp>>(this);
    // Connected before setFuture, so that a run that ends at once is not missed. The watcher is a
    // child of this object and the slot is bound to it, so no result is delivered after
    // destruction.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, seq] {
        _deliver(seq, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([m = std::move(m)] { return computeDepthData(m); }));
}

void DepthProducer::_deliver(quint64 seq, const std::optional<DepthComputeResp>& resp)
{
    if (!resp)
        return;
    // Workers may finish out of order: once run 7 has been delivered, run 6 is dropped.
    if (seq < _deliveredSeq)
        return; // a newer book is already shown
    _deliveredSeq = seq;
    // A best ask below the best bid means the book itself is corrupt. Rounding cannot cause it,
    // since asks round up and bids down; equal prices are let through. Everything is reset before
    // onError, so a handler that requests a new snapshot starts from an empty state.
    if (!resp->asks.isEmpty() && !resp->bids.isEmpty() && resp->asks.first().price < resp->bids.first().price) {
        _book.reset();
        _pending.clear();
        _lastUpdateId = 0;
        if (_o.onError)
            _o.onError(DepthPriceErrorException());
        return;
    }
    if (!listener)
        return;
    // The rows go out asks first, the formatted texts below bids first. Mind the order when
    // changing either call.
    listener->didReceiveDepthData(resp->asks, resp->bids, resp->symbol);
    // Rows only while still wanted, and only from a run that made them.
    if (resp->needFormatted && _o.needFormatted)
        listener->didReceiveFormattedDepthData(resp->bidModels, resp->askModels);
}
