#pragma once
// The payee book: the user's payees with the default ones first, the recommended payee (default,
// else the last picked, else the first) and, in picking mode, the pick kept per user.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ravu_card/models/ravu_card_fund_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>
#include <optional>

class ravuCardPayeeLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList payees READ payeeRows NOTIFY changed)
    Q_PROPERTY(bool selectable READ selectable NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    /// The list's pull-down; it runs the first refresh when the list first shows.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit ravuCardPayeeLogic(bool selectable = false, QObject* parent = nullptr);

    /// The page's route parameters: "selectable" is "true" in picking mode.
    Q_INVOKABLE void start(const QVariantMap& parameters);
    QCoro::Task<> onRefresh();
    Q_INVOKABLE void refresh();
    QCoro::Task<std::optional<ravuCardPayee>> getRecommendPayee();
    /// Picking mode only: keeps the pick for this user and closes the book with it.
    Q_INVOKABLE void selectPayee(int index);
    QCoro::Task<> deletePayee(ravuCardPayee payee);
    Q_INVOKABLE void deletePayeeAt(int index);
    /// The two-button confirmation (delete picture above its question); Confirm deletes the payee.
    Q_INVOKABLE void confirmDeletePayee(int index);
    /// The add form; the list reloads when it answers true.
    Q_INVOKABLE void addPayee();
    /// The edit form with the payee's map; the list reloads whenever it closes.
    Q_INVOKABLE void editPayee(int index);

    const QList<ravuCardPayee>& payees() const { return _payees; }
    QVariantList payeeRows() const;
    bool selectable() const { return _selectable; }
    bool refreshing() const { return _reloadGuard.reloading(); }
    RefreshController* refreshController() { return &_refresh; }
    static QString lastPayeeKey();

Q_SIGNALS:
    void changed();
    /// The pick, for the opener of the book.
    void picked(const QVariantMap& payee);

private:
    QList<ravuCardPayee> _payees;
    bool _selectable = false;
    ReloadGuard _reloadGuard;
    RefreshController _refresh{true};
    SubmitGuard _submit;
};
