/*
 * Backs the message centre page: the conversations, up to three notice categories with their
 * latest letter, and the phone contacts to greet or invite. onInit starts the loads as separate
 * tasks and registers for bus events and chat SDK changes; onClose undoes both registrations.
 * Changes to _conversations are followed by changed(), which resets the row model whose reader
 * looks straight into that list. Coroutines that use members after a wait hold a QPointer and test
 * it first, as the page can go away while a request runs. _isRefreshing keeps the categories' own
 * loading flags quiet during a pull to refresh.
 */
#include "features/message/controller/message_page_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/string_ext.h"
#include "platform/core/injection_points.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "common/widgets/alert.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "l10n/lt_text.h"
#include "features/message/apis/im_repository.h"
#include "features/message/apis/message_repository.h"
#include "features/message/widgets/invite_share_dialog.h"
#include "features/message/controller/conversation_order.h"
#include "features/message/controller/message_contacts.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "common/utils/app_permission.h"
#include "platform/vendors/share/share_sheet.h"
#include "features/message/service/message_unread_service.h"
#include "features/message/widgets/conversation_item_format.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "features/message/message_chat_route.h"

#include <QDateTime>

namespace {

// A misbehaving service that never says "finished" cannot keep the list loading forever.
constexpr int kMaxConversationPages = 50;

// The key of _latestMessages; a category without a type is filed under "0", the same value its
// request is sent with.
QString kindKey(const MessageCategory& c)
{
    return QString::number(c.type.value_or(0));
}

} // namespace

MessagePageController::MessagePageController(QObject* parent)
    : BaseController(parent),
      _refreshController(new RefreshController(false, this))
{
    // The model stores no rows and asks here by index, so its row count must be reset whenever
    // _conversations changes. An index out of range gives an invalid QVariant instead of a read
    // past the list.
    _model.setReader([this](int row) -> QVariant {
        if (row < 0 || row >= _conversations.size())
            return QVariant();
        const ChatConversation& c = _conversations.at(row);
        const bool group = conversation_order::isGroupConversation(c);
        return conversation_item::rowOf(c, group, !c.userID.isEmpty() && _official.contains(c.userID));
    });
}

// A page already closed is not closed twice; otherwise the listener is removed here, before the
// members go.
MessagePageController::~MessagePageController()
{
    if (!_closed)
        onClose();
}

void MessagePageController::onInit()
{
    BaseController::onInit();
    AnalyticsService::instance().logEvent(QStringLiteral("message_page_view"));
    AppErrorZone::run(loadConversations());
    AppErrorZone::run(loadSystemMessageCategories());
    AppErrorZone::run(_checkNotificationPermission());
    AppErrorZone::run(_checkContactsPermission());
    // Code 100 is what the notice list fires after letters were marked read, so the unread badges
    // are fetched anew.
    _bus = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type == 100)
            AppErrorZone::run(loadSystemMessageCategories());
    });
    InjectionPoints::report(QStringLiteral("MessagePageController::onMessageEvent"), true);
    // The SDK holds the listener on its own, so the callback carries a guarded pointer and does
    // nothing once the page is gone.
    QPointer<MessagePageController> self(this);
    ChatConversationListener l;
    l.onConversationChanged = [self](const QList<ChatConversation>& list) {
        if (self)
            self->mergeChangedConversations(list);
    };
    ChatSdk::instance().addConversationListener(std::move(l));
    _listening = true;
    AnalyticsService::instance().logEvent(QStringLiteral("messagecenter_list_view"));
    // The page's first build loads the list once more (the later answer wins).
    QMetaObject::invokeMethod(this, [this] {
        if (!_closed)
            AppErrorZone::run(loadConversations());
    }, Qt::QueuedConnection);
    // The official accounts arrive on their own schedule: rows are shown without the official mark
    // first and redrawn by setOfficialAccounts when the ids are known.
    AppErrorZone::run([](QPointer<MessagePageController> self) -> QCoro::Task<> {
        QCoro::Task<std::optional<OfficialInfo>> reading = IMRepository::getOfficialInfo();
        const std::optional<OfficialInfo> info = co_await reading;
        if (self && info)
            self->setOfficialAccounts(info->accountList);
    }(self));
}

