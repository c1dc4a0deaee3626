/*
 * Runs one chat page, one-to-one or group: it holds the messages, sends and receives through
 * ChatSdk, and keeps the header, the group state and the unread count current. start() sets the
 * ids and calls onInit(), which registers listeners and launches the loading coroutines; onClose()
 * removes the listeners again. Changes to rows go out through publish(), the rest through
 * publishHeader() and publishGroup(). Coroutines that touch the controller after a wait hold it by
 * QPointer. In one-to-one chats it also befriends the peer once both sides have written, and tells
 * customer-service accounts the user's language.
 */
#include "features/message/controller/message_chat_controller.h"
#include "platform/core/property_update.h"
#include "features/message/service/im_init_service.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_text.h"
#include "features/message/apis/im_repository.h"
#include "features/message/controller/chat_media.h"
#include "features/message/controller/group_announcement_controller.h"
#include "common/service/url_router_service.h"
#include "features/message/controller/invite_group_dialog_controller.h"
#include "platform/router/router.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/plugins/my_text_translate_plugin.h"
#include "features/message/utils/chat_kit_events.h"
#include "features/message/utils/friend_remark_cache.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/injection_points.h"
#include "features/message/service/message_unread_service.h"
#include "l10n/intl/intl.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QDateTime>
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>

namespace {

// Together with resultCode 0, this type means there is nothing to add.
constexpr int kRelationBothWays = 2;
constexpr int kAlreadyFriends = 30015;

/// The hidden trigger that tells the customer-service side which language the user reads; its keys
/// go out in this order.
QString src7Payload(const QString& language)
{
    // For "en" the payload holds src "7", customerServicePlugin 0 and a triggeredContent object
    // with language "en". src is text while customerServicePlugin is a number.
    OrderedJson o = OrderedJson::object();
    o["src"] = "7";
    o["customerServicePlugin"] = 0;
    OrderedJson content = OrderedJson::object();
    content["language"] = language.toStdString();
    o["triggeredContent"] = content;
    return dumpCompactString(o);
}

/// One SDK step on a shown message: a refusal shows its reason, a success is applied by `apply`
/// while the controller is still there.
QCoro::Task<> messageChatSdkStep(QPointer<MessageChatController> self, std::function<QCoro::Task<ChatResult>()> start,
                                 std::function<void(MessageChatController&)> apply)
{
    QCoro::Task<ChatResult> step = start();
    const ChatResult r = co_await step;
    // This check comes before the result is read, so a controller that is gone silences the
    // refusal message as well.
    if (!self)
        co_return;
    if (!r.ok()) {
        CommonSnackBar::showError(r.desc);
        co_return;
    }
    apply(*self);
}

} // namespace

MessageChatController::MessageChatController(QString userID, QString groupID, QObject* parent)
    : BaseController(parent), _userID(std::move(userID)), _groupID(std::move(groupID))
{
    // Rows are built on demand from _messages, so the model itself is told only how many there
    // are. An index outside the list gives an invalid QVariant instead of reading past the end.
    _model.setReader([this](int row) -> QVariant {
        if (row < 0 || row >= _messages.size())
            return QVariant();
        return rowOf(_messages.at(row));
    });
}

void MessageChatController::start(const QString& userID, const QString& groupID)
{
    // A group id wins: when both ids are given the user id is dropped, and the one-to-one steps
    // that test _userID are skipped.
    _userID = groupID.isEmpty() ? userID : QString();
    _groupID = groupID;
    onInit();
    publishHeader();
}

MessageChatController::~MessageChatController()
{
    // A controller deleted without being closed still removes its listeners here; _closed keeps
    // that from happening twice.
    if (!_closed)
        onClose();
}

