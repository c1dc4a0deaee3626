/*
 * Keeps the strip with the latest message and the unread counts behind the badge. An incoming chat
 * message passes _isOfficialMessage, a group message must also mention the user, and
 * _saveAndUpdateIMMessage then shows it or lets it wait. _updateMessageDisplay chooses between
 * chat message and letter and locks the strip for an interval; displayedLatestMessage turns that
 * choice into the card that is shown and opened. System and chat counts arrive separately and meet
 * in setUnread, which derives the total.
 */
#include "features/home/controller/home_controller_support.h"
#include "features/home/controller/home_latest_message.h"
#include "platform/preferences/preferences.h"

// Closing has two phases: the strip stays shown with the closing flag set while it animates, and
// the timer then hides it. The first test makes a second tap during the animation do nothing.
void HomeController::closeLatestMessage()
{
    if (!_showLatestMessage || _latestMessageClosing)
        return;
    _latestMessageClosing = true;
    Q_EMIT latestMessageChanged();
    // A closed letter is remembered by its id.
    if (!_displayedIsImMessage && _latestSystemMessage && _latestSystemMessage->id)
        if (Preferences* prefs = Preferences::instance())
            prefs->setString(latest_message::kClosedLetterKey, QString::number(*_latestSystemMessage->id));
    // The strip slides up and fades, then takes no space until the next start or sign-out.
    _closeTimer = Timer::singleShot(latestMessageCloseMs, [this] {
        _showLatestMessage = false;
        _latestMessageClosing = false;
        Q_EMIT latestMessageChanged();
    }, this);
}

void HomeController::clearHomeLatestMessageOnLogout()
{
    // A close still under way would otherwise hide the strip again after this reset.
    _closeTimer.cancel();
    _showLatestMessage = true;
    _latestMessageClosing = false;
    _latestImMessage.reset();
    _latestSystemMessage.reset();
    _displayedImMessage.reset();
    _displayedIsImMessage = false;
    _pendingImMessage.reset();
    // With no last time, _canUpdateMessage answers true, so the next message need not wait out an
    // interval begun before the sign-out.
    _lastMessageDisplayTime.reset();
    // The timer's callback is what releases the lock, so cancelling it means the lock must be
    // cleared here too; otherwise later messages would stay pending.
    _messageDisplayTimer.cancel();
    _messageDisplayLocked = false;
    if (Preferences* prefs = Preferences::instance())
        prefs->remove(latest_message::kClosedLetterKey);
    Q_EMIT latestMessageChanged();
}

// ---- unread counts and the latest chat message ---------------------------------------------

void HomeController::followUnreadService()
{
    // The chat total comes from the message centre's unread service; the badge shows the sum.
    MessageUnreadService* service = MessageUnreadService::instance();
    // Just the chat half is taken from the service, the system half stays as it is. The login test
    // keeps a late signal from putting counts back after a sign-out.
    connect(service, &MessageUnreadService::countsChanged, this, [this, service] {
        if (isLogin())
            setUnread(_systemUnreadCount, service->imUnreadCount());
    });
    connect(service, &MessageUnreadService::imMessageReceived, this, [this](const QVariantMap& message) {
        onReceivevIMMessage(ChatMessage::fromJson(QJsonObject::fromVariantMap(message)));
    });
}

void HomeController::checkIMUnreadCount()
{
    QPointer<HomeController> self(this);
    run([](QPointer<HomeController> self) -> QCoro::Task<> {
        co_await MessageUnreadService::instance()->checkIMUnreadCount();
        if (self)
            self->updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
    }(self));
}

void HomeController::updateIMUnreadCount(int count)
{
    setUnread(_systemUnreadCount, std::max(0, count));
}

// The service is told first and setUnread comes last: should the service signal during its call,
// the slot above would still write the old system count, and this line then corrects it.
void HomeController::updateSystemUnreadCount(int count)
{
    count = std::max(0, count);
    MessageUnreadService::instance()->updateSystemUnreadCount(count);
    setUnread(count, _imUnreadCount);
}

