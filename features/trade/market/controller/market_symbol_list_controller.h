#pragma once
// A live market list: the symbols of the spot or futures market data, optionally of one sector or
// only the favourites, flagged with the favourites, ordered by the list's sort controller and
// filtered by the market search text. It recomputes only while its page is shown, at most once per
// frame however many inputs changed, and holds its rows still while the user scrolls.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "common/market/market_symbol_header_sort_controller.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>


class MarketSymbolListController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the market pages")
    Q_PROPERTY(MarketSymbolListModel* model READ model CONSTANT)
    Q_PROPERTY(MarketSymbolHeaderSortController* sortController READ sortController CONSTANT)
    /// The favourites store and the market tab's controller, found when the list starts.
    Q_PROPERTY(StarSymbolController* starController READ starController NOTIFY starControllerChanged)
    Q_PROPERTY(MarketController* marketController READ marketController NOTIFY marketControllerChanged)
    /// The rows the list shows: the favourites (or the sector) after the search filter.
    Q_PROPERTY(MarketSymbolListModel* searchRows READ model CONSTANT)
    /// The same model under the sector lists' name.
    Q_PROPERTY(MarketSymbolListModel* rows READ model CONSTANT)
    Q_PROPERTY(bool isFuture READ isFuture CONSTANT)
    Q_PROPERTY(bool isStarList READ isStarList CONSTANT)
    /// Favourites lists: no favourites of this kind yet, so the recommended grid is shown.
    Q_PROPERTY(bool showRecommend READ showRecommend NOTIFY showRecommendChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool scrolling READ scrolling WRITE setScrolling NOTIFY scrollingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    /// The list's pull-to-refresh; a refresh it starts runs loadData and ends with it.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    enum class Kind { spot, future };
    enum class Source { market, stars };
    /// One frame at 60 Hz: inputs changing within it give one recomputation.
    static constexpr int kFrameMs = 16;
    static constexpr int kRefreshMs = 2000;

    MarketSymbolListController(Kind kind, Source source, QString sortTag, std::optional<qint64> plateId = std::nullopt,
                               QObject* parent = nullptr);
    ~MarketSymbolListController() override;

    /// Finds the favourites store and the market controller, and the sort controller of the tag.
    void onInit() override;
    void onClose() override;

    MarketSymbolListModel* model() { return &_model; }
    MarketSymbolHeaderSortController* sortController() const { return _sort; }
    StarSymbolController* starController() const { return _star; }
    MarketController* marketController() const { return _market; }
    bool isFuture() const { return _kind == Kind::future; }
    bool isStarList() const { return _source == Source::stars; }
    bool showRecommend() const { return _showRecommend; }

    bool active() const { return _active; }
    /// Visible: follows the inputs and recomputes now; hidden: cancels the subscriptions.
    void setActive(bool active);
    bool scrolling() const { return _scrolling; }
    /// While scrolling, computed rows wait; the last of them is shown when the scroll ends.
    void setScrolling(bool scrolling);
    bool refreshing() const { return _refreshing; }
    RefreshController* refreshController() const { return _refreshController; }
    /// Pull to refresh: the list is live, so it only shows the indicator for two seconds.
    Q_INVOKABLE void loadData();

    /// Computes the rows now from the current inputs (the frame timer calls it).
    void recompute();
    /// Rows redrawn by the last model update.
    int lastChangedRows() const { return _lastChangedRows; }

    /// Takes every result of the market tab's spot and futures lists (the home market card keeps its
    /// mini-charts' prices with them); the home card sets it, since it sits above this module.
    using ListResultConsumer = std::function<void(const QList<MarketListRow>& rows)>;
    static void setListResultConsumer(ListResultConsumer consumer);

Q_SIGNALS:
    void servicesFound();
    void starControllerChanged();
    void marketControllerChanged();
    void showRecommendChanged();
    void activeChanged();
    void scrollingChanged();
    void refreshingChanged();

protected:
    // Seams for lists that take their search text, order and current symbol from elsewhere (the
    // symbol picker); the defaults follow the market tab.
    virtual QString currentSearchText() const;
    virtual void connectSearchText(QList<QMetaObject::Connection>& connections);
    virtual MarketSymbolHeaderSortController* findSortController();
    /// Whether a search may also list spot symbols shown only directly (never searched on the tab).
    virtual bool searchesEveryLevel() const { return false; }
    virtual bool isChecked(const MarketListRow&) const { return false; }
    void schedule();
    /// The market tab's lists hand their results on (see setListResultConsumer).
    bool _handsResultsOn = false;

private:
    void subscribe();
    void unsubscribe();
    // One entry's row, kept for as long as the market data is the same object: a frame refreshes
    // the figures and texts of the rows whose ticker changed, and a search text is matched once
    // per row until the text changes.
    struct KeptRow
    {
        // The entry's ticker revision the row's figures were taken at.
        quint64 tickerRevision = 0;
        bool fresh = true;
        bool searched = false;
        bool matches = false;
        // Right after the fields above: a moved price reads these and the row's first members.
        MarketListRow row;
        QString lowerSymbol;
        QString searchedText;
    };
    KeptRow& keep(const void* entry, const std::function<MarketListRow()>& make) const;
    // What a frame reads of each place of the market's list, kept together so that a row whose
    // entry did not move costs a few bytes of one array and the entry's revision, not its row.
    struct Place
    {
        const void* entry = nullptr;
        KeptRow* kept = nullptr;
        quint64 revision = 0; // the entry's ticker revision at the last refresh
        quint64 inputs = 0;   // the _inputs the row was last refreshed under (0: never)
        quint64 version = 0;  // the row's version after it
        bool onPlate = false;
        bool checked = false;
        bool shown = false;
    };
    /// The place record for the entry at `place` of the market's list, which is the same one frame after frame.
    template<class Make>
    Place& placeAt(std::size_t place, const void* entry, const Make& make) const;
    /// Brings the row up to date with its entry's ticker, favourite mark and search text; false
    /// when the search leaves it out.
    template<class Entry>
    bool refresh(KeptRow& kept, const Entry& entry, const QSet<QString>& stars, const QString& text) const;
    /// The rows of the market's whole list, in its order and within the chosen plate.
    /// Fills _versions beside the rows.
    template<class Entries, class Make>
    std::vector<const MarketListRow*> listedRows(const Entries& entries, const Make& make,
                                                 const QSet<QString>& stars, const QString& text) const;
    /// Moves _inputs when the favourites or the search text differ from the last computation's.
    void noteInputs(const QSet<QString>& stars, const QString& text) const;
    /// Sorts the rows; when the list or the order is not the market's, _versions is taken from them.
    void finish(std::vector<const MarketListRow*>& rows, bool listOrder) const;
    std::vector<const MarketListRow*> computeSpot() const;
    std::vector<const MarketListRow*> computeFuture() const;
    void updateShowRecommend();

    Kind _kind;
    Source _source;
    QString _sortTag;
    std::optional<qint64> _plateId;
    // The rows the model shows are these kept rows (declared first, so they outlive it). They
    // belong to one market data object, held here so its entries (the keys) stay alive. When the
    // data is replaced they are retired, not freed: the model reads them while it takes the new
    // list, and recompute() frees them once it has. A search, sort or favourites change only
    // picks other kept rows, and a frame changes them in place with a new version.
    using KeptRows = std::unordered_map<const void*, KeptRow>; // node-based: rows never move
    /// Switches the kept rows to data's, retiring the others when it is another object.
    void keepFor(std::shared_ptr<const void> data) const;
    mutable std::shared_ptr<const void> _keptData;
    mutable KeptRows _kept;
    // Each place of the list last time, tried before the map.
    mutable std::vector<Place> _places;
    // Moves with every change of the favourites or the search text (starts above a new place's 0).
    mutable quint64 _inputs = 1;
    mutable QSet<QString> _lastStars;
    mutable QString _lastText;
    // The versions of the rows computed last, in their order, for the model.
    mutable std::vector<quint64> _versions;
    mutable std::shared_ptr<const void> _retiredData;
    mutable KeptRows _retired;
    MarketSymbolListModel _model;
    QPointer<StarSymbolController> _star;
    QPointer<MarketController> _market;
    QPointer<MarketSymbolHeaderSortController> _sort;
    Subscription _dataSubscription;
    QList<QMetaObject::Connection> _connections;
    Timer _frameTimer;
    Timer _refreshTimer;
    RefreshController* _refreshController; // a child
    bool _active = false;
    bool _scrolling = false;
    bool _heldWhileScrolling = false;
    bool _refreshing = false;
    bool _showRecommend = false;
    int _lastChangedRows = 0;
};

// The lists of the market tab, by the names their pages use.
class MarketSpotPlateSubTabController : public MarketSymbolListController
{
    Q_OBJECT
public:
    explicit MarketSpotPlateSubTabController(std::optional<qint64> plateId = std::nullopt, QObject* parent = nullptr);
};

class MarketFuturePlateSubTabController : public MarketSymbolListController
{
    Q_OBJECT
public:
    explicit MarketFuturePlateSubTabController(std::optional<qint64> plateId = std::nullopt, QObject* parent = nullptr);
};

class StarSpotSubTabController : public MarketSymbolListController
{
    Q_OBJECT
public:
    explicit StarSpotSubTabController(QObject* parent = nullptr);
};

class StarFutureSubTabController : public MarketSymbolListController
{
    Q_OBJECT
public:
    explicit StarFutureSubTabController(QObject* parent = nullptr);
};