void MessagePageController::onClose()
{
    // Set before anything else, so that coroutines which resume later and test _closed stop.
    _closed = true;
    _bus.cancel();
    // The listener is removed only if onInit added it, and the flag is cleared so a second call
    // does not remove it again.
    if (_listening)
        ChatSdk::instance().removeConversationListener();
    _listening = false;
    BaseController::onClose();
}

void MessagePageController::setOfficialAccounts(const QStringList& ids)
{
    // The ids are not stored in the rows; the model's reader looks them up, so a reset is enough
    // to show the new marks.
    _official = ids;
    changed();
}

void MessagePageController::changed()
{
    _model.reset(int(_conversations.size()));
    Q_EMIT conversationsChanged();
}

void MessagePageController::setLoading(bool conversations, bool any)
{
    // Unchanged flags send no signal, so overlapping loads do not make the page rebind for
    // nothing.
    if (_isLoadingConversations == conversations && _isLoading == any)
        return;
    _isLoadingConversations = conversations;
    _isLoading = any;
    Q_EMIT loadingChanged();
}

// Gathers the pages in a local list and replaces _conversations at the end, so the page never
// shows half a list. If the first page fails, the rows on screen stay; if a later one fails, the
// pages read so far are used.
QCoro::Task<> MessagePageController::loadConversations()
{
    QPointer<MessagePageController> self(this);
    setLoading(true, true);
    QList<ChatConversation> all;
    QString seq = QStringLiteral("0");
    try {
        // Every page, by the next-sequence marker, until the service says the list is complete.
        for (int page = 0; page < kMaxConversationPages; ++page) {
            QCoro::Task<ChatValue<ChatConversationPage>> reading = ChatSdk::instance().getConversationList(seq, 100);
            const ChatValue<ChatConversationPage> r = co_await reading;
            if (!self)
                co_return;
            if (!r.ok()) {
                if (page == 0) {
                    setLoading(false, false);
                    co_return;
                }
                break;
            }
            all += r.data.list;
            // Besides the service's own "finished", an empty marker, a repeated marker or an empty
            // page ends the loop, since none of them can lead to further rows.
            if (r.data.isFinished || r.data.nextSeq.isEmpty() || r.data.nextSeq == seq || r.data.list.isEmpty())
                break;
            seq = r.data.nextSeq;
        }
    } catch (...) {
        // Exceptions end here with the loading flags down and the old rows kept; a caller that
        // awaits this load does not see them.
        if (self)
            setLoading(false, false);
        co_return;
    }
    // An empty answer leaves the rows already shown. The customer service order is applied again
    // in either case, as fresh pages come in the service's order.
    if (!all.isEmpty())
        _conversations = all;
    conversation_order::applyCustomerServiceFixedOrder(_conversations);
    setLoading(false, false);
    changed();
}

void MessagePageController::mergeChangedConversations(const QList<ChatConversation>& list)
{
    conversation_order::mergeChanged(_conversations, list);
    changed();
}

void MessagePageController::handleConversationPinStatusChange(const QString& conversationId, bool isPinned)
{
    // The view is reset only when pinChanged reports that the list was altered.
    if (conversation_order::pinChanged(_conversations, conversationId, isPinned))
        changed();
}

// The row is removed after the service has confirmed the deletion, so a failure leaves the list as
// it was and shows a message.
QCoro::Task<> MessagePageController::deleteConversationLocalHistory(ChatConversation conversation)
{
    QPointer<MessagePageController> self(this);
    QCoro::Task<ChatResult> deleting = ChatSdk::instance().deleteConversationList(QStringList{conversation.conversationID});
    const ChatResult r = co_await deleting;
    if (!self)
        co_return;
    if (!r.ok()) {
        CommonSnackBar::showTopSnackBar(LtRuntime::textByKey(QStringLiteral("im_delete_failed")), QString());
        co_return;
    }
    // Matched by conversationID, because rows may have been reordered or replaced during the
    // request.
    _conversations.removeIf([&](const ChatConversation& c) { return c.conversationID == conversation.conversationID; });
    changed();
    CommonSnackBar::showTopSnackBar(LtRuntime::textByKey(QStringLiteral("im_chat_cleared")), QString());
}