// Tests run from cheap to costly: custom messages are refused, a desk account is accepted by its
// marker, and the rest are looked up in the official lists, by group for a group message and by
// sender otherwise.
bool HomeController::_isOfficialMessage(const ChatMessage& message)
{
    if (message.elemType == ChatElemType::custom)
        return false;
    // The desk accounts (standard and VIP) count before the lists arrive: chat ids of app users
    // are their numeric user ids, so only the service's own accounts carry the marker.
    if (message.sender.trimmed().contains(QLatin1String("@customer_service_account")))
        return true;
    // Started but not awaited. While the lists are not loaded the message counts as unofficial and
    // is dropped; it is not looked at again when they arrive.
    run(_loadOfficialInfo());
    if (!_officialInfoLoaded)
        return false;
    if (!message.groupID.isEmpty())
        return _officialInfo.isOfficialGroup(message.groupID);
    if (!message.sender.isEmpty())
        return _officialInfo.isOfficialAccount(message.sender);
    return false;
}

void HomeController::onReceivevIMMessage(const ChatMessage& message)
{
    if (!_isOfficialMessage(message))
        return;
    if (message.groupID.isEmpty()) {
        _saveAndUpdateIMMessage(IMMessageWrapper{message, std::nullopt, std::nullopt});
        return;
    }
    run(_receiveImMessage(message));
}

// Shows a group message just when it mentions the signed-in user. Mentions are compared as decimal
// text, so user 42 is looked for as "42".
QCoro::Task<> HomeController::_receiveImMessage(ChatMessage message)
{
    QPointer<HomeController> self(this);
    UserService* user = Get::tryFind<UserService>();
    const QString me = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    if (me.isEmpty() || !message.atUserList.contains(me))
        co_return;
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> asking = ChatSdk::instance().getGroupsInfo(QStringList{message.groupID});
    const ChatValue<QList<ChatGroupInfo>> info = co_await asking;
    // Without the group's record there is no name or picture for the card, so the message is
    // dropped.
    if (!self || !info.ok() || info.data.isEmpty())
        co_return;
    const ChatGroupInfo& group = info.data.first();
    _saveAndUpdateIMMessage(IMMessageWrapper{message, group.groupName, group.faceUrl});
}

// True before the first display and again once a full interval has passed. With an interval of
// 3000 ms, a strip changed at 10000 may change from 13000 on.
bool HomeController::_canUpdateMessage() const
{
    return !_lastMessageDisplayTime || Clock::instance().nowMs() - *_lastMessageDisplayTime >= messageDisplayIntervalMs;
}

// One message can wait at a time. If A is on show and B and then C arrive within the interval, C
// replaces B, and B never appears.
void HomeController::_saveAndUpdateIMMessage(IMMessageWrapper wrapper)
{
    _latestImMessage = wrapper;
    if (_canUpdateMessage() && !_messageDisplayLocked)
        _updateMessageDisplay();
    else
        _pendingImMessage = std::move(wrapper);
}

void HomeController::_updateMessageDisplay()
{
    if (_messageDisplayLocked)
        return;
    _messageDisplayLocked = true;
    _messageDisplayTimer.cancel();
    _lastMessageDisplayTime = Clock::instance().nowMs();
    std::optional<IMMessageWrapper> chat = _pendingImMessage ? _pendingImMessage : _latestImMessage;
    _pendingImMessage.reset();
    if (chat && _latestSystemMessage) {
        // The chat timestamp is multiplied by 1000 to match the letter's milliseconds: 1700
        // becomes 1700000, so a letter of 1700500 is newer and wins. On equal times the letter
        // wins too, and a letter without a time counts as 0.
        const qint64 chatMs = chat->message.timestamp * 1000;
        const qint64 letterMs = _latestSystemMessage->createTime.value_or(0);
        _displayedIsImMessage = letterMs < chatMs;
    } else if (chat) {
        _displayedIsImMessage = true;
    } else if (_latestSystemMessage) {
        _displayedIsImMessage = false;
    }
    _displayedImMessage = chat;
    Q_EMIT latestMessageChanged();
    // Releases the lock after the interval and shows the message that waited, which locks the
    // strip and starts the timer anew. With nothing pending the chain ends here.
    _messageDisplayTimer = Timer::singleShot(messageDisplayIntervalMs, [this] {
        _messageDisplayLocked = false;
        if (_pendingImMessage)
            _updateMessageDisplay();
    }, this);
}

