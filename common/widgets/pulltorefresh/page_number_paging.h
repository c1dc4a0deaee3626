#pragma once
// Page-number paging: numbered pages of 20 items loaded on pull-up, with pull-down reloading from
// page 1. A feature subclasses PagingController<T, S> (S: its PagingState<T>) and supplies the
// loader; PagingListWidget.qml shows it.
//
// A refresh starts a new generation: a page asked for before it is dropped when it arrives, and a
// load-more asked for while a refresh is loading does nothing.
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include "common/widgets/item_list_model.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "platform/core/ordered_json.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace pulltorefresh {

struct PagingParams
{
    int pageIndex = 1;
    int pageSize = 20;
    /// Further query parameters, in the order they are sent.
    QList<std::pair<QString, QVariant>> extras;

    static PagingParams create(int pageIndex = 1, int pageSize = 20) { return PagingParams{pageIndex, pageSize, {}}; }
    /// "pageIndex", "pageSize", then the extras in order (an extra of the same name overwrites).
    OrderedJson toJson() const;
    /// The same, as the query parameters of a GET.
    QVariantMap toQuery() const;
    /// The names of toQuery() in the order they are sent (a QVariantMap alone would sort them).
    QStringList queryOrder() const;
};

/// One page as the server sends it. Features read the item list from their own key.
template<class T>
struct PagingData
{
    std::optional<int> pageIndex;
    std::optional<int> pageCount;
    std::optional<int> totalCount;
    std::optional<QList<T>> data;

    /// Reads the counts; items with readItem from the array under itemsKey (absent when it is not an array).
    static PagingData fromJson(const QJsonObject& json, const QString& itemsKey = {},
                               const std::function<T(const QJsonObject&)>& readItem = {})
    {
        PagingData page;
        page.totalCount = intField(json, QStringLiteral("totalCount"));
        page.pageIndex = intField(json, QStringLiteral("pageIndex"));
        page.pageCount = intField(json, QStringLiteral("pageCount"));
        if (!itemsKey.isEmpty() && readItem && json.value(itemsKey).isArray()) {
            QList<T> items;
            for (const auto& v : json.value(itemsKey).toArray())
                items.append(readItem(v.toObject()));
            page.data = std::move(items);
        }
        return page;
    }

    /// "data" (only when present), then the counts, absent ones as null.
    OrderedJson toJson(const std::function<OrderedJson(const T&)>& writeItem) const
    {
        OrderedJson out = OrderedJson::object();
        if (data) {
            OrderedJson list = OrderedJson::array();
            for (const auto& item : *data)
                list.push_back(writeItem(item));
            out["data"] = list;
        }
        auto put = [&out](const char* key, const std::optional<int>& v) {
            out[key] = v ? OrderedJson(*v) : OrderedJson(nullptr);
        };
        put("totalCount", totalCount);
        put("pageIndex", pageIndex);
        put("pageCount", pageCount);
        return out;
    }

    static std::optional<int> intField(const QJsonObject& json, const QString& key)
    {
        const QJsonValue v = json.value(key);
        if (!v.isDouble())
            return std::nullopt;
        return int(v.toDouble());
    }
};

/// A new list id, unique in the process. Out of line: a static local here would count apart in
/// each module that builds lists (the tests and App).
quint64 nextPagingUpdateId();

/// The loaded list. Features subclass it with their own fields.
template<class T>
struct PagingState
{
    virtual ~PagingState() = default;
    int pageIndex = 1;
    bool hasMore = true;
    /// Lists bound to this id rebuild when an update is announced under it.
    quint64 updateId = nextUpdateId();
    QList<T> items;

    static quint64 nextUpdateId() { return nextPagingUpdateId(); }
};

class PagingControllerBase : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY updated)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY updated)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY updated)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(bool initRefreshWithAnim READ initRefreshWithAnim CONSTANT)

public:
    explicit PagingControllerBase(bool initRefreshWithAnim = false, QObject* parent = nullptr);
    ~PagingControllerBase() override;

    virtual bool hasMore() const = 0;
    virtual int pageIndex() const = 0;
    virtual int itemCount() const = 0;
    ItemListModel* model() { return &_model; }
    RefreshController* refreshController() { return _refreshController; }
    bool initRefreshWithAnim() const { return _initRefreshWithAnim; }

    /// Reloads from page 1; the header is marked completed at the end.
    virtual QCoro::Task<> refreshData() = 0;
    /// Loads the next page; the footer is marked completed at the end.
    virtual QCoro::Task<> loadMoreData() = 0;
    /// The list's refresh and load-more actions (they do not wait).
    Q_INVOKABLE void requestRefreshData() { refreshData(); }
    Q_INVOKABLE void requestLoadMoreData() { AppErrorZone::run(loadMoreData()); }
    /// Refreshes through the header's animation when a list shows this controller.
    Q_INVOKABLE void refreshWithAnim();

    void onReady() override;
    void onClose() override;

