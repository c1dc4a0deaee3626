#pragma once
// The favourites edit page's controller: copies of the spot and futures favourites that the user
// reorders, pins, ticks and deletes; "Completed" writes back only the lists that changed.
// Favourites the market data does not list (offline, delisted, not loaded yet) get no row and are
// written back untouched at their old places: only ticked rows are ever deleted.
#include "common/base/base_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/models/edit_star_list_model.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class EditStarSymbolController : public BaseController, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(EditStarListModel* editSpotStarList READ editSpotStarList CONSTANT)
    Q_PROPERTY(EditStarListModel* editFutureStarList READ editFutureStarList CONSTANT)
    // The same two lists under the names the edit page's data model gives them.
    Q_PROPERTY(EditStarListModel* spotEditItems READ spotEditItems CONSTANT)
    Q_PROPERTY(EditStarListModel* futureEditItems READ futureEditItems CONSTANT)
    /// The favourites store, found when the page starts.
    Q_PROPERTY(StarSymbolController* starController READ starController NOTIFY starControllerFound)

public:
    explicit EditStarSymbolController(QObject* parent = nullptr);
    ~EditStarSymbolController() override;

    /// Finds the favourites store and fills both edit lists once the market data is there.
    void onInit() override;
    void onClose() override;

    EditStarListModel* editSpotStarList() { return &_spot.model; }
    EditStarListModel* editFutureStarList() { return &_future.model; }
    EditStarListModel* spotEditItems() { return &_spot.model; }
    EditStarListModel* futureEditItems() { return &_future.model; }
    StarSymbolController* starController() const { return _star; }
    Q_INVOKABLE void deleteCheckedSpotStarList() { _spot.model.deleteChecked(); }
    Q_INVOKABLE void deleteCheckedFutureStarList() { _future.model.deleteChecked(); }
    /// All ticked: unticks all; otherwise ticks all.
    Q_INVOKABLE void toggleCheckAllSpotStarList() { _spot.model.toggleCheckAll(); }
    Q_INVOKABLE void toggleCheckAllFutureStarList() { _future.model.toggleCheckAll(); }

    /// The futures list that "Completed" would store (the edited rows with the favourites that have no
    /// row put back at their old positions); nothing while that kind is not loaded.
    std::optional<QStringList> futureListToSave() const { return _future.toSave(); }

    /// Stores each list that differs from the store's, order included; always true.
    Q_INVOKABLE bool saveUpdatedStarList();
    /// "Completed": saves, then closes the page.
    Q_INVOKABLE void complete();

    void classBegin() override {}
    void componentComplete() override { onInit(); }

Q_SIGNALS:
    void loaded();
    void starControllerFound();

private:
    struct Side
    {
        EditStarListModel model;
        bool ready = false;
        /// Favourites without a row, with their positions in the list as it was opened.
        QList<QPair<int, QString>> unlisted;
        std::optional<QStringList> toSave() const;
    };

    QCoro::Task<> _initSpotStarList();
    QCoro::Task<> _initFutureStarList();

    QPointer<StarSymbolController> _star;
    Side _spot, _future;
    bool _inited = false;
    bool _closed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