QCoro::Task<> HomeController::_loadUnread()
{
    QPointer<HomeController> self(this);
    if (!isLogin())
        co_return;
    qint64 accountId = 0;
    if (UserService* user = Get::tryFind<UserService>())
        accountId = user->getAccountId();
    const auto categories = co_await HomeRepository::getMessageCategories(accountId);
    if (!self)
        co_return;
    // Login is tested again because the user may have signed out during the request, and the old
    // counts would reach the badge.
    if (!categories || !isLogin())
        co_return;
    // The categories give the counts and the names of the letter kinds; a letter never takes the
    // strip from here (it shows official chat messages).
    int system = 0;
    _messageTypeNames.clear();
    for (const HomeLetterCategory& c : *categories) {
        // Each category is capped before it is narrowed to int, so an unreadNum of 5000000000 adds
        // 100000 and does not overflow.
        system += int(std::min<qint64>(c.unreadNum, 100000));
        if (c.type && !c.name.isEmpty())
            _messageTypeNames.insert(*c.type, c.name);
    }
    // A letter's card takes its names from this map, so it has to be read again even if the
    // message is the same.
    Q_EMIT latestMessageChanged();
    // Set before the chat count is asked for, so the system count does not wait for that request.
    updateSystemUnreadCount(system);
    co_await MessageUnreadService::instance()->checkIMUnreadCount();
    if (self && isLogin())
        updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
}

// The total, the flag and the badge are derived here together: 3 system and 4 chat messages give
// 7. The signal comes last, so a slot reads values that agree.
void HomeController::setUnread(int system, int im)
{
    _systemUnreadCount = system;
    _imUnreadCount = im;
    _totalUnreadCount = system + im;
    _hasUnread = _totalUnreadCount > 0;
    AppBadge::instance().setCount(_totalUnreadCount);
    Q_EMIT unreadChanged();
}

QVariantMap HomeController::displayedLatestMessage() const
{
    if (_displayedIsImMessage && _displayedImMessage)
        return latest_message::chatCard(*_displayedImMessage);
    if (!_displayedIsImMessage && _latestSystemMessage)
        return latest_message::letterCard(*_latestSystemMessage, _messageTypeNames);
    return {};
}

// Works from the same card as the strip shows. With nothing to show the card is empty, has no
// "kind", and the tap does nothing.
void HomeController::openLatestMessage()
{
    const QVariantMap card = displayedLatestMessage();
    if (card.value(QStringLiteral("kind")) == QLatin1String("im")) {
        Navigation::open(QStringLiteral("/home/message/messageChatPage"), QVariant(),
                         RouteParameters{{QStringLiteral("userID"), card.value(QStringLiteral("userID")).toString()},
                                         {QStringLiteral("groupID"), card.value(QStringLiteral("groupID")).toString()}});
    } else if (card.value(QStringLiteral("kind")) == QLatin1String("letter")) {
        AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("home_latest_message_card"),
                                                              QStringLiteral("inbox_message_view"));
        Navigation::open(QStringLiteral("/home/message/systemMessageList"), QVariant(),
                         RouteParameters{{QStringLiteral("type"), card.value(QStringLiteral("type")).toString()},
                                         {QStringLiteral("title"), card.value(QStringLiteral("title")).toString()}});
    }
}
