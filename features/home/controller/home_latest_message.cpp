/*
 * Keeps home's message strip and unread counts. Incoming chat messages are filtered for official
 * senders, wrapped, and shown at most once per display interval, with the newest waiting one held
 * back until the interval ends. The strip's card is rebuilt from the displayed chat message or the
 * latest letter, whichever the _displayedIsImMessage flag selects. Unread counts arrive from the
 * category request and from the unread service, and meet in setCounts, which derives the total,
 * the badge text and the unread flag. Signing out clears the strip's state and its timers.
 */
#include "features/home/controller/home_latest_message.h"

#include "common/base/error_zone.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "features/home/apis/home_repository.h"
#include "features/message/service/message_unread_service.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace latest_message {

namespace {

// Returns the first text that is not empty, or "unknown", so a card's name never comes out blank.
QString firstOf(std::initializer_list<QString> texts)
{
    for (const QString& t : texts)
        if (!t.isEmpty())
            return t;
    return QStringLiteral("unknown");
}

QString bracketed(const char* key)
{
    return QLatin1Char('[') + lt(key) + QLatin1Char(']');
}

// The VIP desk's member who answered, from the message's custom data; empty when unreadable.
QString vipMemberName(const QString& cloudCustomData)
{
    if (cloudCustomData.trimmed().isEmpty())
        return {};
    // Text that is not valid JSON gives an empty object, so memberInfo is then not an object and
    // the result is empty.
    const QJsonDocument doc = QJsonDocument::fromJson(cloudCustomData.toUtf8());
    const QJsonValue member = doc.object().value(QLatin1String("memberInfo"));
    if (!member.isObject())
        return {};
    return member.toObject().value(QLatin1String("memberNickName")).toString().trimmed();
}

} // namespace

// Formats in the device's local time zone; a missing time gives an empty text, not the epoch.
QString timeText(std::optional<qint64> ms)
{
    if (!ms)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

// Only text messages show their content. The other kinds show a bracketed label, and kinds not
// listed share the group notice label.
QString preview(const ChatMessage& m)
{
    switch (m.elemType) {
    case ChatElemType::text:
        return m.text;
    case ChatElemType::custom:
        return bracketed("str_im_custom_message");
    case ChatElemType::image:
        return bracketed("str_im_image");
    case ChatElemType::sound:
        return bracketed("str_im_voice");
    default:
        return bracketed("str_im_group_notice");
    }
}

LatestMessageCard chatCard(const IMMessageWrapper& w)
{
    const ChatMessage& m = w.message;
    const bool group = !m.groupID.isEmpty();
    // For a direct chat the peer is the user id, or the sender when that is empty. Group messages
    // get no peer, so the desk accounts' styling cannot apply to them.
    const QString peer = group ? QString() : (m.userID.isEmpty() ? m.sender : m.userID);
    const bool vip = !group && peer == kVipServiceAccount;
    const bool service = !group && peer == kServiceAccount;
    QString name = group ? firstOf({w.groupName.value_or(QString()), m.groupID}) : firstOf({m.nickName, m.sender});
    // The answering member's name follows the account name, separated by a space; an unreadable
    // one leaves the name alone.
    if (vip)
        if (const QString member = vipMemberName(m.cloudCustomData); !member.isEmpty())
            name += QLatin1Char(' ') + member;
    // A group line names its writer first: nickname "Ann" with the text "hello" gives "Ann:
    // hello".
    const QString text = group ? firstOf({m.nickName, m.sender}) + QStringLiteral(": ") + preview(m) : preview(m);
    LatestMessageCard card;
    card.kind = QStringLiteral("im");
    card.key = QStringLiteral("im_message_") + (m.msgID.isEmpty() ? QStringLiteral("unknown") : m.msgID);
    card.isGroup = group;
    card.name = name;
    card.badge = vip ? QStringLiteral("vip") : QStringLiteral("official");
    card.tone = vip ? QStringLiteral("vip") : service ? QStringLiteral("service") : QStringLiteral("plain");
    // receiveGroupMessage lets through only group messages that mention the user, so group cards
    // get the mention prefix without a further test.
    card.mention = group ? QLatin1Char('[') + lt("str_im_at_me") + QStringLiteral("] ") : QString();
    card.preview = text;
    // Chat timestamps are in seconds and timeText takes milliseconds. A timestamp of 0 shows no
    // time.
    card.time = m.timestamp > 0 ? timeText(m.timestamp * 1000) : QString();
    card.faceUrl = group ? w.groupFaceUrl.value_or(QString()) : m.faceUrl;
    card.userID = group ? QString() : m.userID;
    card.groupID = group ? m.groupID : QString();
    return card;
}

LatestMessageCard letterCard(const HomeLetterItem& l, const QHash<qint64, QString>& names)
{
    const QString category = l.type ? names.value(*l.type) : QString();
    // The key uses the letter's id, else its type, else "unknown"; two letters without an id but
    // of the same type therefore share a key.
    QString key = QStringLiteral("unknown");
    if (l.id)
        key = QString::number(*l.id);
    else if (l.type)
        key = QString::number(*l.type);
    // Type 2 gets the events icon and type 4 the notifications icon; other types, and a missing
    // one read as 0, get the alerts icon.
    const qint64 type = l.type.value_or(0);
    const char* icon = type == 2 ? "icon_events" : type == 4 ? "icon_notifications" : "icon_alerts";
    LatestMessageCard card;
    card.kind = QStringLiteral("letter");
    card.key = QStringLiteral("system_message_") + key;
    card.title = category.isEmpty() ? lt("notice_center") : category;
    card.text = l.title;
    card.time = timeText(l.createTime);
    card.icon = QString::fromLatin1(icon);
    card.type = l.type ? QString::number(*l.type) : QStringLiteral("0");
    card.id = l.id ? QString::number(*l.id) : QString();
    return card;
}

} // namespace latest_message

