/*
 * Loads, opens and marks as read the letters of one message kind. start stores the kind, which
 * loadData sends with each page request and which also picks the analytics events. Both ways of
 * marking read, one letter or all, wait for the server's yes before they change anything here,
 * then fire bus code 100, on which the message centre reloads its categories. Coroutines that use
 * the controller after a wait hold a QPointer to it, because the page can be closed meanwhile.
 */
#include "features/message/controller/message_list_cotroller.h"

#include "common/base/error_zone.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/message/apis/message_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// Text that is no integer, the empty string included, gives nullopt, which callers can tell from a
// real 0.
std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

void fireRefresh()
{
    eventBus().fire(MessageEvent{100, QStringLiteral("refresh System Message")});
}

} // namespace

MessageListController::MessageListController(QString type, QObject* parent) : PagingController(false, parent), _type(std::move(type))
{
}

// onClose pairs with the onInit made in start; a controller that was never started has nothing to
// close.
MessageListController::~MessageListController()
{
    if (_started)
        onClose();
}

// The type is stored before the refresh is requested because loadData reads it to build the
// request.
void MessageListController::start(const QString& type)
{
    _type = type;
    Q_EMIT typeChanged();
    _started = true;
    onInit();
    AnalyticsService::instance().logEvent(pageViewEvent(type), {{QStringLiteral("message_id"), type}});
    requestRefreshData();
}

QString MessageListController::pageViewEvent(const QString& type)
{
    // An empty optional equals no number, so an unparsable type falls through to the system event,
    // as kind 1 does.
    const std::optional<int> kind = parseInt(type);
    if (kind == 4)
        return QStringLiteral("notice_message_page_view");
    if (kind == 2)
        return QStringLiteral("activity_message_page_view");
    return QStringLiteral("system_message_page_view");
}

QCoro::Task<std::optional<pulltorefresh::PagingData<MessageItem>>> MessageListController::loadData(pulltorefresh::PagingParams params)
{
    const std::optional<int> kind = parseInt(_type);
    params.extras.append({QStringLiteral("type"), kind ? QVariant(*kind) : QVariant()});
    const QList<MessageItem>& loaded = pagingState().items;
    // The last loaded letter's id is the cursor: id "120" sends since=120. An empty list, a
    // missing id, a non-numeric id or 0 sends no "since".
    if (!loaded.isEmpty() && loaded.last().id) {
        bool ok = false;
        const qint64 since = loaded.last().id->toLongLong(&ok);
        if (ok && since != 0)
            params.extras.append({QStringLiteral("since"), since});
    }
    QCoro::Task<std::optional<MessageModel>> loading = MessageRepository::getMessageList(params);
    const std::optional<MessageModel> page = co_await loading;
    // No model means the load failed and is passed on as nullopt; a model without data is a valid,
    // empty page.
    if (!page)
        co_return std::nullopt;
    pulltorefresh::PagingData<MessageItem> out;
    out.data = page->data.value_or(QList<MessageItem>());
    co_return out;
}

void MessageListController::setAllRead()
{
    OkDialogOptions options;
    options.title = LtRuntime::textByKey(QStringLiteral("notes"));
    options.content = LtRuntime::textByKey(QStringLiteral("ravu_hint_all_read"));
    options.contentTextAlign = Qt::AlignHCenter;
    options.cancelText = LtRuntime::textByKey(QStringLiteral("cancel"));
    options.okText = LtRuntime::textByKey(QStringLiteral("confirm"));
    // The dialog's callback can run after this controller is gone, so it holds a guarded pointer
    // instead of this.
    QPointer<MessageListController> self(this);
    options.onTapOk = [self]() {
        if (self)
            AppErrorZone::run(self->markAllRead());
    };
    AppErrorZone::run(showOkDialog(this, std::move(options)));
}

// Called once the dialog is confirmed. If the server refuses, neither the list nor the centre is
// touched.
QCoro::Task<> MessageListController::markAllRead()
{
    QPointer<MessageListController> self(this);
    QCoro::Task<bool> marking = MessageRepository::setRead();
    const bool ok = co_await marking;
    if (!ok || !self)
        co_return;
    // The reload starts first; the centre hears of it while page 1 is on its way.
    QCoro::Task<> reloading = refreshData();
    fireRefresh();
    co_await reloading;
}

void MessageListController::openSettings()
{
    Router::instance().toNamed(QStringLiteral("/user/editProfile"), QVariant(), RouteParameters{{QStringLiteral("TabIndex"), QStringLiteral("0")}});
}

void MessageListController::toDetailAt(int row)
{
    if (const std::optional<MessageItem> item = getItemAt(row))
        AppErrorZone::run(toDetail(*item));
}

// The letter is taken by value, so it stays valid through the waits even if the list is reloaded.
QCoro::Task<> MessageListController::toDetail(MessageItem item)
{
    // An unparsable type counts as 0 and takes the general event, which also records the target.
    const int kind = parseInt(_type).value_or(0);
    const QString id = item.id.value_or(QString());
    if (kind == 1 || kind == 2 || kind == 4) {
        const QString event = kind == 1 ? QStringLiteral("system_message_list_click")
                              : kind == 2 ? QStringLiteral("activity_message_list_click")
                                          : QStringLiteral("notice_message_list_click");
        AnalyticsService::instance().logEvent(event, {{QStringLiteral("message_id"), id}});
    } else {
        AnalyticsService::instance().logEvent(QStringLiteral("inbox_message_click"),
                                              {{QStringLiteral("message_id"), id}, {QStringLiteral("target_url"), item.appClickUrl.value_or(QString())}});
    }
    QPointer<MessageListController> self(this);
    // The target opens on its own; the read mark does not wait for it.
    AppErrorZone::run([](QString url) -> QCoro::Task<> {
        if (URLRouterService* router = URLRouterService::find()) {
            QCoro::Task<QVariant> opening = router->handle(url);
            co_await opening;
        }
    }(item.appClickUrl.value_or(QString())));
    // Letters already read, or without an id to send, cost no request.
    if (item.isRead != 0 || !item.id)
        co_return;
    QCoro::Task<bool> marking = MessageRepository::setRead(*item.id);
    const bool ok = co_await marking;
    if (!ok || !self)
        co_return;
    fireRefresh();
    // Rows may have moved during the request, so the letter is found again by id, not by its old
    // row; if a reload dropped it, nothing matches.
    QList<MessageItem>& items = pagingState().items;
    for (MessageItem& m : items)
        if (m.id == item.id)
            m.isRead = 1;
    itemsChangedInPlace();
}
