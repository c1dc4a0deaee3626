/*
 * Keeps the payee book behind its QML list and serves the recommended payee. Reloads go through
 * onRefresh, which is the one place that fills _payees; deleting a payee, a confirmed add and a
 * closed edit form end in it, so the list shows the server's answer and not a local guess. The
 * index-based calls from QML point into _payees in the order payeeRows gives it. Coroutines hold a
 * QPointer to the controller and test it after each wait before touching members.
 */
#include "features/ravu_card/controller/ravu_card_payee_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/ravu_card/apis/ravu_card_payee_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcRavuPayee, "ravu.card.payee")

namespace {
// The initializer does the work: it registers the factory during static initialization. The
// factory passes no arguments, so a page's controller starts with selectable false until start()
// reads the route.
const bool kRavuCardPayeeLogicRegistered = PageControllerRegistry::add<ravuCardPayeeLogic>([] { return new ravuCardPayeeLogic(); });
}

ravuCardPayeeLogic::ravuCardPayeeLogic(bool selectable, QObject* parent) : BaseController(parent), _selectable(selectable) {}

void ravuCardPayeeLogic::start(const QVariantMap& parameters)
{
    // The comparison is on text: a QVariant holding bool true also reads "true" and passes, while
    // "1", "TRUE" or a missing key leaves picking off.
    _selectable = parameters.value(QStringLiteral("selectable")).toString() == QLatin1String("true");
    Q_EMIT changed();
    // The list's pull-down runs the first refresh as it first shows.
}

// Key for the stored pick. User 42 gets "last_payee_42"; with no user service or an id of 0 or
// less it is "last_payee_no_user_id", so signed-out picks share one slot.
QString ravuCardPayeeLogic::lastPayeeKey()
{
    UserService* user = Get::tryFind<UserService>();
    const qint64 id = user ? user->getUserId() : 0;
    return QStringLiteral("last_payee_") + (id > 0 ? QString::number(id) : QStringLiteral("no_user_id"));
}

void ravuCardPayeeLogic::refresh()
{
    AppErrorZone::run(onRefresh());
}

QCoro::Task<> ravuCardPayeeLogic::onRefresh()
{
    QPointer<ravuCardPayeeLogic> self(this);
    // A reload asked before a delete or an edit may answer after the one that follows it: its list is
    // the old book's and would bring a removed payee back.
    const quint64 generation = _reloadGuard.start();
    // The refreshing property reads the guard, so the signal has to follow start() for QML to see
    // the reload begin.
    Q_EMIT changed();
    // Stays empty when the call throws. That tells a failure from a book that is really empty: a
    // failure keeps the old payees, an empty answer clears them.
    std::optional<QList<ravuCardPayee>> list;
    try {
        list = co_await ravuCardPayeeRepository::payeeList();
    } catch (const std::exception& e) {
        qCDebug(lcRavuPayee) << "refreshPayees error: " << e.what();
    }
    // An overtaken reload leaves without a signal or a refresh result; the reload that overtook it
    // reports both.
    if (!self || !_reloadGuard.isCurrent(generation))
        co_return;
    if (list) {
        // Stable, so payees keep their order within each group: A, B (default), C becomes B, A, C.
        std::stable_partition(list->begin(), list->end(), [](const ravuCardPayee& p) { return p.isDefault; });
        _payees = *list;
    }
    // Ended before the signal below, so whoever reads refreshing from it gets the finished state.
    // The signal goes out on failure too, for the same property.
    _reloadGuard.ended(generation);
    if (list)
        _refresh.refreshCompleted();
    else
        _refresh.refreshFailed();
    Q_EMIT changed();
}

// Loads the book first only when it is empty, then tries the default, the stored pick and the
// first row in turn. None is returned when there is still no payee or the controller went during
// the load.
QCoro::Task<std::optional<ravuCardPayee>> ravuCardPayeeLogic::getRecommendPayee()
{
    QPointer<ravuCardPayeeLogic> self(this);
    if (_payees.isEmpty()) {
        co_await onRefresh();
        if (!self)
            co_return std::nullopt;
    }
    for (const ravuCardPayee& p : _payees)
        if (p.isDefault)
            co_return p;
    const QString last = KeyValueStorage::instance().getString(lastPayeeKey());
    // The stored id may name a payee deleted since; no row matches it then and the first row is
    // used.
    if (!last.isEmpty())
        for (const ravuCardPayee& p : _payees)
            if (p.id == last)
                co_return p;
    if (_payees.isEmpty())
        co_return std::nullopt;
    co_return _payees.first();
}