void MessageChatController::onInit()
{
    BaseController::onInit();
    // Rows and the friend check compare senders with this id to tell the user's own messages
    // apart. Without a user service it is "0".
    if (UserService* user = Get::tryFind<UserService>())
        _ownUserID = QString::number(user->getUserId());
    else
        _ownUserID = QStringLiteral("0");
    // A chat without a user id clears the desk's unread mark on a later turn of the event loop. A
    // one-to-one chat clears it at once, and only when the peer is the desk's agent.
    if (_userID.isEmpty()) {
        // After the first frame, and only while the page is still there.
        QPointer<MessageChatController> shown(this);
        QMetaObject::invokeMethod(
            this, [shown] { if (shown && !shown->_closed) VipCustomerServiceEntryController::find()->clearUnread(); },
            Qt::QueuedConnection);
    } else if (_userID == VipCustomerServiceEntryController::find()->agentUserId())
        VipCustomerServiceEntryController::find()->clearUnread();
    // Listening starts before the history is asked for, so a message arriving in between is not
    // missed; loadHistory() skips ids that are already in the list.
    listenForMessages();
    AppErrorZone::run(loadHistory());
    QPointer<MessageChatController> self(this);
    // After the first frame: a page left at once sends no trigger.
    QMetaObject::invokeMethod(
        this, [self] { if (self && !self->_closed) AppErrorZone::run(self->_sendCustomerServiceSrc7IfNeeded()); },
        Qt::QueuedConnection);
    if (isGroup()) {
        ChatSdk& chat = ChatSdk::instance();
        ChatGroupListener l;
        // Dismissed or left: the chat stays open, and sends nothing more to the group.
        const auto groupGone = [self](const QString& g, const QString& textKey) {
            // The listener is not bound to one group, so the callbacks compare the group id before
            // acting.
            if (!self || g != self->_groupID || self->_closed)
                return;
            // From here on sendMedia() refuses, getGroupInfoAndMemberCount() returns at once and
            // the subtitle is empty.
            self->_leftGroup = true;
            self->publishGroup();
            self->publishHeader();
            CommonSnackBar::showTopSnackBar(LtRuntime::textByKey(textKey), QString());
        };
        l.onGroupDismissed = [groupGone](const QString& g, const QString&) {
            groupGone(g, QStringLiteral("im_group_dismissed"));
        };
        l.onQuitFromGroup = [groupGone](const QString& g) { groupGone(g, QStringLiteral("im_group_left")); };
        l.onGroupInfoChanged = [self](const QString& g, const QList<ChatGroupChange>& changes) {
            if (!self || g != self->_groupID || self->_closed)
                return;
            for (const ChatGroupChange& c : changes) {
                // Type 3 carries the announcement and type 1 the name. An empty announcement hides
                // the one on show.
                if (c.type == 3) {
                    self->_announcement = c.value;
                    self->_announcementShown = !c.value.isEmpty();
                } else if (c.type == 1) {
                    // title() puts this name before _groupName, so a rename seen live wins over a
                    // loaded name.
                    self->_nameFromEvents = c.value;
                    self->_groupName = c.value;
                }
            }
            // Both parts are published because the removal notice contains the title: a rename
            // changes the group part as well as the header.
            self->publishGroup();
            self->publishHeader();
        };
        // A member removed by anyone: the header's count follows.
        l.onMemberKicked = [self](const QString& g, const QString&, const QStringList&) {
            if (self && g == self->_groupID && !self->_closed)
                AppErrorZone::run(self->getGroupInfoAndMemberCount());
        };
        // Should onInit() run again on the same controller, the earlier listener has to go first;
        // its id would be overwritten and the listener could no longer be removed.
        if (_groupListener)
            chat.removeGroupListener(*_groupListener);
        _groupListener = chat.addGroupListener(std::move(l));
        // Members removed (207, 208) or invited (209) from the member pages: the count follows.
        _memberEvents = eventBus().on<MessageEvent>([self](const MessageEvent& e) {
            if (self && !self->_closed && (e.msg_type == 207 || e.msg_type == 208 || e.msg_type == 209))
                AppErrorZone::run(self->getGroupInfoAndMemberCount());
        });
        InjectionPoints::report(QStringLiteral("MessageChatController::onMemberEvent"), true);
        // The membership check fetches the group's info and count itself when the user is a
        // member, so neither is asked for separately here.
        AppErrorZone::run(_checkGroupStatus(0));
        AppErrorZone::run(getGroupMemberList());
    } else if (!_userID.isEmpty()) {
        AppErrorZone::run(_checkFriendshipStatus());
        AppErrorZone::run(loadPeerName());
    }
    // A remark saved on a profile renames the peer here.
    _kitEvents = ChatKitEvents::bus().on<MessageEvent>([self](const MessageEvent& e) {
        if (!self || self->_closed || e.msg_type != ChatKitEvents::remarkChanged)
            return;
        if (!self->isGroup())
            AppErrorZone::run(self->loadPeerName());
        // The header is published at once, as title() takes the remark from the cache;
        // loadPeerName() publishes again when the conversation's name arrives.
        self->publishHeader();
        self->publish();
    });
    InjectionPoints::report(QStringLiteral("MessageChatController::onKitEvent"), true);
    // Opening the chat counts as reading it.
    markRead();
}

QVariantMap MessageChatController::translationBoxStyle() const
{
    if (const MyTextTranslatePlugin* plugin = MyTextTranslatePlugin::current())
        return plugin->translateBoxStyle();
    // Without a current plugin a temporary one supplies the style, so the translation box has one
    // either way.
    return MyTextTranslatePlugin().translateBoxStyle();
}

QCoro::Task<> MessageChatController::loadPeerName()
{
    // The header's name: the conversation's, when the service has one.
    QPointer<MessageChatController> self(this);
    // Only the first 100 conversations are looked at. A peer beyond them is named by the other
    // steps in title().
    QCoro::Task<ChatValue<ChatConversationPage>> reading = ChatSdk::instance().getConversationList(QStringLiteral("0"), 100);
    const ChatValue<ChatConversationPage> r = co_await reading;
    if (!self || _closed || !r.ok())
        co_return;
    // A blank name in the conversation list does not replace a name already held.
    for (const ChatConversation& c : r.data.list)
        if (c.conversationID == conversationID() && !c.showName.trimmed().isEmpty())
            _groupName = c.showName;
    publishHeader();
    // The home page's list answers at once when it has one; the back end is asked once otherwise.
    if (_officialAsked || knownOfficialAccounts())
        co_return;
    // Set before the wait, so a second call during the request does not ask again. It stays set
    // after a failure too, which limits this controller to one request.
    _officialAsked = true;
    QCoro::Task<std::optional<OfficialInfo>> asking = IMRepository::getOfficialInfo();
    const std::optional<OfficialInfo> info = co_await asking;
    if (self && !_closed && info && info->accountList.contains(_userID)) {
        _official = true;
        publishHeader();
    }
}

namespace {
// The reader of the official accounts, with the object that installed it. The owner pointer is
// only compared, never followed.
struct OfficialAccountsSource
{
    const void* owner = nullptr;
    std::function<const QStringList*()> read;
};
OfficialAccountsSource& officialAccountsSource()
{
    static OfficialAccountsSource source;
    return source;
}
} // namespace

void MessageChatController::setOfficialAccountsSource(const void* owner, std::function<const QStringList*()> source)
{
    OfficialAccountsSource& current = officialAccountsSource();
    // Only the owner may clear the source. If page A installs one and page B then replaces it, A's
    // later clearing is ignored and B's source stays.
    if (!source && current.owner != owner)
        return;
    // Elements of a braced list are evaluated left to right, so the test of source happens before
    // it is moved from. Swapping the two would test a moved-from function.
    current = {source ? owner : nullptr, std::move(source)};
}

const QStringList* MessageChatController::knownOfficialAccounts()
{
    const OfficialAccountsSource& source = officialAccountsSource();
    const QStringList* accounts = source.read ? source.read() : nullptr;
    // No source, no list and an empty list all give null, so callers read an empty list as "not
    // known yet" and not as "no official accounts".
    return accounts && !accounts->isEmpty() ? accounts : nullptr;
}

bool MessageChatController::officialBadge() const
{
    // Groups carry no official badge, and the VIP badge takes precedence over it.
    if (isGroup() || vipBadge())
        return false;
    // A known list decides alone, even when it says no. The back end's answer in _official counts
    // only while there is no list.
    if (const QStringList* accounts = knownOfficialAccounts())
        return accounts->contains(_userID);
    return _official;
}