// ---- the message side of home -------------------------------------------------------------

HomeMessages::HomeMessages(QObject* parent) : QObject(parent) {}

void HomeMessages::followUnreadService()
{
    // Both counts come from the message centre's unread service too: the chat side's reloads (on
    // sign-in, on every new chat message) sum the notice kinds there, and the badge shows the sum.
    // Our own reloads write the service first, so the two never disagree.
    MessageUnreadService* service = MessageUnreadService::instance();
    // Passing this as the context drops the connection when this object is destroyed. Counts that
    // arrive while signed out are ignored, so a late one cannot bring back numbers after sign-out.
    connect(service, &MessageUnreadService::countsChanged, this, [this, service] {
        if (UserSession::signedIn())
            setUnread(service->systemUnreadCount(), service->imUnreadCount());
    });
    connect(service, &MessageUnreadService::imMessageReceived, this, [this](const QVariantMap& message) {
        onReceiveImMessage(ChatMessage::fromJson(QJsonObject::fromVariantMap(message)));
    });
}

QCoro::Task<> HomeMessages::loadUnread()
{
    QPointer<HomeMessages> self(this);
    if (!UserSession::signedIn())
        co_return;
    qint64 accountId = 0;
    if (UserService* user = Get::tryFind<UserService>())
        accountId = user->getAccountId();
    const auto categories = co_await HomeRepository::getMessageCategories(accountId);
    if (!self)
        co_return;
    // Sign-in is tested again after the request, because an answer for a user who has left must
    // not set counts.
    if (!categories || !UserSession::signedIn())
        co_return;
    // The categories give the counts and the names of the letter kinds; a letter never takes the
    // strip from here (it shows official chat messages).
    int system = 0;
    // Rebuilt from nothing on each load, so names of kinds no longer sent do not linger.
    _messageTypeNames.clear();
    for (const HomeLetterCategory& c : *categories) {
        // Each category is capped at 100000 before the narrowing to int: 250000 adds 100000.
        system += int(std::min<qint64>(c.unreadNum, 100000));
        if (c.type && !c.name.isEmpty())
            _messageTypeNames.insert(*c.type, c.name);
    }
    // A letter's card title comes from these names, so the card is rebuilt once they have changed.
    refreshCard();
    updateSystemUnreadCount(system);
    // The chat count is read only after the service has finished refreshing it. The wait also
    // makes both tests below necessary.
    co_await MessageUnreadService::instance()->checkIMUnreadCount();
    if (self && UserSession::signedIn())
        updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
}

