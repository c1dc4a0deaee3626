#pragma once
// A screen controller for a page-key listing: it owns the paging controller and the refresh
// controller of its list view, asks its loadPageData for each page and ties the paging status to
// the refresh indicator. A feature subclasses PagingListController<K, T> and supplies the loader.
//
// A refresh starts a new generation: a page that was asked for before it (a next page, or an
// older first page) is dropped when it arrives, and no next page is asked for while the first
// page of a refresh is still loading.
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include "common/widgets/item_list_model.h"
#include "common/widgets/paging/paging_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>

namespace paging {

class PagingListControllerBase : public BaseController
{
    Q_OBJECT
    /// The paging status by name: "init", "ongoing", "noItemsFound", ...
    Q_PROPERTY(QString status READ statusName NOTIFY valueChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY valueChanged)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit PagingListControllerBase(QObject* parent = nullptr);
    ~PagingListControllerBase() override;

    virtual PagingStatus status() const = 0;
    QString statusName() const { return paging::statusName(status()); }
    virtual int itemCount() const = 0;
    ItemListModel* model() { return &_model; }
    RefreshController* refreshController() { return _refreshController; }

    /// Empties the list and asks for the first page.
    Q_INVOKABLE virtual void refresh() = 0;

    void onClose() override;
    bool isClosed() const { return _closed; }

Q_SIGNALS:
    void valueChanged();

protected:
    /// Marks the refresh done or failed when the first page's outcome is known.
    void onStatus(PagingStatus status);
    virtual void disposePaging() = 0;

    ItemListModel _model;
    RefreshController* _refreshController;
    quint64 _generation = 0;
    bool _firstPageLoading = false;
    bool _closed = false;
};

template<class K, class T>
class PagingListController : public PagingListControllerBase
{
public:
    using Page = PagingData<K, T>;
    using PageKey = std::optional<K>;

    explicit PagingListController(QObject* parent = nullptr) : PagingListControllerBase(parent)
    {
        _paging.addStatusListener([this](PagingStatus s) { onStatus(s); });
        _paging.addPageRequestListener([this](const PageKey& key) { AppErrorZone::run(_fetchPage(key)); });
        _paging.addListener([this]() { onValue(); });
        _model.setReader([this](int row) { return toQml(_paging.itemList()[row]); });
    }

    PagingController<K, T>& pagingController() { return _paging; }
    PagingStatus status() const override { return _paging.value().status(); }
    int itemCount() const override { return int(_paging.value().itemCount().value_or(0)); }
    void refresh() override { _paging.refresh(); }

    /// The page for the key (none: the first page), or nothing when it could not be loaded.
    virtual QCoro::Task<std::optional<Page>> loadPageData(PageKey pageKey) = 0;

    QCoro::Task<> _fetchPage(PageKey pageKey)
    {
        if (_closed)
            co_return;
        if (pageKey && _firstPageLoading)
            co_return; // a refresh is under way; its first page decides what comes next
        if (!pageKey) {
            ++_generation;
            _firstPageLoading = true;
        }
        const quint64 generation = _generation;
        QPointer<PagingListControllerBase> guard(this);
        std::optional<Page> page;
        try {
            page = co_await loadPageData(pageKey);
        } catch (const std::exception&) {
            page.reset(); // loaders report failures as nothing; treat a throw the same
        }
        if (!guard || _closed || generation != _generation)
            co_return; // closed, or a newer refresh began: this page belongs to an old list
        if (!pageKey)
            _firstPageLoading = false;
        if (!page) {
            _paging.setError(std::make_shared<PageLoadError>(pageKey ? QVariant::fromValue(*pageKey) : QVariant()));
            co_return;
        }
        _appendFrom = itemCount();
        _appending = true;
        _paging.appendPage(page->itemList, page->nextPageKey);
        _appending = false;
    }

protected:
    /// How QML sees one item (the "item" role).
    virtual QVariant toQml(const T& item) const { return QVariant::fromValue(item); }

    void disposePaging() override { _paging.dispose(); }

private:
    void onValue()
    {
        const auto& items = _paging.value().itemList;
        const int count = items ? int(items->size()) : 0;
        if (items != _shownList) {
            if (_appending && _shownCount == _appendFrom)
                _model.appended(count);
            else
                _model.reset(count);
            _shownList = items;
            _shownCount = count;
        }
        Q_EMIT valueChanged();
    }

    PagingController<K, T> _paging;
    std::shared_ptr<const QList<T>> _shownList;
    int _shownCount = 0;
    int _appendFrom = 0;
    bool _appending = false;
};

} // namespace paging