void MessageChatController::onClose()
{
    if (_closed)
        return;
    // Set before anything is taken down, so callbacks that still arrive during the teardown stop
    // at their own check.
    _closed = true;
    _kitEvents.cancel();
    _memberEvents.cancel();
    ChatSdk& chat = ChatSdk::instance();
    // std::exchange empties the optional while handing over the id, so a listener is not removed
    // twice.
    if (_groupListener)
        chat.removeGroupListener(*std::exchange(_groupListener, std::nullopt));
    if (_advancedListener)
        chat.removeMessageListener(*std::exchange(_advancedListener, std::nullopt));
    if (_messageListener)
        chat.removeMessageListener(*std::exchange(_messageListener, std::nullopt));
    // The count is read again on leaving, since reading this chat may have changed it. The work
    // belongs to the service and does not need this controller any more.
    AppErrorZone::run(MessageUnreadService::instance()->checkIMUnreadCount());
    BaseController::onClose();
}

// ---- header ---------------------------------------------------------------------------------------------

QString MessageChatController::title() const
{
    // A group is named by the latest rename event, then by the loaded name, then by its id.
    if (isGroup())
        return !_nameFromEvents.isEmpty() ? _nameFromEvents : !_groupName.isEmpty() ? _groupName : _groupID;
    // For a single peer the user's own remark beats the conversation's name. The fixed names of
    // the two service accounts come next, and the bare id is last, so the title is not blank while
    // the name is loading.
    const QString remark = FriendRemarkCache::getRemark(_userID);
    if (!remark.isEmpty())
        return remark;
    if (!_groupName.trimmed().isEmpty())
        return _groupName;
    if (_userID == kCustomerService)
        return QStringLiteral("Morventa Support");
    if (_userID == kVipCustomerService)
        return QStringLiteral("Morventa VIP Support");
    return _userID;
}

QString MessageChatController::subtitle() const
{
    // A group the user has left shows no member count, instead of the 0 that _checkGroupStatus()
    // stores.
    if (isGroup())
        return _leftGroup ? QString() : QString::number(_memberCount) + QLatin1Char(' ') + LtRuntime::textByKey(QStringLiteral("im_people_count"));
    return showUid() ? QStringLiteral("UID: ") + _userID : QString();
}

QString MessageChatController::removedNotice() const
{
    // The title sits inside the sentence, so the notice has to be published again when the group's
    // name changes.
    return LtRuntime::textByKey(QStringLiteral("im_text_removed")) + title() + LtRuntime::textByKey(QStringLiteral("im_text_group_chat"));
}

void MessageChatController::copyUid()
{
    Clipboard::instance().setText(_userID);
    CommonSnackBar::showTopSnackBar(LtRuntime::textByKey(QStringLiteral("copy_success")), QString());
}

// ---- messages -------------------------------------------------------------------------------------------

bool MessageChatController::mine(const ChatMessage& m) const
{
    if (isGroup())
        return m.groupID == _groupID;
    // The empty group id matters: without that test, something the peer wrote in a shared group
    // could appear in the one-to-one chat.
    return m.groupID.isEmpty() && m.userID == _userID;
}

QVariantMap MessageChatController::rowOf(const ChatMessage& m) const
{
    // The sender is compared as well, so a message of the user's that lacks the flag still counts
    // as their own.
    const bool self = m.isSelf || m.sender == _ownUserID;
    QString name = m.nickName.isEmpty() ? m.sender : m.nickName;
    QString vipAvatar;
    QString vipName; // drawn over the desk's rows in its one-to-one chat; "" = no name line
    // The VIP desk's staff member (name and picture) rides in the message's custom data.
    if (!self && _userID == kVipCustomerService && m.sender == kVipCustomerService && !m.cloudCustomData.trimmed().isEmpty()) {
        // Custom data that does not parse gives an empty object, so "memberInfo" is undefined and
        // the ordinary name stays.
        const QJsonValue info = QJsonDocument::fromJson(m.cloudCustomData.toUtf8()).object().value(QLatin1String("memberInfo"));
        const QJsonObject member = info.toObject();
        const QJsonValue nick = member.value(QLatin1String("memberNickName"));
        // The staff name follows the account's own: "Desk" with the nickname " Agent 7 " gives
        // "Desk Agent 7".
        if (info.isObject() && nick.isString() && !nick.toString().trimmed().isEmpty())
            name = vipName = m.nickName + QLatin1Char(' ') + nick.toString().trimmed();
        const QJsonValue avatar = member.value(QLatin1String("memberAvatar"));
        // Read apart from the nickname, so a picture is used even when no name came with it.
        if (info.isObject() && avatar.isString())
            vipAvatar = avatar.toString().trimmed();
    }
    // Translations are looked up by message id and not by row, so they stay with their message
    // when older history is put before it. An untranslated message gets an empty state. A
    // timestamp of zero or less shows no time.
    return {{"msgID", m.msgID},
            {"isSelf", self},
            {"sender", m.sender},
            {"name", name},
            {"faceUrl", m.faceUrl},
            {"vipAvatar", vipAvatar},
            {"vipName", vipName},
            {"elemType", m.elemType},
            {"text", m.text},
            {"mediaUrl", m.mediaUrl},
            {"revoked", m.status == ChatMessageStatus::revoked},
            {"failed", m.status == ChatMessageStatus::failed},
            {"sending", m.status == ChatMessageStatus::sending},
            {"tips", m.elemType == ChatElemType::groupTips},
            {"translationState", _translations.value(m.msgID).state},
            {"translation", _translations.value(m.msgID).text},
            {"time", m.timestamp > 0 ? QDateTime::fromSecsSinceEpoch(m.timestamp).toLocalTime().toString(QStringLiteral("MM/dd HH:mm")) : QString()}};
}

void MessageChatController::publish()
{
    // The model is reset to the new count instead of being told which rows moved. A change made to
    // a message in place therefore needs a publish() afterwards to be shown.
    _model.reset(int(_messages.size()));
    publishMessages();
}

void MessageChatController::append(const ChatMessage& m)
{
    for (ChatMessage& existing : _messages) {
        // A message with a known id replaces the old one where it stands, so a repeated delivery
        // adds no second row. Messages without an id cannot be matched and are added at the end.
        if (!m.msgID.isEmpty() && existing.msgID == m.msgID) {
            existing = m;
            publish();
            return;
        }
    }
    _messages.append(m);
    publish();
}