void HomeMessages::checkIMUnreadCount()
{
    QPointer<HomeMessages> self(this);
    // The pointer is a parameter, not a capture: the coroutine frame copies parameters, while
    // captures would go with the temporary lambda at the first suspension.
    AppErrorZone::run([](QPointer<HomeMessages> self) -> QCoro::Task<> {
        co_await MessageUnreadService::instance()->checkIMUnreadCount();
        if (self)
            self->updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
    }(self));
}

void HomeMessages::updateIMUnreadCount(int count)
{
    // Replaces the chat count alone and keeps the notice count; a negative count becomes 0.
    setUnread(_systemUnreadCount, std::max(0, count));
}

void HomeMessages::updateSystemUnreadCount(int count)
{
    count = std::max(0, count);
    MessageUnreadService::instance()->updateSystemUnreadCount(count);
    setUnread(count, _imUnreadCount);
}

void HomeMessages::setUnread(int system, int im)
{
    // The counts go first because the app badge takes the total that setCounts has just worked
    // out.
    setCounts(system, im);
    AppBadge::instance().setCount(_totalUnreadCount);
}

// Clears the counts and their derived values only; the app badge is written by setUnread, which is
// not called here.
void HomeMessages::resetUnread()
{
    setCounts(0, 0);
}

void HomeMessages::setCounts(int system, int im)
{
    updateProperty(this, _systemUnreadCount, system, &HomeMessages::systemUnreadCountChanged);
    updateProperty(this, _imUnreadCount, im, &HomeMessages::imUnreadCountChanged);
    // The old text is read before the total changes and compared afterwards, so its signal is sent
    // only when the visible text differs, not on every new total.
    const QString badge = unreadBadgeText();
    if (updateProperty(this, _totalUnreadCount, system + im, &HomeMessages::totalUnreadCountChanged)
        && unreadBadgeText() != badge)
        Q_EMIT unreadBadgeTextChanged();
    // Comes last because it reads the new total: 3 notices and 2 chats give 5, so the flag is
    // true.
    updateProperty(this, _hasUnread, _totalUnreadCount > 0, &HomeMessages::hasUnreadChanged);
}

QCoro::Task<> HomeMessages::loadOfficialInfo()
{
    QPointer<HomeMessages> self(this);
    const auto info = co_await HomeRepository::getOfficialInfo();
    if (!self)
        co_return;
    // Without an answer the earlier lists and the loaded flag stay as they are.
    if (!info)
        co_return;
    _officialInfo = *info;
    _officialInfoLoaded = true;
}

// Decides whether a chat message may reach the strip. Custom messages never do, and the desk
// accounts pass by their marker. The rest are matched against the official lists, which means a
// message is refused while the lists are not loaded.
bool HomeMessages::isOfficialMessage(const ChatMessage& message)
{
    if (message.elemType == ChatElemType::custom)
        return false;
    // The desk accounts (standard and VIP) count before the lists arrive: chat ids of app users
    // are their numeric user ids, so only the service's own accounts carry the marker.
    if (message.sender.trimmed().contains(QLatin1String("@customer_service_account")))
        return true;
    AppErrorZone::run(loadOfficialInfo());
    if (!_officialInfoLoaded) {
        AppErrorZone::run(loadOfficialInfo());
        return false;
    }
    // A message in a group is judged by the group and not by its sender, so this test has to come
    // before the sender's.
    if (!message.groupID.isEmpty())
        return _officialInfo.isOfficialGroup(message.groupID);
    if (!message.sender.isEmpty())
        return _officialInfo.isOfficialAccount(message.sender);
    return false;
}