void ravuCardPayeeLogic::selectPayee(int index)
{
    if (!_selectable || index < 0 || index >= _payees.size())
        return;
    // A copy, because handlers of picked run before the last use of p and could change _payees.
    const ravuCardPayee p = _payees.at(index);
    KeyValueStorage::instance().putString(lastPayeeKey(), p.id);
    Q_EMIT picked(p.toJson().toVariantMap());
    Router::instance().back(p.toJson().toVariantMap());
}

// Takes the payee by value: the coroutine keeps its own copy across the wait, while a reload may
// replace the list the row came from.
QCoro::Task<> ravuCardPayeeLogic::deletePayee(ravuCardPayee payee)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    QPointer<ravuCardPayeeLogic> self(this);
    Loading::show(LoadingMaskType::clear);
    try {
        co_await ravuCardPayeeRepository::deletePayee(payee.id);
    } catch (const std::exception& e) {
        qCDebug(lcRavuPayee) << "submit error: " << e.what();
    }
    // Reached after success and failure alike, since the catch above swallows the error. The
    // reload then shows whether the payee is really gone.
    Loading::dismiss();
    if (self)
        co_await onRefresh();
}

void ravuCardPayeeLogic::deletePayeeAt(int index)
{
    if (index >= 0 && index < _payees.size())
        AppErrorZone::run(deletePayee(_payees.at(index)));
}

void ravuCardPayeeLogic::confirmDeletePayee(int index)
{
    if (index < 0 || index >= _payees.size())
        return;
    // Copied when the dialog opens. If a reload reorders the rows meanwhile, Confirm still deletes
    // the payee the user tapped, not whichever now sits at that index.
    const ravuCardPayee payee = _payees.at(index);
    OkDialogOptions o;
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardDialogTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("icon"), QStringLiteral("assets/images/common/ic_delete.svg")},
                                {QStringLiteral("iconSize"), 48},
                                {QStringLiteral("above"), true},
                                {QStringLiteral("text"), LtRuntime::textByKey(QStringLiteral("ravu_payee_delete_title"))}};
    o.content = LtRuntime::textByKey(QStringLiteral("ravu_payee_delete_content"));
    o.cancelText = LtRuntime::textByKey(QStringLiteral("cancel"));
    o.okText = LtRuntime::textByKey(QStringLiteral("confirm"));
    QPointer<ravuCardPayeeLogic> self(this);
    o.onTapOk = [self, payee] {
        if (self)
            AppErrorZone::run(self->deletePayee(payee));
    };
    // The lambda captures nothing and takes its data as parameters: those are copied into the
    // coroutine frame, whereas captures would die with the temporary lambda at the first
    // suspension.
    AppErrorZone::run([](const QObject* context, OkDialogOptions o) -> QCoro::Task<> {
        co_await showOkDialog(context, std::move(o));
    }(this, std::move(o)));
}

void ravuCardPayeeLogic::addPayee()
{
    AppErrorZone::run([](QPointer<ravuCardPayeeLogic> self) -> QCoro::Task<> {
        const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/ravuCard/payee/create"));
        // The type is tested as well, because toBool() would also turn a number such as 1 into
        // true. Leaving the form without a result gives no reload.
        if (self && result.typeId() == QMetaType::Bool && result.toBool())
            co_await self->onRefresh();
    }(this));
}

void ravuCardPayeeLogic::editPayee(int index)
{
    if (index < 0 || index >= _payees.size())
        return;
    // Taken before the form opens, so the form gets this row's values whatever happens to the list
    // later.
    const QVariantMap fields = _payees.at(index).toJson().toVariantMap();
    AppErrorZone::run([](QPointer<ravuCardPayeeLogic> self, QVariantMap fields) -> QCoro::Task<> {
        co_await Router::instance().toNamed(QStringLiteral("/ravuCard/payee/create"), fields);
        if (self)
            co_await self->onRefresh();
    }(this, fields));
}

QVariantList ravuCardPayeeLogic::payeeRows() const
{
    QVariantList rows;
    for (const ravuCardPayee& p : _payees)
        rows.append(QVariantMap{{"id", p.id}, {"name", p.displayName()}, {"isDefault", p.isDefault}});
    return rows;
}