void MessageChatController::markRead()
{
    if (_userID.isEmpty() && _groupID.isEmpty())
        return;
    // Takes only the conversation id, not the controller, so marking goes on when the page closes.
    // The unread count is read after the marking has finished, or it would still include this
    // chat.
    AppErrorZone::run([](QString id) -> QCoro::Task<> {
        QCoro::Task<ChatResult> marking = ChatSdk::instance().markConversationRead(id);
        co_await marking;
        co_await MessageUnreadService::instance()->checkIMUnreadCount();
    }(conversationID()));
}

void MessageChatController::listenForMessages()
{
    QPointer<MessageChatController> self(this);
    ChatMessageListener l;
    l.onRecvNewMessage = [self](const ChatMessage& m) {
        // Messages of other chats reach this listener too. Those of this chat are on screen as
        // they arrive, so they are marked read at once.
        if (!self || self->_closed || !self->mine(m))
            return;
        self->append(m);
        self->markRead();
        // A group tip tells of a member who joined by link, was invited by another admin or quit:
        // the header's count follows.
        if (self->isGroup() && m.elemType == ChatElemType::groupTips)
            AppErrorZone::run(self->getGroupInfoAndMemberCount());
    };
    l.onRecvMessageRevoked = [self](const QString& id) {
        if (!self)
            return;
        // Only an id comes with a revocation. The message keeps its place in the list and just
        // changes its status; an id from another chat matches nothing.
        for (ChatMessage& m : self->_messages)
            if (m.msgID == id)
                m.status = ChatMessageStatus::revoked;
        self->publish();
    };
    _messageListener = ChatSdk::instance().addMessageListener(std::move(l));
}

QCoro::Task<> MessageChatController::loadHistory()
{
    // One request at a time: two running together would start from the same message and fetch the
    // same page twice.
    if (_loadingHistory || !_hasMore || (_userID.isEmpty() && _groupID.isEmpty()))
        co_return;
    _loadingHistory = true;
    QPointer<MessageChatController> self(this);
    // The list runs from oldest to newest, so its first message is where the next older page
    // begins. An empty id asks for the newest page.
    const QString last = _messages.isEmpty() ? QString() : _messages.first().msgID;
    QCoro::Task<ChatValue<QList<ChatMessage>>> reading =
        ChatSdk::instance().getHistoryMessageList(isGroup() ? QString() : _userID, _groupID, 20, last);
    const ChatValue<QList<ChatMessage>> r = co_await reading;
    if (!self || _closed)
        co_return;
    // Released before the result is looked at, so loadMore() can try again after a failure.
    _loadingHistory = false;
    if (!r.ok()) {
        logger.d(QStringLiteral("chat history failed: %1 %2").arg(r.code).arg(r.desc));
        co_return;
    }
    // Newest first from the service; the page shows the oldest at the top.
    for (const ChatMessage& m : r.data) {
        // Putting each message in front turns the service's order round: with 9 already in the
        // list, an answer of 9, 8, 7 skips 9 and leaves 7, 8, 9.
        const bool known = std::any_of(_messages.cbegin(), _messages.cend(), [&](const ChatMessage& e) { return e.msgID == m.msgID; });
        if (!known)
            _messages.prepend(m);
    }
    // A full page means there may be more. With exactly 20 messages in all, one further request
    // brings none and ends it. The size is that of the answer, so skipped duplicates do not end
    // the history early.
    _hasMore = r.data.size() >= 20;
    publish();
}

void MessageChatController::loadMore()
{
    AppErrorZone::run(loadHistory());
}

QCoro::Task<bool> MessageChatController::sendText(QString text)
{
    // Blank text is refused, but other text is sent as typed, with its outer spaces.
    if (text.trimmed().isEmpty())
        co_return false;
    QCoro::Task<bool> sending = sendMedia(ChatElemType::text, text);
    co_return co_await sending;
}

QCoro::Task<bool> MessageChatController::sendMedia(int elemType, QString payload)
{
    // Refused before a draft is made, so no row appears for a group the user has left.
    if (isGroup() && _leftGroup)
        co_return false;
    ChatMessage draft;
    draft.elemType = elemType;
    if (elemType == ChatElemType::text)
        draft.text = payload;
    else
        draft.mediaUrl = payload;
    draft.sender = _ownUserID;
    draft.isSelf = true;
    draft.userID = isGroup() ? QString() : _userID;
    draft.groupID = _groupID;
    draft.status = ChatMessageStatus::sending;
    draft.msgID = QStringLiteral("local-%1").arg(Clock::instance().nowMs());
    draft.timestamp = Clock::instance().nowMs() / 1000;
    const QString localId = draft.msgID;
    // Added before the request, so the row shows as sending straight away.
    _messages.append(draft);
    publish();
    QPointer<MessageChatController> self(this);
    QCoro::Task<ChatValue<ChatMessage>> sending = ChatSdk::instance().sendMessage(draft, isGroup() ? QString() : _userID, _groupID, false);
    const ChatValue<ChatMessage> r = co_await sending;
    // With the page gone there is no row to update, but the caller still learns whether the
    // message went out.
    if (!self || _closed)
        co_return r.ok();
    // The draft is found by id because the list can grow or shrink during the wait. On success the
    // service's message replaces it whole, real id included, so later recalls and deletions use
    // that id. On failure the draft stays and is marked failed.
    for (ChatMessage& m : _messages) {
        if (m.msgID != localId)
            continue;
        if (r.ok())
            m = r.data;
        else
            m.status = ChatMessageStatus::failed;
    }
    publish();
    if (!r.ok()) {
        if (IMInitService* im = Get::tryFind<IMInitService>())
            im->onKitOperationFailed(QStringLiteral("sendMessage"), r.code, r.desc);
        else
            logger.d(QStringLiteral("IM初始化失败：sendMessage | 错误码：%1 | 描述：%2").arg(r.code).arg(r.desc));
    }
    co_return r.ok();
}