// Runs at page start, on bus code 100 and within a pull to refresh. The categories are published
// twice: once as soon as they arrive, and again when their latest letters are in.
QCoro::Task<> MessagePageController::loadSystemMessageCategories()
{
    QPointer<MessagePageController> self(this);
    // While a pull to refresh runs, the loading flag is not raised here; onRefresh signals the end
    // itself.
    if (!_isRefreshing && !_isLoadingCategories) {
        _isLoadingCategories = true;
        Q_EMIT categoriesChanged();
    }
    QCoro::Task<std::optional<MessageCategoryModel>> loading = MessageRepository::getMessageCategories();
    const std::optional<MessageCategoryModel> kinds = co_await loading;
    // The home counter gets the sum of every kind, not only the three shown.
    MessageUnreadService::instance()->updateSystemUnreadCountFrom(kinds);
    // The unread service above is a singleton and gets its sum even if the page is gone; from here
    // on members are used, so the page must exist.
    if (!self)
        co_return;
    if (kinds && kinds->data) {
        // Takes at most three; a shorter list is taken whole.
        _categories = kinds->data->mid(0, 3);
        Q_EMIT categoriesChanged();
        co_await fetchLatestMessagesForCategories();
        if (!self)
            co_return;
    }
    if (!_isRefreshing) {
        _isLoadingCategories = false;
        Q_EMIT categoriesChanged();
    }
}

// Fills _latestMessages with one letter per shown category. QCoro tasks start when they are
// created, so the requests are all under way before the first is awaited and the wait is about
// that of the slowest.
QCoro::Task<> MessagePageController::fetchLatestMessagesForCategories()
{
    QPointer<MessagePageController> self(this);
    if (!_isRefreshing)
        _isLoadingLatestMessages = true;
    std::vector<QCoro::Task<std::optional<MessageModel>>> requests;
    // A copy, because another load may replace _categories during the waits; request i must stay
    // paired with category i.
    const QList<MessageCategory> kinds = _categories;
    for (const MessageCategory& c : kinds) {
        pulltorefresh::PagingParams p = pulltorefresh::PagingParams::create(1, 1);
        p.extras.append({QStringLiteral("type"), c.type.value_or(0)});
        requests.push_back(MessageRepository::getMessageList(p));
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        const std::optional<MessageModel> page = co_await requests[i];
        if (!self)
            co_return;
        const QString key = kindKey(kinds.at(qsizetype(i)));
        // A category with no letter or no answer loses its earlier entry, so an outdated title is
        // not left on the row.
        if (page && page->data && !page->data->isEmpty())
            _latestMessages.insert(key, page->data->first());
        else
            _latestMessages.remove(key);
    }
    if (!_isRefreshing)
        _isLoadingLatestMessages = false;
    Q_EMIT categoriesChanged();
}

QVariantList MessagePageController::categories() const
{
    QVariantList out;
    for (const MessageCategory& c : _categories) {
        // A missing or negative count is shown as 0, so -3 yields the badge for 0.
        const int unread = std::max(0, c.unreadNum.value_or(0));
        const int type = c.type.value_or(0);
        const auto latest = _latestMessages.constFind(kindKey(c));
        QVariantMap row{{"type", type},
                        {"name", c.name.value_or(QString()).isEmpty() ? QStringLiteral("Notice") : *c.name},
                        {"unread", unread},
                        {"badge", conversation_item::badgeText(unread)},
                        {"badgeOverhang", conversation_item::badgeOverhang(unread)},
                        {"icon", type == 2 ? QStringLiteral("icon_events") : type == 4 ? QStringLiteral("icon_notifications") : QStringLiteral("icon_alerts")}};
        // A known letter without a time shows "--" as its time. Without a letter the title is
        // blank while the letters are loading and "--" afterwards, so an unfinished load does not
        // look like an empty category.
        if (latest != _latestMessages.constEnd()) {
            row.insert(QStringLiteral("latestTitle"), StringNullExtension::ifNull(latest->title));
            row.insert(QStringLiteral("latestTime"), latest->createTime ? QDateTime::fromMSecsSinceEpoch(*latest->createTime).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"))
                                                                        : QStringLiteral("--"));
        } else {
            row.insert(QStringLiteral("latestTitle"), _isLoadingLatestMessages ? QString() : QStringLiteral("--"));
            row.insert(QStringLiteral("latestTime"), QString());
        }
        out.append(row);
    }
    return out;
}

