/*
 * Signs the user in to the chat service, then sets up what depends on it: message and push
 * listeners, muted conversations, unread counts and the translation plug-in. init() prepares the
 * local notifications and runs _initIM; a failure there leads to reinitializeIM, which waits and
 * tries again, while an expired signature passes through logout first. The service may be deleted
 * while a coroutine is suspended, so coroutines that go on to use members hold a QPointer and test
 * it after the wait. Closing goes through _release, which raises _closed, and that flag also stops
 * pending retries.
 */
#include "features/message/service/im_init_service.h"

#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/models/user_info.h"
#include "common/service/analytics_service.h"
#include "common/service/push_notification_tap.h"
#include "common/service/user_service.h"
#include "common/utils/preference_util.h"
#include "common/utils/safe_convert.h"
#include "features/message/apis/message_repository.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/group_permission_service.h"
#include "features/message/plugins/my_text_translate_plugin.h"
#include "features/message/service/message_unread_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "features/message/message_chat_route.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <stdexcept>

using PushNotificationTap::parseObject;

namespace {

// Rethrows the stored exception to get at its type. The pointer must not be null, since rethrowing
// a null exception_ptr is undefined; the callers pass std::current_exception() from inside a catch
// block.
QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Turns an empty id into a JSON null, so the payload keeps the key and shows that there is no
// value.
QJsonValue orNull(const QString& s)
{
    return s.isEmpty() ? QJsonValue() : QJsonValue(s);
}

/// The notification language the back end knows for the stored app language.
QString notificationLanguage()
{
    // Both codes are lower-cased before the match: zh with TW gives "zh_tw" and then "tw", and pt
    // with BR stays "pt_br". Other pairs lose their country, so en with US gives "en" and zh with
    // HK gives "zh". A missing language counts as "en".
    const LanguageModel lang = PreferenceUtil::getCurrentLanguage();
    const QString code = lang.languageCode.value_or(QStringLiteral("en")).toLower();
    const QString country = lang.countryCode.value_or(QString()).toLower();
    const QString key = country.isEmpty() ? code : code + QLatin1Char('_') + country;
    if (key == QLatin1String("zh_cn"))
        return QStringLiteral("cn");
    if (key == QLatin1String("zh_tw"))
        return QStringLiteral("tw");
    if (key == QLatin1String("pt_pt") || key == QLatin1String("pt_br"))
        return key;
    return code;
}

} // namespace

// Gives null when the service was deleted during one of the waits. A refused chat sign-in does not
// make it fail: _initIM catches that and starts the retry, so the caller may get a service that is
// not signed in yet.
QCoro::Task<IMInitService*> IMInitService::init(qint64 userId)
{
    auto* service = new IMInitService(userId);
    QPointer<IMInitService> guard(service);
    try {
        co_await service->_initLocalNotifications();
    } catch (...) {
        delete service;
        throw;
    }
    if (!guard)
        co_return nullptr;
    co_await service->_initIM(userId);
    if (!guard)
        co_return nullptr;
    service->_addEventListeners();
    co_return service;
}

IMInitService::~IMInitService()
{
    // onClose() removes the listeners before it returns, and the task it leaves running uses
    // nothing of this object, so destruction can go on without waiting for it.
    if (!_closed)
        onClose();
}

// ---- sign-in -------------------------------------------------------------------------------------------