void MessageChatController::send(const QString& text)
{
    // For callers that cannot wait. The result is dropped, as the row itself shows a failed send.
    AppErrorZone::run([](QPointer<MessageChatController> self, QString text) -> QCoro::Task<> {
        if (self)
            co_await self->sendText(text);
    }(QPointer<MessageChatController>(this), text));
}

QStringList MessageChatController::menuFor(int row) const
{
    if (row < 0 || row >= _messages.size())
        return {};
    const ChatMessage& m = _messages.at(row);
    // Revoked messages and group tips offer no menu at all.
    if (m.status == ChatMessageStatus::revoked || m.elemType == ChatElemType::groupTips)
        return {};
    QStringList out;
    if (m.elemType == ChatElemType::text) {
        out << QStringLiteral("copy");
        MyTextTranslatePlugin* plugin = MyTextTranslatePlugin::current();
        // Only the language part is passed on: "pt_BR" gives "pt", and an empty locale falls back
        // to "en".
        const QString lang = Intl::defaultLocale().section(QLatin1Char('_'), 0, 0);
        if (plugin
            && plugin->callMethodSync(QStringLiteral("checkTranslateEnable"), QString(),
                                      QVariantMap{{"message", m.text}, {"targetLanguage", lang.isEmpty() ? QStringLiteral("en") : lang}})
                   .value(QStringLiteral("enable"))
                   .toBool())
            out << QStringLiteral("translate");
    }
    // Only the user's own messages that have been sent can be recalled. A draft still sending or
    // failed can be deleted but not recalled.
    if ((m.isSelf || m.sender == _ownUserID) && m.status == ChatMessageStatus::sent)
        out << QStringLiteral("recall");
    out << QStringLiteral("delete");
    return out;
}

void MessageChatController::translate(int row)
{
    // The row is turned into an id at once, because rows can shift while the translation runs.
    if (row >= 0 && row < _messages.size())
        AppErrorZone::run(translateMessage(_messages.at(row).msgID));
}

QCoro::Task<> MessageChatController::translateMessage(QString msgID)
{
    MyTextTranslatePlugin* plugin = MyTextTranslatePlugin::current();
    QString text;
    for (const ChatMessage& m : std::as_const(_messages))
        if (m.msgID == msgID)
            text = m.text;
    const QString lang = Intl::defaultLocale().section(QLatin1Char('_'), 0, 0);
    const QString target = MyTextTranslatePlugin::mapAppLanguageToTencentTarget(lang.isEmpty() ? QStringLiteral("en") : lang, Intl::defaultLocale());
    // These cases are recorded as failed without asking the plugin, so the row shows an outcome
    // instead of nothing. The target above comes from a static method, so it can be worked out
    // before the plugin is known to exist.
    if (!plugin || text.trimmed().isEmpty() || !MyTextTranslatePlugin::isSupported(target)) {
        _translations.insert(msgID, Translation{QStringLiteral("failed"), QString()});
        publish();
        co_return;
    }
    // Published before the wait, so the row shows that a translation is on its way. The final
    // result replaces this entry under the same id.
    _translations.insert(msgID, Translation{QStringLiteral("pending"), QString()});
    publish();
    QPointer<MessageChatController> self(this);
    Translation result{QStringLiteral("done"), QString()};
    // An exception from the plugin becomes the failed state; without the catch the row would stay
    // pending.
    try {
        QCoro::Task<QString> translating = plugin->translate(text, target);
        result.text = co_await translating;
    } catch (const std::exception& e) {
        logger.d(QString::fromUtf8(e.what()));
        result.state = QStringLiteral("failed");
    }
    if (!self || _closed)
        co_return;
    _translations.insert(msgID, result);
    publish();
}

void MessageChatController::copyText(int row)
{
    if (row < 0 || row >= _messages.size())
        return;
    Clipboard::instance().setText(_messages.at(row).text);
    CommonSnackBar::showTopSnackBar(LtRuntime::textByKey(QStringLiteral("copy_success")), QString());
}

void MessageChatController::recall(int row)
{
    if (row < 0 || row >= _messages.size())
        return;
    // Only announces the wish, with this controller and the message id. The list does not change
    // until recallMessage() is called and the service agrees.
    EventBus::eventBus().fire(MessageEvent{217, QVariantMap{{QStringLiteral("dataProvider"), QVariant::fromValue<QObject*>(this)},
                                                            {QStringLiteral("message"), _messages.at(row).msgID}}});
}

void MessageChatController::remove(int row)
{
    if (row < 0 || row >= _messages.size())
        return;
    // As with recalling, this only fires the event; deleteMessage() does the work.
    EventBus::eventBus().fire(MessageEvent{216, QVariantMap{{QStringLiteral("dataProvider"), QVariant::fromValue<QObject*>(this)},
                                                            {QStringLiteral("message"), _messages.at(row).msgID}}});
}

void MessageChatController::recallMessage(const QString& msgID)
{
    // The lambdas keep their own copy, since the caller's string may be gone when the answer
    // arrives.
    const QString id = msgID;
    AppErrorZone::run(messageChatSdkStep(
        this, [id] { return ChatSdk::instance().revokeMessage(id); },
        [id](MessageChatController& c) {
            // Runs only after the service has accepted. A recalled message stays as a revoked row,
            // whereas a deleted one leaves the list.
            for (ChatMessage& m : c._messages)
                if (m.msgID == id)
                    m.status = ChatMessageStatus::revoked;
            c.publish();
        }));
}

void MessageChatController::deleteMessage(const QString& msgID)
{
    const QString id = msgID;
    AppErrorZone::run(messageChatSdkStep(
        this, [id] { return ChatSdk::instance().deleteMessages(QStringList{id}); },
        [id](MessageChatController& c) {
            // Removed by id, so a list that changed during the request does not lose the wrong
            // row.
            c._messages.removeIf([&](const ChatMessage& m) { return m.msgID == id; });
            c.publish();
        }));
}

// ---- friendship -----------------------------------------------------------------------------------------