QCoro::Task<> MessagePageController::onRefresh()
{
    QPointer<MessagePageController> self(this);
    // Raised before the two loads start, because loadSystemMessageCategories reads it in its first
    // lines, which run at once.
    _isRefreshing = true;
    Q_EMIT loadingChanged();
    // Both loads are started before either is awaited, so they run side by side.
    QCoro::Task<> conversations = loadConversations();
    QCoro::Task<> kinds = loadSystemMessageCategories();
    bool failed = false;
    try {
        co_await conversations;
        co_await kinds;
    } catch (...) {
        failed = true;
        logger.d(QStringLiteral("message centre refresh failed"));
    }
    if (!self)
        co_return;
    // The refresh header must be told of the end on either outcome, or it would go on showing the
    // pull as running.
    if (failed)
        _refreshController->refreshFailed();
    else
        _refreshController->refreshCompleted();
    // Lowered before the signals, so that bindings reading the flag see the finished state. The
    // categories are signalled here because their load skips its last signal during a refresh.
    _isRefreshing = false;
    Q_EMIT loadingChanged();
    Q_EMIT categoriesChanged();
}

void MessagePageController::refresh()
{
    AppErrorZone::run(onRefresh());
}

void MessagePageController::openCategory(int index)
{
    // The index comes from the view and may be out of date, so it is checked against the current
    // list.
    if (index < 0 || index >= _categories.size())
        return;
    const MessageCategory& c = _categories.at(index);
    const int type = c.type.value_or(0);
    // Types 1, 2 and 4 have a click event of their own; another type logs none but still opens its
    // list.
    const QString event = type == 1 ? QStringLiteral("message_system_click") : type == 2 ? QStringLiteral("message_activity_click")
                                                     : type == 4 ? QStringLiteral("message_notice_click") : QString();
    if (!event.isEmpty())
        AnalyticsService::instance().logEvent(event);
    // Marks the next route entry, so it has to come before the navigation below.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("message_system_category_item"), QStringLiteral("inbox_message_view"));
    Router::instance().toNamed(QStringLiteral("/home/message/systemMessageList"), QVariant(),
                               RouteParameters{{QStringLiteral("type"), QString::number(type)}, {QStringLiteral("title"), c.name.value_or(QString())}});
}

void MessagePageController::openConversation(int row)
{
    if (row < 0 || row >= _conversations.size())
        return;
    const ChatConversation& c = _conversations.at(row);
    // The trimmed id serves the comparison with the two service accounts; the route gets the ids
    // as they are stored.
    const QString user = c.userID.trimmed();
    if (user == conversation_order::kCustomerService || user == conversation_order::kVipCustomerService)
        AnalyticsService::instance().logEvent(QStringLiteral("message_support_click"));
    Router::instance().toNamed(kMessageChatRoute, QVariant(), RouteParameters{{QStringLiteral("userID"), c.userID}, {QStringLiteral("groupID"), c.groupID}});
}

QCoro::Task<> MessagePageController::togglePinned(int row)
{
    if (row < 0 || row >= _conversations.size())
        co_return;
    // A copy, since a reference into the list could dangle once the list changes during the
    // request. The result is applied by conversationID for the same reason.
    const ChatConversation c = _conversations.at(row);
    QPointer<MessagePageController> self(this);
    QCoro::Task<ChatResult> pinning = ChatSdk::instance().pinConversation(c.conversationID, !c.isPinned);
    const ChatResult r = co_await pinning;
    // The local list follows the service: a refused request leaves the pin as it was.
    if (self && r.ok())
        handleConversationPinStatusChange(c.conversationID, !c.isPinned);
}