QCoro::Task<bool> IMInitService::_initUIKit(qint64 userId, QString userSig)
{
    logger.d(QStringLiteral("IM登录 sdkAppID: %1").arg(F::imSdkAppID()));
    if (_kitInitialized)
        co_return false; // initialised before and not reset since
    ChatSdk& chat = ChatSdk::instance();
    QPointer<IMInitService> self(this);
    ChatSdkListener kit;
    // A kick ends the sign-in with no new attempt, while an expired signature, below, asks
    // logout() to sign in again with a fresh one.
    kit.onKickedOffline = [self] {
        logger.d(QStringLiteral("IM被踢下线"));
        if (self)
            AppErrorZone::run(self->logout(false));
    };
    kit.onUserSigExpired = [self] {
        logger.d(QStringLiteral("IM userSig过期，尝试重新获取并初始化"));
        if (self)
            AppErrorZone::run(self->logout(true));
    };
    // The listener is in place before the login starts, so a kick or an expiry reported while the
    // login runs reaches the service too.
    chat.setSdkListener(std::move(kit));
    QCoro::Task<ChatResult> signing = chat.login(QString::number(userId), userSig);
    const ChatResult r = co_await signing;
    if (!self)
        co_return false;
    if (!r.ok()) {
        logger.d(QStringLiteral("IM登录失败: %1 %2").arg(r.code).arg(r.desc));
        co_return false;
    }
    // Raised after a successful login, so a refused one leaves the way open for the next attempt.
    _kitInitialized = true;
    // Each sign-in gets a fresh translation plug-in with an empty cache.
    auto* plugin = new MyTextTranslatePlugin(this);
    const QJsonObject config{{"SecretId", BuildSettings::chatTranslateSecretId()},
                             {"SecretKey", BuildSettings::chatTranslateSecretKey()},
                             {"AppID", BuildSettings::chatTranslateAppId()},
                             {"Region", "ap-singapore"},
                             {"Target", "en"}};
    // The plug-in takes its settings as JSON text, hence the round trip through a document. An
    // empty secret is logged below but does not stop the sign-in.
    plugin->init(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
    if (BuildSettings::chatTranslateSecretId().isEmpty())
        logger.d(QStringLiteral("translate config missing: texts are not translated"));
    // The plug-in of an earlier sign-in may be a child of this same service and would otherwise
    // live until the service is destroyed. Deleting a null pointer does nothing, which covers the
    // first sign-in.
    delete MyTextTranslatePlugin::current();
    MyTextTranslatePlugin::setCurrent(plugin);
    co_return true;
}

QCoro::Task<> IMInitService::_initIM(qint64 userId)
{
    QPointer<IMInitService> self(this);
    try {
        QCoro::Task<QString> fetching = MessageRepository::getUserSig();
        const QString sig = co_await fetching;
        if (!self)
            co_return;
        const bool signedIn = co_await _initUIKit(userId, sig);
        if (!self)
            co_return;
        // A refused sign-in is a failure: it goes the failure way, to one delayed retry.
        if (!signedIn)
            throw std::runtime_error("chat sign-in refused");
        logger.d(QStringLiteral("IM登录成功"));
        // The count goes back to zero as soon as the sign-in holds, so a failure in a later step
        // starts again from the shortest delay.
        _resetRetryCount();
        // Sent before the profile, the listeners and the muted list are ready, so a receiver
        // cannot count on those yet.
        Q_EMIT signInFinished(true);

        UserInfo info;
        if (UserService* user = Get::tryFind<UserService>())
            info = user->userInfo();
        QCoro::Task<ChatResult> profile = ChatSdk::instance().setSelfInfo(info.nickName().value_or(QString()),
                                                                          info.headImg().value_or(QString()), 0);
        // The result is not looked at: a profile the chat service refuses does not undo the
        // sign-in.
        co_await profile;
        if (!self)
            co_return;
        _addMessageListener();
        // Has its own try block, because an exception reaching the outer one would report the
        // sign-in as failed and start a retry over group permissions alone.
        try {
            QCoro::Task<GroupPermissionService*> permissions = GroupPermissionService::instance()->init();
            co_await permissions;
        } catch (...) {
            logger.d(QStringLiteral("群组权限服务初始化失败: ") + describe(std::current_exception()));
        }
        if (!self)
            co_return;
        // Push registration is started without waiting for it and gets its own copy of the user
        // info. The muted list is awaited, so the unread status below is refreshed after that
        // reading has ended.
        AppErrorZone::run(_initPush(info));
        co_await loadConversationsReceiveOption();
        if (!self)
            co_return;
        AppErrorZone::run(_updateUnreadMessageStatus());
    } catch (...) {
        logger.d(QStringLiteral("IM初始化出现异常: ") + describe(std::current_exception()));
        if (self) {
            Q_EMIT signInFinished(false);
            AppErrorZone::run(reinitializeIM());
        }
    }
}

void IMInitService::_resetRetryCount()
{
    _retryCount = 0;
    _baseRetryDelay = 2000;
}

QCoro::Task<> IMInitService::reinitializeIM()
{
    // Several triggers, such as an expired signature and a failed operation, can arrive during one
    // delay; the flag folds them into a single attempt.
    if (_retrying) {
        logger.d(QStringLiteral("IM重试进行中，忽略本次触发"));
        co_return;
    }
    if (_retryCount >= 8) {
        logger.d(QStringLiteral("IM初始化重试次数已达上限(8次)，停止重试"));
        co_return;
    }
    _retrying = true;
    const int n = _retryCount++;
    QPointer<IMInitService> self(this);
    try {
        // The delay doubles with each attempt since the last reset: n is the count before it was
        // raised, so n = 0 waits 2000, n = 3 waits 16000 and n = 7, the last one allowed, waits
        // 256000.
        co_await Clock::instance().delay(_baseRetryDelay << n);
        if (!self)
            co_return;
        UserService* user = Get::tryFind<UserService>();
        // The user is read after the delay, since a sign-out or a change of user may have happened
        // meanwhile. Zero stands for nobody signed in.
        const qint64 userId = user && user->isLogin() ? user->getUserId() : 0;
        if (userId == 0 || _closed) {
            // This exit skips the line at the end that lowers the flag; left raised, it would
            // block later retries.
            _retrying = false;
            co_return;
        }
        // This signature serves as a check that the back end hands one out; _initIM fetches its
        // own and does not get this one.
        QCoro::Task<QString> fetching = MessageRepository::getUserSig();
        const QString sig = co_await fetching;
        if (!self)
            co_return;
        if (!sig.isEmpty()) {
            co_await _initIM(userId);
            if (!self)
                co_return;
            _resetRetryCount();
        } else {
            logger.d(QStringLiteral("获取新的userSig失败"));
        }
    } catch (const ClockGone&) {
        // Leaves without touching any member, not even _retrying.
        co_return;
    } catch (...) {
        logger.d(QStringLiteral("重新初始化IM失败: ") + describe(std::current_exception()));
    }
    if (self)
        _retrying = false;
}

QCoro::Task<> IMInitService::logout(bool shouldReinit)
{
    QPointer<IMInitService> self(this);
    QCoro::Task<ChatResult> out = ChatSdk::instance().logout();
    const ChatResult r = co_await out;
    if (!self)
        co_return;
    // After a refused logout the flag and the listeners stay as they were.
    if (r.ok()) {
        // The kit's reset drops the app's callbacks: the next sign-in registers them afresh.
        _kitInitialized = false;
        ChatSdk::instance().setSdkListener({});
        // std::exchange empties the member while handing its id to the call, so the same listener
        // cannot be removed a second time.
        if (_messageListener)
            ChatSdk::instance().removeMessageListener(*std::exchange(_messageListener, std::nullopt));
    }
    // Runs whether or not the logout succeeded. The retry is started and not awaited, so logout()
    // ends without sitting through the delay; a closed service does not sign in again.
    if (shouldReinit && !_closed)
        AppErrorZone::run(reinitializeIM());
}

void IMInitService::onKitOperationFailed(const QString& operation, int code, const QString& description)
{
    logger.d(QStringLiteral("IM初始化失败：%1 | 错误码：%2 | 描述：%3").arg(operation).arg(code).arg(description));
    // Failures before the sign-in holds are just logged, because _initIM has its own way to a
    // retry.
    if (_kitInitialized && !_closed)
        AppErrorZone::run(logout(true));
}

void IMInitService::_removeListeners()
{
    ChatSdk& chat = ChatSdk::instance();
    // The message callback, the push callback and the bus handler hold a bare "this", so they must
    // be gone before the object is.
    if (_messageListener)
        chat.removeMessageListener(*std::exchange(_messageListener, std::nullopt));
    if (_pushListener)
        ChatPush::instance().removePushListener(*std::exchange(_pushListener, std::nullopt));
    _bus.cancel();
}

// The listeners go at once; the push registration and the chat sign-in end in the returned task,
// which uses nothing of the service (it may be gone by then).
QCoro::Task<> IMInitService::_release()
{
    // Raised first, so that a second close returns at once and a retry waking from its delay gives
    // up.
    _closed = true;
    _removeListeners();
    ChatSdk::instance().setSdkListener({});
    GroupPermissionService::instance()->onClose();
    // Captures nothing on purpose: the lambda is a temporary that is gone once this method
    // returns, and a capture would dangle when the coroutine resumes.
    return []() -> QCoro::Task<> {
        // Push is unregistered before the chat logout begins. Neither result is checked, so a
        // failed unregistration does not keep the user signed in.
        QCoro::Task<ChatPushResult> unregistering = ChatPush::instance().unRegisterPush();
        co_await unregistering;
        QCoro::Task<ChatResult> out = ChatSdk::instance().logout();
        co_await out;
    }();
}

void IMInitService::onClose()
{
    if (!_closed)
        AppErrorZone::run(_release());
}

QCoro::Task<> IMInitService::close()
{
    // Returns at once after an earlier onClose() as well, even if the task started there is still
    // running.
    if (_closed)
        co_return;
    QPointer<IMInitService> self(this);
    // Unlike onClose(), this waits for the unregistration and the logout to end.
    co_await _release();
    if (self)
        _kitInitialized = false;
}

// ---- listeners -----------------------------------------------------------------------------------------

void IMInitService::_addMessageListener()
{
    ChatSdk& chat = ChatSdk::instance();
    // A retry runs _initIM again on the same service; without this removal the old listener would
    // stay beside the new one and a message would be handled twice.
    if (_messageListener)
        chat.removeMessageListener(*_messageListener);
    ChatMessageListener l;
    l.onRecvNewMessage = [this](const ChatMessage& message) {
        AppErrorZone::run(_updateUnreadMessageStatus());
        MessageUnreadService::instance()->reportNewMessage(message.toJson().toVariantMap());
        VipCustomerServiceEntryController::find()->handleNewMessage(message);
    };
    _messageListener = chat.addMessageListener(std::move(l));
}

QCoro::Task<> IMInitService::_updateUnreadMessageStatus()
{
    co_await MessageUnreadService::instance()->loadUnread();
}

QCoro::Task<> IMInitService::loadConversationsReceiveOption()
{
    QPointer<IMInitService> self(this);
    // The whole list, page by page; a failed page leaves the set as it was.
    QStringList muted;
    QString seq = QStringLiteral("0");
    // The bound keeps the loop finite if the service goes on handing out new cursors: at most 100
    // pages of 100, so 10,000 conversations.
    for (int page = 0; page < 100; ++page) {
        QCoro::Task<ChatValue<ChatConversationPage>> reading = ChatSdk::instance().getConversationList(seq, 100);
        const ChatValue<ChatConversationPage> r = co_await reading;
        if (!self)
            co_return;
        if (!r.ok()) {
            logger.d(QStringLiteral("获取会话列表失败: %1 %2").arg(r.code).arg(r.desc));
            co_return;
        }
        for (const ChatConversation& c : r.data.list)
            if (c.recvOpt != ChatReceiveOpt::receive && !c.conversationID.isEmpty() && !muted.contains(c.conversationID))
                muted.append(c.conversationID);
        // An unchanged cursor ends the loop too, since it would read the same page again.
        if (r.data.isFinished || r.data.nextSeq.isEmpty() || r.data.nextSeq == seq)
            break;
        seq = r.data.nextSeq;
    }
    // Assigned in one step after the loop, so _onPushReceived does not see a half-read list.
    _muted = muted;
}

void IMInitService::updateConversationReceiveOption(const QString& conversationID, int receiveOpt)
{
    if (receiveOpt == ChatReceiveOpt::receiveNotNotify) {
        // Keeps an id in the list once; the removal in the other branch does nothing for an id
        // that is not there.
        if (!_muted.contains(conversationID))
            _muted.append(conversationID);
    } else {
        _muted.removeAll(conversationID);
    }
}

void IMInitService::_addEventListeners()
{
    // Ends an earlier subscription first, so calling this again leaves one handler.
    _bus.cancel();
    _bus = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        // Handled before the checks below because this type needs no data. Without a signed-in
        // chat there may be no plug-in, and then there is no cache to clear.
        if (e.msg_type == 228) {
            if (MyTextTranslatePlugin* plugin = MyTextTranslatePlugin::current())
                plugin->callMethodSync(QStringLiteral("clearTranslateCache"));
            return;
        }
        if (e.msg_type != 223 || !e.data.isValid() || e.data.isNull())
            return;
        // Other types are refused rather than converted: a failed conversion would give an empty
        // map, and the update would then run with an empty conversation id.
        if (e.data.typeId() != QMetaType::QVariantMap) {
            logger.d(QStringLiteral("处理免打扰事件出错: data is not a map"));
            return;
        }
        const QVariantMap d = e.data.toMap();
        updateConversationReceiveOption(d.value(QStringLiteral("conversationID")).toString(),
                                        d.value(QStringLiteral("receiveOpt")).toInt());
        AppErrorZone::run(MessageUnreadService::instance()->checkIMUnreadCount());
    });
    InjectionPoints::report(QStringLiteral("IMInitService::onMessageEvent"), true);
}