Q_SIGNALS:
    /// An update was announced under updateId.
    void updated(quint64 updateId);

protected:
    ItemListModel _model;
    RefreshController* _refreshController;
    bool _initRefreshWithAnim;
    quint64 _generation = 0;
    bool _refreshing = false;
    bool _closed = false;
};

template<class T, class S = PagingState<T>>
class PagingController : public PagingControllerBase
{
public:
    explicit PagingController(bool initRefreshWithAnim = false, QObject* parent = nullptr)
        : PagingControllerBase(initRefreshWithAnim, parent)
    {
        // The list reads what was last announced: a refresh empties the items, and rows built
        // before its page arrives still show what the list shows.
        _model.setReader([this](int row) {
            if (row < 0 || row >= _shown.size())
                return QVariant();
            return toQml(_shown.at(row));
        });
    }

    /// A new state in its initial values.
    virtual std::unique_ptr<S> getState() { return std::make_unique<S>(); }
    /// The page the parameters describe, or nothing when it could not be loaded.
    virtual QCoro::Task<std::optional<PagingData<T>>> loadData(PagingParams params) = 0;

    void onInit() override
    {
        PagingControllerBase::onInit();
        _state = getState();
    }

    /// Exists from onInit on.
    S& pagingState()
    {
        ensureState();
        return *_state;
    }

    bool hasMore() const override { return _state ? _state->hasMore : true; }
    int pageIndex() const override { return _state ? _state->pageIndex : 1; }
    int itemCount() const override { return _state ? int(_state->items.size()) : 0; }

    void initPaging()
    {
        ensureState();
        _state->pageIndex = 1;
        _state->hasMore = true;
        _state->items.clear();
    }

    std::optional<T> getItemAt(int index) const
    {
        if (!_state || index < 0 || index >= _state->items.size())
            return std::nullopt;
        return _state->items.at(index);
    }

    QCoro::Task<> refreshData() override
    {
        ++_generation;
        _refreshing = true;
        const quint64 generation = _generation;
        QPointer<PagingControllerBase> guard(this);
        initPaging();
        co_await _loadData(generation);
        if (!guard || _closed || generation != _generation)
            co_return;
        _refreshing = false;
        _refreshController->refreshCompleted();
    }

    QCoro::Task<> loadMoreData() override
    {
        QPointer<PagingControllerBase> guard(this);
        if (_refreshing) {
            // The refresh's first page decides what comes next.
            _refreshController->loadComplete();
            co_return;
        }
        co_await _loadData(_generation);
        if (!guard || _closed)
            co_return;
        _refreshController->loadComplete();
    }

    /// Loads the state's next page; the items just loaded, or nothing.
    QCoro::Task<std::optional<QList<T>>> _loadData(quint64 generation)
    {
        ensureState();
        const PagingParams params = PagingParams::create(_state->pageIndex);
        QPointer<PagingControllerBase> guard(this);
        std::optional<PagingData<T>> page;
        try {
            page = co_await loadData(params);
        } catch (const std::exception&) {
            page.reset();
        }
        if (!guard || _closed || generation != _generation)
            co_return std::nullopt; // a newer refresh owns the list now
        std::optional<QList<T>> list = page ? page->data : std::nullopt;
        int received = 0;
        const int before = int(_state->items.size());
        if (list && !list->isEmpty()) {
            _state->items.append(*list);
            _state->pageIndex += 1;
            received = int(list->size());
        }
        const int pageIndexOfPage = page && page->pageIndex ? *page->pageIndex : 1;
        const int pageCount = page && page->pageCount ? *page->pageCount : 0;
        const int totalCount = page && page->totalCount ? *page->totalCount : 0;
        _state->hasMore = pageIndexOfPage < pageCount || params.pageSize == received || _state->items.size() < totalCount;
        announce(before);
        co_return list;
    }

protected:
    /// How QML sees one item (the "item" role).
    virtual QVariant toQml(const T& item) const { return QVariant::fromValue(item); }
    /// Items of the state were changed in place: the list shows them again.
    void itemsChangedInPlace()
    {
        ensureState();
        _shown = _state->items;
        _model.reset(int(_shown.size()));
        Q_EMIT updated(_state->updateId);
    }

private:
    void ensureState()
    {
        if (!_state)
            _state = getState();
    }
    void announce(int before)
    {
        const int count = int(_state->items.size());
        _shown = _state->items;
        if (before == _model.count() && count >= before)
            _model.appended(count);
        else
            _model.reset(count);
        Q_EMIT updated(_state->updateId);
    }

    std::unique_ptr<S> _state;
    QList<T> _shown;
};

} // namespace pulltorefresh
