#pragma once
// Keeps the order book of one symbol from a REST snapshot and the live updates, checks that the
// updates follow each other, and turns the book into display levels per price step in a
// background worker: at once for a snapshot, at most once per 300 ms for updates (a snapshot opens
// the window too), with a trailing run so the last update is always drawn.
#include "common/market/depth_models.h"
#include "platform/core/clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

/// A price level's key: the exact price (what is shown, and what compares when two keys tie) with
/// its value in units of 10^-18, finer than any pair's tick, so two levels compare in two machine
/// words. A price that does not fit (over 10^20, or finer than 10^-18) keeps the nearest key
/// below it and compares exactly on a tie.
struct DepthPrice : Decimal
{
    DepthPrice() = default;
    DepthPrice(const Decimal& price) : Decimal(price) { makeKey(); }
    DepthPrice(Decimal&& price) : Decimal(std::move(price)) { makeKey(); }

    static constexpr int kKeyScale = 18;
    Decimal::WideInt key = 0;
    bool exactKey = true;

    struct Less
    {
        bool operator()(const DepthPrice& a, const DepthPrice& b) const
        {
            if (a.key != b.key)
                return a.key < b.key;
            return !(a.exactKey && b.exactKey) && a.compare(b) < 0;
        }
    };

private:
    void makeKey();
};

/// One side of a book, ascending by price.
using DepthLevels = std::map<DepthPrice, Decimal, DepthPrice::Less>;

/// One book or one update (`_DepthModel`): price → quantity per side, exact.
struct DepthBook
{
    qint64 lastUpdateId = 0;
    qint64 firstUpdateId = 0;
    QString symbol;
    DepthLevels bids; ///< ascending; the best bid is the last
    DepthLevels asks; ///< ascending; the best ask is the first
    std::map<QString, SpotNftDepth> bidNfts, askNfts;
    bool hasNftLevels = false;
    /// An update's levels as received, applied in order after the maps (no map is built for a
    /// frame that is merged once and dropped).
    std::vector<DepthLevel> bidChanges, askChanges;

    static DepthBook fromSpotDepth(const SpotDepth& depth);
    /// A socket update: its levels are kept as a list.
    static DepthBook updateFromSpotDepth(const SpotDepth& depth);
    static DepthBook fromFuturesDepth(const FuturesDepth& depth);
    static DepthBook fromFuturesDepthUpdate(const FuturesDepthUpdate& update);
    bool isEmpty() const { return bids.empty() && asks.empty() && bidChanges.empty() && askChanges.empty(); }

    /// Applies an update in place: a zero quantity removes the level, any other sets it.
    void combine(const DepthBook& update);
    /// Keeps at most maxLevels per side, dropping the levels farthest from the best price.
    void trim(size_t maxLevels);
};

/// One aggregated level.
struct DepthItem
{
    double price = 0;
    double amount = 0;
    double total = 0;
    DepthType type = DepthType::bid;
    bool isMine = false;
};

/// The display form of a level.
struct DepthItemModel
{
    QString price;
    QString amount;
    QString amountAbbr;
    double ratio = 0;
    bool isMine = false;
};

struct DepthComputeMessage
{
    DepthBook book;
    int askLevels = 20;
    int bidLevels = 20;
    int pricePrecision = 6;
    int amountPrecision = 4;
    std::optional<QString> depthStep;
    bool needFormatted = false;
    bool isChinese = false;
    bool isSimplifiedChinese = false;
    QString decimalSeparator = QStringLiteral(".");
    QString groupingSeparator = QStringLiteral(",");
    QList<double> buyOrderPrices;
    QList<double> sellOrderPrices;
};

struct DepthComputeResp
{
    QList<DepthItem> asks, bids; ///< best first
    bool needFormatted = false;
    QList<DepthItemModel> askModels, bidModels;
    QString symbol;
};

/// The aggregation itself; pure, runs in a worker.
std::optional<DepthComputeResp> computeDepthData(const DepthComputeMessage& message);
/// The bucket price of one level for a step ("0.01", "10"); asks round up, bids down.
Decimal depthBucketPrice(bool roundUp, const std::optional<QString>& step, const Decimal& price);

class DepthListener
{
public:
    virtual ~DepthListener() = default;
    virtual void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids,
                                     const QString& symbol) = 0;
    virtual void didReceiveFormattedDepthData(const QList<DepthItemModel>&, const QList<DepthItemModel>&) {}
};

class DepthProducer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 throttleMs = 300;
    static constexpr size_t maxBookLevels = 1000;

    struct Options
    {
        std::function<std::optional<int>()> getPricePrecision;
        std::function<std::optional<int>()> getAmountPrecision;
        bool needFormatted = false;
        std::function<QList<double>()> getSellOrderList;
        std::function<QList<QString>()> getSellOrderListOfOrderId;
        std::function<QList<double>()> getBuyOrderList;
        std::function<QList<QString>()> getBuyOrderListOfOrderId;
        /// A crossed book (DepthPriceErrorException) or a snapshot older than every waiting update
        /// (DepthContinuousException): the owner loads a newer snapshot.
        std::function<void(const std::exception&)> onError;
        /// Run the aggregation inline (tests, benchmarks) instead of in a worker.
        bool synchronous = false;
    };

    explicit DepthProducer(Options options, QObject* parent = nullptr);
    ~DepthProducer() override;

    DepthListener* listener = nullptr;

    void changeSymbol(const QString& symbol);
    void historyCome(DepthBook snapshot);
    /// Throws DepthContinuousException on a gap (the book is dropped; load a new snapshot).
    void wsDataCome(const DepthBook& update);
    void setDepthLevel();
    void changeDepthStp(const QString& step);
    /// Whether the levels are also written out as display rows. Turned on while a book is held, the
    /// rows of that book are made and handed over before this returns, so a list coming into view
    /// shows the newest book without waiting for a worker or the next update.
    void setNeedFormatted(bool on);

    const std::optional<DepthBook>& book() const { return _book; }
    const QList<DepthBook>& pending() const { return _pending; }
    qint64 lastUpdateId() const { return _lastUpdateId; }
    const std::optional<QString>& symbol() const { return _symbol; }
    int computations() const { return _computations; }

private:
    friend class DepthProducerTestAccess;
    void _pushBook();
    void _pushSnapshot();
    void _openThrottleWindow();
    /// inlineRun: aggregates on this thread, whatever the options say.
    void _depthDataGot(bool inlineRun = false);
    void _deliver(quint64 seq, const std::optional<DepthComputeResp>& resp);
    DepthBook _mergeDepthData(DepthBook snapshot);

    Options _o;
    std::optional<DepthBook> _book;
    QList<DepthBook> _pending;
    qint64 _lastUpdateId = 0;
    std::optional<QString> _depthStep;
    int _bidLevels = 20;
    int _askLevels = 20;
    std::optional<QString> _symbol;
    Timer _throttle;
    bool _trailing = false;
    quint64 _seq = 0;
    quint64 _deliveredSeq = 0;
    int _computations = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