// ---- push and local notifications ---------------------------------------------------------------------

QCoro::Task<> IMInitService::_initLocalNotifications()
{
    QPointer<IMInitService> self(this);
    // The callback is handed to a shared object that can outlive this service, so it goes through
    // the QPointer.
    QCoro::Task<bool> starting = LocalNotifications::instance().initialize([self](const std::optional<QString>& payload) {
        if (self)
            self->_onLocalNotificationTapped(payload);
    });
    const bool ok = co_await starting;
    if (!ok) {
        logger.d(QStringLiteral("IMInitService init local notifications error: the facility refused"));
        // Passed on through init() to its caller, unlike a refused chat sign-in, which is retried.
        throw std::runtime_error("local notifications unavailable");
    }
    logger.d(QStringLiteral("IMInitService init local notifications done"));
}

void IMInitService::_onLocalNotificationTapped(const std::optional<QString>& payload)
{
    if (!payload)
        return;
    const std::optional<QJsonObject> o = parseObject(*payload);
    if (!o) {
        logger.d(QStringLiteral("解析通知payload失败: not a JSON object"));
        return;
    }
    // "ext" may be an object or a text and is brought to text either way. A link payload from
    // _onPushReceived holds an object, which becomes compact JSON; a chat payload has no "ext", so
    // the text is empty and the user and group ids carry the target.
    const QJsonValue ext = o->value(QLatin1String("ext"));
    const QString extText = ext.isObject() ? QString::fromUtf8(QJsonDocument(ext.toObject()).toJson(QJsonDocument::Compact))
                                           : ext.isString() ? ext.toString() : QString();
    AppErrorZone::run(_onNotificationClicked(extText, ::toString(o->value(QLatin1String("userID"))),
                                             ::toString(o->value(QLatin1String("groupID")))));
}