void HomeMessages::onReceiveImMessage(const ChatMessage& message)
{
    if (!isOfficialMessage(message))
        return;
    // A direct message already holds what its card needs. A group message takes the longer way,
    // which checks the mention and fetches the group's name and picture.
    if (message.groupID.isEmpty()) {
        saveAndUpdateImMessage(IMMessageWrapper{message, std::nullopt, std::nullopt});
        return;
    }
    AppErrorZone::run(receiveGroupMessage(message));
}

// Takes the message by value because the caller's reference may be gone once the coroutine has
// suspended.
QCoro::Task<> HomeMessages::receiveGroupMessage(ChatMessage message)
{
    QPointer<HomeMessages> self(this);
    UserService* user = Get::tryFind<UserService>();
    const QString me = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    // Without a signed-in user there is no id to look for, so the message is dropped; so is one
    // that does not list the user among those mentioned.
    if (me.isEmpty() || !message.atUserList.contains(me))
        co_return;
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> asking = ChatSdk::instance().getGroupsInfo(QStringList{message.groupID});
    const ChatValue<QList<ChatGroupInfo>> info = co_await asking;
    if (!self || !info.ok() || info.data.isEmpty())
        co_return;
    const ChatGroupInfo& group = info.data.first();
    saveAndUpdateImMessage(IMMessageWrapper{message, group.groupName, group.faceUrl});
}

bool HomeMessages::canUpdateMessage() const
{
    // True before the first display, then again once a full interval has passed since the last
    // one.
    return !_lastMessageDisplayTime || Clock::instance().nowMs() - *_lastMessageDisplayTime >= messageDisplayIntervalMs;
}

void HomeMessages::saveAndUpdateImMessage(IMMessageWrapper wrapper)
{
    _latestImMessage = wrapper;
    // Only one message waits at a time, and a newer one replaces it. If A is shown and B and then
    // C arrive within the interval, C is shown when it ends and B never is.
    if (canUpdateMessage() && !_messageDisplayLocked)
        updateMessageDisplay();
    else
        _pendingImMessage = std::move(wrapper);
}

void HomeMessages::updateMessageDisplay()
{
    if (_messageDisplayLocked)
        return;
    // The lock holds from here until the timer fires, so messages that arrive in between are kept
    // as pending.
    _messageDisplayLocked = true;
    _messageDisplayTimer.cancel();
    _lastMessageDisplayTime = Clock::instance().nowMs();
    _compareAndUpdateMessage();
    _messageDisplayTimer = Timer::singleShot(messageDisplayIntervalMs, [this] {
        // The lock must be released before the next call, which would otherwise return at once.
        // With nothing pending the cycle stops, and the next message starts it again.
        _messageDisplayLocked = false;
        if (_pendingImMessage)
            updateMessageDisplay();
    }, this);
}

void HomeMessages::_compareAndUpdateMessage()
{
    // A waiting message goes first; otherwise the latest one is used again. The waiting slot is
    // emptied so the timer does not show it twice.
    std::optional<IMMessageWrapper> chat = _pendingImMessage ? _pendingImMessage : _latestImMessage;
    _pendingImMessage.reset();
    // Starts from the current choice, which stands when there is neither a chat message nor a
    // letter.
    bool im = _displayedIsImMessage;
    if (chat && _latestSystemMessage) {
        // The letter wins a tie.
        const qint64 chatMs = chat->message.timestamp * 1000;
        // Both times are in milliseconds here: a chat stamp of 1700 seconds counts as 1700000. A
        // letter without a time reads as 0 and loses to any chat message with a positive one.
        const qint64 letterMs = _latestSystemMessage->createTime.value_or(0);
        im = letterMs < chatMs;
    } else if (chat) {
        im = true;
    } else if (_latestSystemMessage) {
        im = false;
    }
    _displayedImMessage = chat;
    // The message and the flag are set before refreshCard, which picks the card's source by them.
    setDisplayedIsIm(im);
    refreshCard();
}