QCoro::Task<> MessageChatController::_checkFriendshipStatus()
{
    if (_friendBusy || _friendCheckDone)
        co_return;
    // _friendBusy is the lock shared by the friend steps. _friendCheckDone is set before the
    // request, so the opening check runs once per controller even if it fails.
    _friendBusy = true;
    _friendCheckDone = true;
    QPointer<MessageChatController> self(this);
    QCoro::Task<ChatValue<QList<ChatFriendCheck>>> checking = ChatSdk::instance().checkFriend(QStringList{_userID});
    const ChatValue<QList<ChatFriendCheck>> r = co_await checking;
    if (!self || _closed)
        co_return;
    if (!r.ok() || r.data.isEmpty()) {
        logger.d(QStringLiteral("friend check failed: %1 %2").arg(r.code).arg(r.desc));
        _friendBusy = false;
        co_return;
    }
    const ChatFriendCheck first = r.data.first();
    // Both already have each other as friends: no listener is added and the history is not read.
    if (first.resultCode == 0 && first.resultType == kRelationBothWays) {
        _friendBusy = false;
        co_return;
    }
    // Listening begins before the history is read, so messages written in the meantime still set
    // the two flags.
    _addMessageListener();
    co_await _checkHistoricalMessages();
}

void MessageChatController::_addMessageListener()
{
    if (_advancedListener)
        return;
    QPointer<MessageChatController> self(this);
    ChatMessageListener l;
    l.onSendProgress = [self](const ChatMessage& m, int progress) {
        // Only a finished send (100 percent) by the user to this peer counts as having written.
        if (!self || progress != 100 || m.userID != self->_userID || m.sender != self->_ownUserID)
            return;
        self->_iHaveWritten = true;
        if (self->_peerHasWritten)
            AppErrorZone::run(self->_addFriendBoth());
    };
    l.onRecvNewMessage = [self](const ChatMessage& m) {
        // The peer's message, as the receiver sees it: from the peer, in the chat with the peer.
        if (!self || m.sender != self->_userID || !m.groupID.isEmpty())
            return;
        self->_peerHasWritten = true;
        if (self->_iHaveWritten)
            AppErrorZone::run(self->_addFriendBoth());
    };
    _advancedListener = ChatSdk::instance().addMessageListener(std::move(l));
}

QCoro::Task<> MessageChatController::_checkHistoricalMessages()
{
    QPointer<MessageChatController> self(this);
    QCoro::Task<ChatValue<QList<ChatMessage>>> reading = ChatSdk::instance().getHistoryMessageList(_userID, QString(), 20, QString());
    const ChatValue<QList<ChatMessage>> r = co_await reading;
    if (!self || _closed)
        co_return;
    // One message from each side within these 20 is enough. In a one-to-one chat a sender other
    // than the user must be the peer, and messages without a sender say nothing about either.
    for (const ChatMessage& m : r.data) {
        if (m.sender.isEmpty())
            continue;
        if (m.sender == _ownUserID)
            _iHaveWritten = true;
        else
            _peerHasWritten = true;
        if (_iHaveWritten && _peerHasWritten) {
            // The lock must be released first: _addFriendBoth() returns at once while it is held,
            // and the friend would not be added.
            _friendBusy = false;
            co_await _addFriendBoth();
            co_return;
        }
    }
    // Reached when the history does not show both sides. The listener added earlier goes on
    // waiting for the other one.
    _friendBusy = false;
}

QCoro::Task<> MessageChatController::_addFriendBoth()
{
    if (_friendBusy)
        co_return;
    _friendBusy = true;
    QPointer<MessageChatController> self(this);
    // Asked again because time may have passed since the first check, and the two may have become
    // friends by another way.
    QCoro::Task<ChatValue<QList<ChatFriendCheck>>> checking = ChatSdk::instance().checkFriend(QStringList{_userID});
    const ChatValue<QList<ChatFriendCheck>> r = co_await checking;
    if (!self || _closed)
        co_return;
    if (!r.ok() || r.data.isEmpty() || (r.data.first().resultCode == 0 && r.data.first().resultType == kRelationBothWays)) {
        _friendBusy = false;
        co_return;
    }
    if (!(_iHaveWritten && _peerHasWritten)) {
        _friendBusy = false;
        co_return;
    }
    // The lock stays held here; _addFriendWithRetry() releases it when it succeeds or gives up.
    co_await _addFriendWithRetry();
}

QCoro::Task<> MessageChatController::_addFriendWithRetry()
{
    QPointer<MessageChatController> self(this);
    while (true) {
        // The count goes from 0 to 1 to 2, with a second's wait after each failure, so a round
        // makes two requests. It is then reset and the lock released, which lets a later message
        // start a new round.
        if (_addFriendAttempts >= 2) {
            logger.d(QStringLiteral("add friend: two attempts failed"));
            _addFriendAttempts = 0;
            _friendBusy = false;
            co_return;
        }
        ++_addFriendRequests;
        QCoro::Task<ChatValue<int>> adding = ChatSdk::instance().addFriend(_userID);
        const ChatValue<int> r = co_await adding;
        if (!self || _closed)
            co_return;
        // The call itself must succeed and so must the code inside it, where "already friends"
        // counts the same as 0.
        if (r.ok() && (r.data == 0 || r.data == kAlreadyFriends)) {
            _addFriendAttempts = 0;
            _friendBusy = false;
            // Once the friend is added there is nothing left to watch for.
            if (r.data == 0 && _advancedListener)
                ChatSdk::instance().removeMessageListener(*std::exchange(_advancedListener, std::nullopt));
            co_return;
        }
        ++_addFriendAttempts;
        try {
            co_await Clock::instance().delay(1000);
        } catch (const ClockGone&) {
            co_return;
        }
        if (!self || _closed)
            co_return;
    }
}

// ---- customer-service first message ---------------------------------------------------------------------