QCoro::Task<> IMInitService::_initPush(UserInfo userInfo)
{
    QPointer<IMInitService> self(this);
    try {
        ChatPush& push = ChatPush::instance();
        // Set before registerPush is called; the id given to init() stands in when the user info
        // has none.
        push.setRegistrationID(QString::number(userInfo.userId().value_or(_userId)));
        const QString appKey = F::imAppKey();
        // The key is a setting of the build, empty in the repository: no key, no registration.
        if (appKey.isEmpty()) {
            logger.d(QStringLiteral("推送注册跳过: chat push app key not configured"));
            co_return;
        }
        const int certificate = co_await F::imApnsCertificateID();
        if (!self)
            co_return;
        // A tap on a system push brings its target inside "ext", so the user and group ids are
        // passed empty. This callback is not among those _removeListeners takes away, hence the
        // QPointer.
        QCoro::Task<ChatPushResult> registering = push.registerPush(certificate, appKey, F::imSdkAppID(), [self](const QString& ext) {
            if (self)
                AppErrorZone::run(self->_onNotificationClicked(ext, QString(), QString()));
        });
        const ChatPushResult registered = co_await registering;
        if (!self)
            co_return;
        QCoro::Task<ChatPushResult> foreground = push.disablePostNotificationInForeground(true);
        const ChatPushResult r = co_await foreground;
        logger.d(QStringLiteral("push registration: %1 %2 / %3").arg(registered.code).arg(registered.msg).arg(r.code));
        if (!self)
            co_return;
        // Caught here so that a failure over the language does not skip the push listener below.
        try {
            QCoro::Task<std::optional<QJsonObject>> language = MessageRepository::setNotificationLanguage(notificationLanguage());
            co_await language;
        } catch (...) {
            // Pushes keep their previous language until the next registration.
            logger.w(QStringLiteral("push registration: the notification language was not set"));
        }
        if (!self)
            co_return;
        // Push is registered again after a repeated sign-in; the old listener goes first, so a
        // push is not handled twice.
        if (_pushListener)
            push.removePushListener(*_pushListener);
        ChatPushListener l;
        l.onRecvPushMessage = [this](const ChatPushMessage& m) { _onPushReceived(m); };
        l.onRevokePushMessage = [](const QString& id) { logger.d(QStringLiteral("撤回消息: ") + id); };
        // Just logged, because the callback given to registerPush acts on the tap; acting here too
        // could open the target twice.
        l.onNotificationClicked = [](const QString& ext) { logger.d(QStringLiteral("离线推送通知点击: ") + ext); };
        _pushListener = push.addPushListener(std::move(l));
    } catch (...) {
        // Ends here and does not reach _initIM, so failed push registration leaves the chat signed
        // in.
        logger.d(QStringLiteral("推送注册失败: ") + describe(std::current_exception()));
    }
}