void HomeMessages::closeLatestMessage()
{
    // Ignores a close while the strip is hidden or already closing, so a second tap does not
    // restart the timer.
    if (!_showLatestMessage || _latestMessageClosing)
        return;
    // Closing is announced first and the strip is hidden only after latestMessageCloseMs, which
    // leaves time for the animation.
    setClosing(true);
    // A closed letter is remembered by its id.
    if (!_displayedIsImMessage && _latestSystemMessage && _latestSystemMessage->id)
        if (Preferences* prefs = Preferences::instance())
            prefs->setString(latest_message::kClosedLetterKey, QString::number(*_latestSystemMessage->id));
    // The strip slides up and fades, then takes no space until the next start or sign-out.
    _closeTimer = Timer::singleShot(latestMessageCloseMs, [this] {
        setShowLatestMessage(false);
        setClosing(false);
    }, this);
}

void HomeMessages::openLatestMessage() const
{
    if (_card.kind == QLatin1String("im")) {
        Navigation::open(QStringLiteral("/home/message/messageChatPage"), QVariant(),
                         RouteParameters{{QStringLiteral("userID"), _card.userID}, {QStringLiteral("groupID"), _card.groupID}});
    } else if (_card.kind == QLatin1String("letter")) {
        // Marks the source before opening, since the mark applies to the next route.
        AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("home_latest_message_card"),
                                                              QStringLiteral("inbox_message_view"));
        Navigation::open(QStringLiteral("/home/message/systemMessageList"), QVariant(),
                         RouteParameters{{QStringLiteral("type"), _card.type}, {QStringLiteral("title"), _card.title}});
    }
}

void HomeMessages::clearOnLogout()
{
    // A close still running would hide the strip again after it has been made visible for the next
    // user.
    _closeTimer.cancel();
    setShowLatestMessage(true);
    setClosing(false);
    _latestImMessage.reset();
    _latestSystemMessage.reset();
    _displayedImMessage.reset();
    setDisplayedIsIm(false);
    _pendingImMessage.reset();
    _lastMessageDisplayTime.reset();
    _messageDisplayTimer.cancel();
    // The cancelled timer would have released the lock, so it is released by hand; otherwise later
    // messages would only wait.
    _messageDisplayLocked = false;
    // The remembered letter belongs to the user who is leaving, so it is forgotten.
    if (Preferences* prefs = Preferences::instance())
        prefs->remove(latest_message::kClosedLetterKey);
    refreshCard();
}

void HomeMessages::cancelTimers()
{
    // Stops both callbacks without running them; the display lock is left as it is, and
    // clearOnLogout is what resets it.
    _messageDisplayTimer.cancel();
    _closeTimer.cancel();
}

void HomeMessages::setShowLatestMessage(bool show)
{
    updateProperty(this, _showLatestMessage, show, &HomeMessages::showLatestMessageChanged);
}

void HomeMessages::setClosing(bool closing)
{
    updateProperty(this, _latestMessageClosing, closing, &HomeMessages::latestMessageClosingChanged);
}

void HomeMessages::setDisplayedIsIm(bool im)
{
    updateProperty(this, _displayedIsImMessage, im, &HomeMessages::displayedIsImMessageChanged);
}

void HomeMessages::refreshCard()
{
    LatestMessageCard card;
    // The flag and its matching message must both be there. If not, the default card replaces the
    // old one, so cleared content does not stay on the strip.
    if (_displayedIsImMessage && _displayedImMessage)
        card = latest_message::chatCard(*_displayedImMessage);
    else if (!_displayedIsImMessage && _latestSystemMessage)
        card = latest_message::letterCard(*_latestSystemMessage, _messageTypeNames);
    updateProperty(this, _card, std::move(card), &HomeMessages::displayedLatestMessageChanged);
}
