#pragma once
// The app's two in-memory symbol lists with their latest 24-hour ticker figures: all spot symbols and
// all USDT-margined futures symbols. Each source publishes its data on a stream that replays the
// latest value, loads itself the first time someone asks while it is empty, and then changes only
// through the ticker updates screens forward from the public sockets. The spot source starts from its
// cached copy so lists show at once.
#include "common/market/spot_symbol.h"
#include "common/network/websocket/symbol_ticker.h"
#include "common/service/market_data/delegating_list.h"
#include "platform/get/subject.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// A spot symbol as the lists share it: its record, display weight, state and ticker figures.
struct SpotMarketEntry
{
    SpotSymbol symbol;
    QString name;
    std::optional<qint64> displayWeight;
    QString state;
    /// Written only by applyTicker, which keeps `figures` beside it.
    SpotSymbolTicker ticker;
    /// The time and figures of `ticker` in a few words each. A frame compares against these and so
    /// reads two cache lines of an entry rather than the whole ticker, which it rarely writes.
    struct Figures
    {
        enum Kind : std::uint8_t { Absent, Positive, Negative, Long };
        static constexpr int kCount = 8; // cv, cr, o, c, h, l, q, v
        std::uint64_t digits[kCount] = {};
        std::int16_t scales[kCount] = {};
        std::uint8_t kinds[kCount] = {}; // Long: beyond one word or scale, compared in `ticker`
        std::int64_t time = 0;
        bool hasTime = false;
        bool named = false; // ticker.s is set
    };
    alignas(64) Figures figures;
    /// Moves whenever applyTicker changes a figure: a reader that saw this value knows the figures unchanged.
    quint64 tickerRevision = 0;
    /// The tickerRevision at which the change rate, the close and the volume last changed: a reader
    /// that saw revision n knows which of the three moved since (those above n).
    quint64 rateRevision = 0, closeRevision = 0, volumeRevision = 0;
    QJsonObject json;

    static std::shared_ptr<SpotMarketEntry> fromJson(const QJsonObject& json);
    /// Takes every figure of the ticker (its name stays the symbol's); only the ones that differ
    /// are written.
    void applyTicker(const SpotSymbolTicker& t);
    bool isShownState() const;
};
using SpotMarketEntryPtr = std::shared_ptr<SpotMarketEntry>;

struct FutureMarketEntry
{
    QString name;
    std::optional<bool> isDisplay;
    FutureSymbolTicker ticker;
    /// Moves with every applyTicker.
    quint64 tickerRevision = 0;
    QJsonObject json;

    static std::shared_ptr<FutureMarketEntry> fromJson(const QJsonObject& json);
    void applyTicker(const FutureSymbolTicker& t, bool withTime);
};
using FutureMarketEntryPtr = std::shared_ptr<FutureMarketEntry>;

/// Spot symbols with an index by lower-cased name.
class SpotMarketEntryList : public DelegatingList<SpotMarketEntryPtr>
{
public:
    SpotMarketEntryList() = default;
    explicit SpotMarketEntryList(QList<SpotMarketEntryPtr> items);
    SpotMarketEntryPtr find(const QString& name) const
    {
        // Socket names are lower case already: only another spelling pays for a lower-cased copy.
        if (const auto it = _byName.constFind(name); it != _byName.cend())
            return *it;
        return _byName.value(name.toLower());
    }
    /// The same without a share of the entry: the list keeps it alive.
    SpotMarketEntry* findEntry(const QString& name) const
    {
        if (const auto it = _byName.constFind(name); it != _byName.cend())
            return it->get();
        const auto it = _byName.constFind(name.toLower());
        return it != _byName.cend() ? it->get() : nullptr;
    }

    /// findEntry() for the ticker at `position` of a frame. Frames list the symbols in the same
    /// order each time, so the entry found at that place last time is tried first.
    SpotMarketEntry* findAt(qsizetype position, const QString& name) const;
    /// Starts loading the ticker figures of the entry found at `position` last frame, so that
    /// applying a frame waits on memory for a few records at once rather than for each in turn.
    void prefetchAt(qsizetype position) const;

private:
    QHash<QString, SpotMarketEntryPtr> _byName;
    // Per place of the last frame: the name found there and its entry.
    mutable std::vector<std::pair<QString, SpotMarketEntry*>> _lastFrame;
};

struct SpotMarketData
{
    SpotMarketEntryList displaySymbols;
    SpotMarketEntryList allSymbols;
};

struct FutureMarketData
{
    QList<FutureMarketEntryPtr> displaySymbols;
    QList<FutureMarketEntryPtr> allSymbols;
};

/// First symbol of the list whose lower-cased name equals the lower-cased name given.
FutureMarketEntryPtr findFutureSymbol(const QList<FutureMarketEntryPtr>& list, const QString& name);

/// The published data of one market (T) and the process-wide instance of its source (Source, the
/// market's own class, which befriends this base for its private constructor).
template<class T, class Source>
class DataSource
{
public:
    virtual ~DataSource() { *_alive = false; }

    /// The instance; an empty one starts a refresh (not awaited).
    static Source& get();
    /// The instance without a refresh.
    static Source& instance();
    static void resetForTest();

    /// Completes with the first data whose list of all symbols is not empty.
    QCoro::Task<std::shared_ptr<T>> firstNotEmpty();

    Stream<std::shared_ptr<T>> stream() const { return _subject.stream(); }
    std::shared_ptr<T> current() const { return _subject.value(); }
    bool isEmpty() const { return current()->allSymbols.isEmpty(); }
    bool isRefreshing() const { return _refreshing; }

protected:
    explicit DataSource(std::shared_ptr<T> seed) : _subject(std::move(seed)) {}
    void publish(std::shared_ptr<T> data) { _subject.add(std::move(data)); }

    BehaviorSubject<std::shared_ptr<T>> _subject;
    bool _refreshing = false;
    /// False once the source is gone: a refresh that resumes after it (a reset instance) touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SpotMarketDataSource : public DataSource<SpotMarketData, SpotMarketDataSource>
{
public:
    /// Copies live ticker figures into the held symbols and publishes the same data again.
    void updateMarketList(const QList<SpotSymbolTicker>& tickers);
    /// Builds and publishes data from symbols and tickers; nothing when either is absent.
    void nextData(const std::optional<QList<QJsonObject>>& symbols, const std::optional<QList<SpotSymbolTicker>>& tickers);

    QCoro::Task<> refresh();

private:
    friend class DataSource<SpotMarketData, SpotMarketDataSource>;
    SpotMarketDataSource();
};

class FutureMarketDataSource : public DataSource<FutureMarketData, FutureMarketDataSource>
{
public:
    void updateMarketList(const QList<FutureSymbolTicker>& tickers);
    QCoro::Task<> refresh();

private:
    friend class DataSource<FutureMarketData, FutureMarketDataSource>;
    FutureMarketDataSource();
};

/// Feeds the symbol picker from the spot source (called once at start).
void installSymbolPickerSource();