void IMInitService::_onPushReceived(const ChatPushMessage& message)
{
    if (AppLifecycle::instance().state() != AppLifecycle::State::resumed)
        return; // the system shows it
    QString body = message.desc.value_or(QString()).trimmed();
    const QString ext = message.ext.value_or(QString());
    const QString title = message.title.value_or(QString());
    const std::optional<QJsonObject> object = parseObject(ext);
    // A push with unreadable data is still shown; its payload then has null ids. An empty "ext" is
    // normal and not logged.
    if (!ext.isEmpty() && !object)
        logger.d(QStringLiteral("解析ext提取clickUrl失败: not a JSON object"));
    if (object) {
        const QJsonValue link = object->value(QLatin1String("clickUrl"));
        // A push with a link is settled here, before the checks for the open chat and the muted
        // list, so those do not hold it back.
        if (link.isString() && !link.toString().isEmpty()) {
            // The link is also put inside "ext" because that is the part
            // _onLocalNotificationTapped passes on.
            const QJsonObject payload{{"clickUrl", link.toString()},
                                      {"ext", QJsonObject{{"clickUrl", link.toString()}, {"isLocal", true}}},
                                      {"isLocal", true}};
            _showLocalNotification(body, payload, title);
            AnalyticsService::instance().logEvent(QStringLiteral("push_delivered"), {{QStringLiteral("push_id"), message.msgID}});
            return;
        }
    }
    QString conversation, userID, groupID;
    if (object) {
        conversation = ::toString(object->value(QLatin1String("conversationID")));
        const QJsonValue entity = object->value(QLatin1String("entity"));
        if (entity.isObject()) {
            const QString sender = ::toString(entity.toObject().value(QLatin1String("sender"))).trimmed();
            const QString nickname = ::toString(entity.toObject().value(QLatin1String("nickname"))).trimmed();
            if (body.isEmpty() && !nickname.isEmpty())
                body = nickname;
            // The sender is a fallback for a missing conversation: sender "42" gives "c2c_42",
            // from which the user id "42" is cut below.
            if (conversation.isEmpty() && !sender.isEmpty())
                conversation = QStringLiteral("c2c_") + sender;
        }
        // The numbers are the prefix lengths, 4 for "c2c_" and 6 for "group_": "group_team1" gives
        // the group id "team1".
        if (conversation.startsWith(QLatin1String("c2c_")))
            userID = conversation.mid(4);
        else if (conversation.startsWith(QLatin1String("group_")))
            groupID = conversation.mid(6);
        // An id given by name replaces the one cut from the conversation. The test is for the
        // presence of the key, not for a value in it.
        if (object->contains(QLatin1String("userID")))
            userID = ::toString(object->value(QLatin1String("userID")));
        if (object->contains(QLatin1String("groupID")))
            groupID = ::toString(object->value(QLatin1String("groupID")));
    }
    // The chat the user is reading gets no notification.
    const Router& router = Router::instance();
    // Compared by its start, so a route with text after the name, such as a query, still matches.
    if (router.currentRoute().startsWith(kMessageChatRoute)) {
        const RouteParameters p = router.parameters();
        const QString openUser = p.value(QStringLiteral("userID"));
        const QString openGroup = p.value(QStringLiteral("groupID"));
        const QString open = !openUser.isEmpty() ? QStringLiteral("c2c_") + openUser
                             : !openGroup.isEmpty() ? QStringLiteral("group_") + openGroup
                                                    : QString();
        // Without the test for empty, a chat page opened with no ids would equal a push with no
        // conversation and swallow it.
        if (!open.isEmpty() && open == conversation) {
            logger.d(QStringLiteral("用户当前正在查看该会话，不显示推送通知"));
            return;
        }
    }
    if (!conversation.isEmpty() && _muted.contains(conversation))
        return;
    const QJsonObject payload{{"messageId", message.msgID},
                              {"conversationID", orNull(conversation)},
                              {"userID", orNull(userID)},
                              {"groupID", orNull(groupID)},
                              {"isLocal", true}};
    _showLocalNotification(body, payload, title);
    // Logged after the notification is handed over; pushes dropped above for an open or muted chat
    // are not counted.
    AnalyticsService::instance().logEvent(QStringLiteral("push_delivered"), {{QStringLiteral("push_id"), message.msgID}});
}