QString MessageChatController::_resolveLanguageForTriggeredContent(const QString& localeName)
{
    const QLocale locale(localeName);
    // Both separators are accepted: "pt_BR" and "pt-BR" give "pt".
    QString language = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).trimmed().toLower();
    // Old language codes are replaced by their present ones, such as "iw" by "he". Codes not in
    // the table pass through unchanged.
    static const QHash<QString, QString> retired{{"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}};
    language = retired.value(language, language);
    if (language.isEmpty())
        return QStringLiteral("en");
    if (language != QLatin1String("zh"))
        return language;
    // Only Chinese needs more than the language. The remaining parts are told apart by length:
    // four letters are a script, two or three a region. "zh_Hant" and "zh-HK" both give "zh-TW",
    // while "zh_CN" gives "zh".
    const QStringList parts = QString(localeName).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    QString script, country;
    for (const QString& p : parts.mid(1)) {
        if (p.size() == 4)
            script = p.trimmed();
        else if (p.size() == 2 || p.size() == 3)
            country = p.trimmed().toUpper();
    }
    if (script.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh-TW");
    if (country == QLatin1String("TW") || country == QLatin1String("HK") || country == QLatin1String("MO"))
        return QStringLiteral("zh-TW");
    return QStringLiteral("zh");
}

QHash<QString, QString> MessageChatController::_getCustomerServiceSrc7RecordMap()
{
    QHash<QString, QString> out;
    Preferences* prefs = Preferences::instance();
    // No preferences, blank text and text that is not a JSON object all give an empty record, so
    // the trigger counts as not sent yet. Entries that are not strings are skipped.
    const QString text = prefs ? prefs->getString(kSrc7RecordKey).value_or(QString()) : QString();
    if (text.trimmed().isEmpty())
        return out;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return out;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    return out;
}

void MessageChatController::_saveCustomerServiceSrc7Record(const QString& language, const QString& userID)
{
    // The whole record is read and written back, so the entries of other accounts survive. Each
    // account keeps just its latest language.
    QHash<QString, QString> record = _getCustomerServiceSrc7RecordMap();
    record.insert(userID, language);
    QJsonObject o;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        o.insert(it.key(), it.value());
    if (Preferences* prefs = Preferences::instance())
        prefs->setString(kSrc7RecordKey, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

QCoro::Task<> MessageChatController::_sendCustomerServiceSrc7IfNeeded()
{
    // Applies only to one-to-one chats whose peer id contains this text, and is skipped once it
    // has been settled for this controller.
    if (_closed || _src7Done || !_groupID.isEmpty() || _userID.isEmpty() || !_userID.contains(QLatin1String("customer_service_account")))
        co_return;
    const QString tag = _resolveLanguageForTriggeredContent(Intl::defaultLocale());
    const QHash<QString, QString> record = _getCustomerServiceSrc7RecordMap();
    // The trigger goes out once per account and language. After a switch from "en" to "de" the
    // record no longer matches, so it is sent again and the entry is overwritten.
    if (record.value(_userID) == tag) {
        _src7Done = true;
        co_return;
    }
    ChatMessage custom;
    custom.elemType = ChatElemType::custom;
    custom.text = src7Payload(tag);
    QPointer<MessageChatController> self(this);
    // The trigger is sent directly and not through sendMedia(), so no draft row is added for it.
    QCoro::Task<ChatValue<ChatMessage>> sending = ChatSdk::instance().sendMessage(custom, _userID, QString(), true);
    const ChatValue<ChatMessage> r = co_await sending;
    // A failed send records nothing, so the next opening tries again. _closed is not tested, so a
    // trigger that did go out is recorded even when the page has closed meanwhile.
    if (!self || !r.ok())
        co_return;
    _saveCustomerServiceSrc7Record(tag, _userID);
    _src7Done = true;
    logger.d(QStringLiteral("customer-service trigger sent: ") + tag);
}

// ---- groups ---------------------------------------------------------------------------------------------

QCoro::Task<> MessageChatController::_checkGroupStatus(int retry)
{
    QPointer<MessageChatController> self(this);
    // Without both ids nothing can be asked, and the user counts as a member.
    bool member = true;
    if (!_ownUserID.isEmpty() && !_groupID.isEmpty()) {
        QCoro::Task<ChatValue<QList<ChatGroupMember>>> asking = ChatSdk::instance().getGroupMembersInfo(_groupID, QStringList{_ownUserID});
        const ChatValue<QList<ChatGroupMember>> r = co_await asking;
        if (!self || _closed)
            co_return;
        // A failed request counts as "not a member" as well, which is why a negative answer is
        // checked again below.
        member = r.ok() && !r.data.isEmpty();
    }
    const bool was = _leftGroup;
    // Set before the info is fetched, because getGroupInfoAndMemberCount() returns at once while
    // _leftGroup is true.
    _leftGroup = !member;
    if (_leftGroup)
        _memberCount = 0;
    if (member)
        co_await getGroupInfoAndMemberCount();
    if (!self || _closed)
        co_return;
    // The info step has already published for a member, so this is needed only when membership
    // itself changed, in either direction.
    if (was != _leftGroup) {
        publishGroup();
        publishHeader();
    }
    // Retries 0 and 1 each start another check after 600 ms, so there are three at most. A later
    // positive answer sets _leftGroup back to false.
    if (_leftGroup && retry < 2) {
        try {
            co_await Clock::instance().delay(600);
        } catch (const ClockGone&) {
            co_return;
        }
        // The next check runs on its own; this one is done.
        if (self && !_closed)
            AppErrorZone::run(_checkGroupStatus(retry + 1));
    }
}

QCoro::Task<> MessageChatController::getGroupInfoAndMemberCount()
{
    if (_leftGroup)
        co_return;
    QPointer<MessageChatController> self(this);
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> reading = ChatSdk::instance().getGroupsInfo(QStringList{_groupID});
    const ChatValue<QList<ChatGroupInfo>> r = co_await reading;
    if (!self || _closed)
        co_return;
    if (!r.ok() || r.data.isEmpty()) {
        logger.d(QStringLiteral("group info failed: %1").arg(r.code));
        co_return;
    }
    const ChatGroupInfo g = r.data.first();
    _faceUrl = g.faceUrl;
    _memberCount = g.memberCount;
    // Fills in a missing name only, so a name already held is kept.
    if (_groupName.isEmpty())
        _groupName = g.groupName;
    // An empty text leaves the shown announcement alone; its removal arrives as a group change
    // event.
    if (!g.notification.isEmpty()) {
        _announcement = g.notification;
        _announcementShown = true;
    }
    publishGroup();
    publishHeader();
}

QCoro::Task<> MessageChatController::getGroupMemberList()
{
    QPointer<MessageChatController> self(this);
    // The first page of each filter: the kit's list of who manages the group.
    QCoro::Task<ChatValue<ChatGroupMemberPage>> admins = ChatSdk::instance().getGroupMemberList(_groupID, ChatMemberFilter::admin, QStringLiteral("0"));
    const ChatValue<ChatGroupMemberPage> a = co_await admins;
    if (!self || _closed)
        co_return;
    QCoro::Task<ChatValue<ChatGroupMemberPage>> owner = ChatSdk::instance().getGroupMemberList(_groupID, ChatMemberFilter::owner, QStringLiteral("0"));
    const ChatValue<ChatGroupMemberPage> o = co_await owner;
    if (!self || _closed)
        co_return;
    QList<ChatGroupMember> list;
    if (a.ok())
        list += a.data.memberInfoList;
    if (o.ok())
        list += o.data.memberInfoList;
    // One answer is enough to replace the list, with admins before the owner. If both requests
    // fail, the earlier list is kept.
    if (a.ok() || o.ok())
        _adminsAndOwner = list;
}

// ---- invitation, announcement, profiles -----------------------------------------------------------------

void MessageChatController::generateInviteLink()
{
    AppErrorZone::run([](QPointer<MessageChatController> self) -> QCoro::Task<> {
        if (self)
            co_await self->_generateInviteLink();
    }(QPointer<MessageChatController>(this)));
}

QCoro::Task<> MessageChatController::_generateInviteLink()
{
    if (!isGroup())
        co_return;
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user ? QString::number(user->getUserId()) : QStringLiteral("0");
    QPointer<MessageChatController> self(this);
    QCoro::Task<QString> asking = IMRepository::inviteGroupGenerate(uid, _groupID, Clock::instance().nowMs());
    const QString shortLink = co_await asking;
    // Without a short link there is nothing to invite with, so no dialog opens.
    if (!self || _closed || shortLink.isEmpty())
        co_return;
    const QString inviter = user ? user->userInfo().displayUserName() : QString();
    QCoro::Task<> showing = InviteGroupDialogState::show(_faceUrl, groupDisplayName(), shortLink, inviter);
    co_await showing;
}

void MessageChatController::showNotificationDialogBox()
{
    if (!isGroup())
        return;
    Router::instance().to(RoutePage{QUrl(QStringLiteral("qrc:/App/features/message/pages/GroupAnnouncementPage.qml")),
                                    {{QStringLiteral("groupID"), _groupID}}},
                          QStringLiteral("/home/message/groupAnnouncement"));
}

void MessageChatController::openProfile()
{
    if (isGroup())
        Router::instance().to(RoutePage{QUrl(QStringLiteral("qrc:/App/features/message/pages/ChatGroupProfilePage.qml")),
                                        {{QStringLiteral("groupID"), _groupID}}},
                              QStringLiteral("/home/message/groupProfile"));
    else if (!_userID.isEmpty())
        Router::instance().to(RoutePage{QUrl(QStringLiteral("qrc:/App/features/message/pages/ChatUserProfilePage.qml")),
                                        {{QStringLiteral("userID"), _userID}}},
                              QStringLiteral("/home/message/userProfile"));
}

QString MessageChatController::linkedText(const QString& text)
{
    return GroupAnnouncementPageState::linkify(text);
}

void MessageChatController::openLink(const QString& url)
{
    // A tapped web link goes to the link router, whose rules decide what opens; the bubble only
    // completes an address written without its scheme. The router has no rule for mail, so an
    // e-mail address goes to the device's mail app instead of opening nothing.
    if (url.trimmed().isEmpty())
        return;
    const QString address = GroupAnnouncementPageState::linkAddress(url);
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        AppErrorZone::run([](QUrl mail) -> QCoro::Task<> {
            if (!co_await UrlLauncher::instance().launch(mail, LaunchMode::externalApplication))
                logger.d(QStringLiteral("no mail app took the address"));
        }(QUrl(address)));
        return;
    }
    // Without a link router a web link does nothing.
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    AppErrorZone::run([](URLRouterService* router, QString url) -> QCoro::Task<> {
        co_await router->handle(url);
    }(router, address));
}

void MessageChatController::publishGroup()
{
    // Each value is compared with the one last announced, so its own signal goes out only on a
    // change. groupChanged() is emitted every time, for those who follow the group as a whole.
    updateProperty(this, _announcedGroup.leftGroup, leftGroup(), &MessageChatController::leftGroupChanged);
    updateProperty(this, _announcedGroup.removedNotice, removedNotice(), &MessageChatController::removedNoticeChanged);
    updateProperty(this, _announcedGroup.announcementShown, announcementShown(), &MessageChatController::announcementShownChanged);
    updateProperty(this, _announcedGroup.announcement, announcement(), &MessageChatController::announcementChanged);
    Q_EMIT groupChanged();
}

void MessageChatController::publishHeader()
{
    // The title and the badges depend on things outside this class, such as the remark cache and
    // the official accounts. They do not announce themselves, so this must be called after any of
    // them may have changed.
    updateProperty(this, _announcedHeader.title, title(), &MessageChatController::titleChanged);
    updateProperty(this, _announcedHeader.subtitle, subtitle(), &MessageChatController::subtitleChanged);
    updateProperty(this, _announcedHeader.vipBadge, vipBadge(), &MessageChatController::vipBadgeChanged);
    updateProperty(this, _announcedHeader.officialBadge, officialBadge(), &MessageChatController::officialBadgeChanged);
    updateProperty(this, _announcedHeader.showUid, showUid(), &MessageChatController::showUidChanged);
    updateProperty(this, _announcedHeader.showActions, showActions(), &MessageChatController::showActionsChanged);
    Q_EMIT headerChanged();
}

void MessageChatController::publishMessages()
{
    // Called by publish() after the model's reset, so whoever reacts to a new count finds the
    // model already up to date.
    updateProperty(this, _announcedMessages.hasMoreHistory, hasMoreHistory(), &MessageChatController::hasMoreHistoryChanged);
    updateProperty(this, _announcedMessages.messageCount, messageCount(), &MessageChatController::messageCountChanged);
    Q_EMIT messagesChanged();
}