QCoro::Task<> MessagePageController::toggleMuted(int row)
{
    if (row < 0 || row >= _conversations.size())
        co_return;
    const ChatConversation c = _conversations.at(row);
    // A two-way switch over more than two possible values: anything other than plain receive goes
    // back to receive, and receive goes to receiveNotNotify.
    const int opt = c.recvOpt != ChatReceiveOpt::receive ? ChatReceiveOpt::receive : ChatReceiveOpt::receiveNotNotify;
    QPointer<MessagePageController> self(this);
    ChatResult r;
    // Groups are addressed by groupID, one-to-one chats by a list of user ids, through separate
    // SDK calls.
    if (conversation_order::isGroupConversation(c)) {
        QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupReceiveMessageOpt(c.groupID, opt);
        r = co_await setting;
    } else {
        QCoro::Task<ChatResult> setting = ChatSdk::instance().setC2CReceiveMessageOpt(QStringList{c.userID}, opt);
        r = co_await setting;
    }
    if (!r.ok())
        co_return;
    // Listeners elsewhere learn the new option from this event. It uses local values alone, so it
    // is fired even if the page has gone during the request.
    eventBus().fire(MessageEvent{223, QVariantMap{{QStringLiteral("conversationID"), c.conversationID}, {QStringLiteral("receiveOpt"), opt}}});
    if (self)
        changed();
}

void MessagePageController::pinRow(int row)
{
    AppErrorZone::run(togglePinned(row));
}

void MessagePageController::muteRow(int row)
{
    AppErrorZone::run(toggleMuted(row));
}

void MessagePageController::deleteRow(int row)
{
    if (row < 0 || row >= _conversations.size())
        return;
    // The conversation is copied when the alert opens, so confirming deletes that one even if
    // other rows have moved into its place by then.
    const ChatConversation c = _conversations.at(row);
    AlertOptions options;
    options.title = LtRuntime::textByKey(QStringLiteral("im_confirm_clear"));
    options.content = LtRuntime::textByKey(QStringLiteral("im_clear_chat_confirm"));
    options.negativeText = LtRuntime::textByKey(QStringLiteral("cancel"));
    options.positiveBgColor = QColor::fromRgba(0xFFFC495C);
    options.positiveTextColor = QColor(Qt::white);
    QPointer<MessagePageController> self(this);
    // The deletion is started but not awaited: the alert closes at once and the result shows up
    // later as a snack bar. The pointer is tested again after closeAlert, before the signal is
    // sent.
    options.positiveOnPressed = [self, c]() {
        if (self)
            AppErrorZone::run(self->deleteConversationLocalHistory(c));
        closeAlert(QStringLiteral("confirm"));
        if (self)
            Q_EMIT self->closeSwipeActions();
    };
    // The text and options are moved into the coroutine's parameters, which keeps them alive until
    // the alert is answered.
    AppErrorZone::run([](QString confirm, AlertOptions o) -> QCoro::Task<> {
        co_await showBasicDialog(std::move(confirm), std::move(o));
    }(LtRuntime::textByKey(QStringLiteral("confirm")), std::move(options)));
}

void MessagePageController::_handleCreateConversation()
{
    // The sheet's result is the chosen user id. A sheet dismissed without one gives an empty
    // string, which openChatWith ignores.
    AppErrorZone::run([](QPointer<MessagePageController> self) -> QCoro::Task<> {
        BottomDialogOptions o;
        o.fixedHeight = 240;
        const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/message/pages/CreateConversationDialog.qml")), {}};
        const QString title = LtRuntime::textByKey(QStringLiteral("im_create_conversation"));
        const QVariant uid = co_await showBottomDialog(sheet, title, o);
        if (self && !self->_closed)
            self->openChatWith(uid.toString());
    }(QPointer<MessagePageController>(this)));
}

void MessagePageController::openChatWith(const QString& userID)
{
    if (userID.isEmpty())
        return;
    // An empty groupID tells the chat route that this is a one-to-one chat; a group chat is opened
    // with the empty userID instead.
    Router::instance().toNamed(kMessageChatRoute, QVariant(), RouteParameters{{QStringLiteral("userID"), userID}, {QStringLiteral("groupID"), QString()}});
}

void MessagePageController::createGroupChat()
{
    AppErrorZone::run([](QPointer<MessagePageController> self) -> QCoro::Task<> {
        QCoro::Task<QVariant> opening = Router::instance().toNamed(QStringLiteral("/home/message/createGroupChatPage"));
        const QVariant result = co_await opening;
        const QString groupID = result.toString();
        // A page left without creating a group returns no id, and nothing is opened.
        if (!self || groupID.isEmpty())
            co_return;
        // This delay is one more suspension, so the page is tested again before the chat opens.
        co_await Clock::instance().delay(100);
        if (self)
            Router::instance().toNamed(kMessageChatRoute, QVariant(),
                                       RouteParameters{{QStringLiteral("userID"), QString()}, {QStringLiteral("groupID"), groupID}});
    }(QPointer<MessagePageController>(this)));
}