void IMInitService::_showLocalNotification(const QString& body, const QJsonObject& payload, const QString& title)
{
    LocalNotification n;
    // The mask keeps the low 30 bits, so the id lies between 0 and 1073741823 and stays positive
    // in a 32-bit int.
    n.id = int(qHash(Clock::instance().nowMs()) & 0x3FFFFFFF);
    n.title = title;
    n.body = body;
    // The same JSON text comes back to _onLocalNotificationTapped, so the keys written by the
    // callers must match those read there.
    n.payload = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    LocalNotifications::instance().show(n);
}

QCoro::Task<bool> IMInitService::_checkImSdkInitialized()
{
    // Not a coroutine: it hands on the task it gets, as do the three methods below, so nothing of
    // this service is used once the call has returned.
    return PushNotificationTap::checkChatSignedIn();
}

QCoro::Task<> IMInitService::_onNotificationClicked(QString ext, QString userID, QString groupID)
{
    // The start screen goes first; then a link opens at once and a chat waits until the chat
    // service is signed in (the same path as a tap the host hands over).
    return PushNotificationTap::onNotificationClicked(std::move(ext), std::move(userID), std::move(groupID));
}

QCoro::Task<> IMInitService::_waitForRouteChange()
{
    return PushNotificationTap::waitForStartScreen();
}

QCoro::Task<> IMInitService::_continueNotificationProcessing(QString ext, QString userID, QString groupID)
{
    // The texts are moved on because they are not used here again.
    return PushNotificationTap::continueNotificationProcessing(std::move(ext), std::move(userID), std::move(groupID));
}