// ---- phone contacts ----------------------------------------------------------------------------------

QVariantList MessagePageController::shownContacts() const
{
    // Leaves the user's own record out of the list. If the user service is not available, the id
    // stays empty and the filter is off: comparing with an empty id would drop the unregistered
    // contacts, whose "userId" is empty too.
    UserService* user = Get::tryFind<UserService>();
    const QString me = user ? QString::number(user->getUserId()) : QString();
    QVariantList out;
    for (const QVariantMap& r : _contacts) {
        if (!me.isEmpty() && r.value(QStringLiteral("userId")).toString() == me)
            continue;
        QVariantMap row = r;
        const QString nick = r.value(QStringLiteral("nickName")).toString();
        // The initial is one character, but one outside the basic plane takes two UTF-16 units:
        // "anna" gives "A", while a leading emoji is taken as a pair and not cut in half.
        row.insert(QStringLiteral("initial"), nick.isEmpty() ? QString() : nick.left(nick.at(0).isHighSurrogate() ? 2 : 1).toUpper());
        out.append(row);
    }
    return out;
}

QCoro::Task<> MessagePageController::_checkNotificationPermission()
{
    // Asked at most once per installation: the manager remembers that it asked.
    QPointer<MessagePageController> self(this);
    NotificationPermissionManager& permissions = NotificationPermissionManager::instance();
    // Three steps, each ending the run early: permission already granted, page gone or not the
    // first launch, page gone again. The pointer is tested anew after each wait because the
    // request takes the page as its argument.
    if (co_await permissions.checkNotificationPermission())
        co_return;
    if (!self || !co_await permissions.isFirstLaunch())
        co_return;
    if (self)
        co_await permissions.requestNotificationPermission(self.data());
}

// Reads the permission without asking for it, so opening the page brings up no contacts prompt;
// asking is left to loadContacts. Limited access does not load silently either.
QCoro::Task<> MessagePageController::_checkContactsPermission()
{
    QPointer<MessagePageController> self(this);
    QCoro::Task<PermissionStatus> asking = DevicePermissions::instance().status(Permission::contacts);
    const PermissionStatus status = co_await asking;
    if (!self || _closed || status != PermissionStatus::granted)
        co_return;
    co_await _loadContactsSilently();
}

// The quiet counterpart of loadContacts: no overlay and no error shown, as the user did not ask
// for this load. A standard exception is logged and the list stays as it was.
QCoro::Task<> MessagePageController::_loadContactsSilently()
{
    QPointer<MessagePageController> self(this);
    try {
        QCoro::Task<QList<PhoneContact>> reading = PhoneContacts::instance().getContacts();
        QList<PhoneContact> contacts = co_await reading;
        if (!self || _closed)
            co_return;
        co_await _processContacts(std::move(contacts));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("contacts not read: ") + QString::fromUtf8(e.what()));
    }
}

void MessagePageController::_showPermissionDialog()
{
    OkDialogOptions o;
    o.title = lt("im_permission_needed");
    o.content = LtRuntime::textByKey(QStringLiteral("contact_permission_required"));
    o.cancelText = LtRuntime::textByKey(QStringLiteral("cancel"));
    o.okText = LtRuntime::textByKey(QStringLiteral("to_set"));
    // Captures nothing, so the settings can still be opened after the page has gone.
    o.onTapOk = [] { AppErrorZone::run([]() -> QCoro::Task<> { co_await DevicePermissions::instance().openAppSettings(); }()); };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

void MessagePageController::_showLoading()
{
    // The overlay blocks touches, so a path that follows this call must end in a dismissal.
    _isLoading = true;
    Loading::show(LoadingMaskType::clear);
}

void MessagePageController::_dismissLoading()
{
    // Also reached on paths that never showed the overlay, such as a refused permission.
    Loading::dismiss();
    QPointer<MessagePageController> self(this);
    // When the timer fires the page may be gone, or closed but not yet destroyed, so both are
    // tested.
    Clock::instance().singleShot(1000, [self] {
        if (self && !self->_closed)
            self->_isLoading = false;
    }, this);
}

void MessagePageController::addContacts()
{
    AppErrorZone::run(loadContacts());
}

// The run behind the contacts button: read the permission, ask if needed, then load under the
// overlay. A refusal leads to the dialog that points to the settings.
QCoro::Task<> MessagePageController::loadContacts()
{
    QPointer<MessagePageController> self(this);
    DevicePermissions& permissions = DevicePermissions::instance();
    try {
        QCoro::Task<PermissionStatus> reading = permissions.status(Permission::contacts);
        PermissionStatus status = co_await reading;
        if (!self || _closed)
            co_return;
        // The system shows no further prompt in this state, so the user is sent to the settings
        // without a request.
        if (status == PermissionStatus::permanentlyDenied) {
            _showPermissionDialog();
            _dismissLoading(); // the run's end, without its refresh
            co_return;
        }
        // Limited access is enough to read the shared contacts and is not asked about again.
        if (status != PermissionStatus::limited) {
            QCoro::Task<PermissionStatus> requesting = permissions.request(Permission::contacts);
            status = co_await requesting;
            if (!self || _closed)
                co_return;
        }
        if (status == PermissionStatus::granted || status == PermissionStatus::limited) {
            _showLoading();
            QCoro::Task<QList<PhoneContact>> contacts = PhoneContacts::instance().getContacts();
            QList<PhoneContact> list = co_await contacts;
            // If the page has gone, the list is dropped, but the run goes on to the shared ending
            // below, which takes the overlay down.
            if (self && !_closed)
                co_await _processContacts(std::move(list));
        } else {
            _showPermissionDialog();
        }
    } catch (const PlatformException& e) {
        // A platform error is reported to the user and counts as a normal end: the code after the
        // try still runs.
        logger.d(QStringLiteral("contacts failed: ") + e.code());
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("get_contact_failed")));
    } catch (...) {
        // Passed on, but never with the touch-blocking overlay left up.
        if (self)
            _dismissLoading();
        else
            Loading::dismiss();
        // Rethrown to the error zone in which addContacts runs this coroutine.
        throw;
    }
    // Every run ends by hiding the overlay and, a second later, clearing the busy flag.
    if (self)
        _dismissLoading();
    else
        Loading::dismiss();
    // Sent for a refused or failed run too, so the page redraws whatever the outcome.
    if (self && !_closed)
        Q_EMIT contactsChanged();
}

// Shared by the silent and the requested load. Normalises the numbers, checks them in one request
// such as "12345,67890" and replaces _contacts with the merged list.
QCoro::Task<> MessagePageController::_processContacts(QList<PhoneContact> contacts)
{
    QPointer<MessagePageController> self(this);
    const message_contacts::Local local = message_contacts::localRecords(contacts);
    if (local.numbers.isEmpty()) {
        // Without a usable number there is nothing to ask the server; the old list is emptied
        // because the address book no longer backs it.
        _contacts.clear();
    } else {
        try {
            QCoro::Task<std::optional<QJsonArray>> checking = IMRepository::checkPhonesRegister(local.numbers.join(QLatin1Char(',')));
            const std::optional<QJsonArray> registered = co_await checking;
            if (!self || _closed)
                co_return;
            // A missing answer leaves the earlier contacts in place, and so does an exception
            // caught below.
            if (registered)
                _contacts = message_contacts::merge(*registered, local.records);
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("registration check failed: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!self || _closed)
        co_return;
    // Says that a run has ended, not that the check succeeded: it is also set after a failed
    // check.
    _contactsLoaded = true;
    Q_EMIT contactsChanged();
}

void MessagePageController::sayHello(const QString& userId)
{
    // Contacts that are not registered carry an empty id and have no chat to open.
    if (userId.isEmpty())
        return;
    Router::instance().push(kMessageChatRoute, QVariant(),
                            QVariantMap{{QStringLiteral("userID"), userId}, {QStringLiteral("groupID"), QString()}});
}

void MessagePageController::invite(const QString& mobile)
{
    AppErrorZone::run(InviteShareDialog::show(mobile));
}
