#pragma once
// Our client of the chat service: one WebSocket per signed-in session, request frames
// {"id", "op", "args"} answered by {"id", "code", "desc", "data"}, and event frames {"event", "data"}
// that reach the listeners (new messages, conversation changes, group notices, pushes). It is also
// the chat push layer: a registered session receives "push" events, which go to the push listeners.
//
// The service's address comes from the resolver given at construction (the back end names it).
//
// A signed-in session whose link drops signs in again by itself (2 s after the drop, the wait
// doubling to a minute while it fails); a signature the service refuses then is reported as
// expired, so the app fetches a new one.
#include "platform/core/clock.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/push/chat_push.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <coroutine>
#include <memory>

class QWebSocket;

class SocketChatSdk : public QObject, public ChatSdk, public ChatPush
{
    Q_OBJECT

public:
    using EndpointResolver = std::function<QCoro::Task<QUrl>()>;
    explicit SocketChatSdk(EndpointResolver resolver, QObject* parent = nullptr);
    ~SocketChatSdk() override;

    RAVU_CHAT_SDK_CALL_OVERRIDES
    QString loginUser() const override { return _status == ChatLoginStatus::loggedIn ? _user : QString(); }
    void setUiLocale(const QString& locale) override { _locale = locale; }

    // ChatPush
    void setRegistrationID(const QString& id) override { _registrationID = id; }
    QCoro::Task<ChatPushResult> registerPush(qint64 certificateId, QString appKey, qint64 appId,
                                             std::function<void(const QString& ext)> onClick) override;
    QCoro::Task<ChatPushResult> disablePostNotificationInForeground(bool disable) override;
    QCoro::Task<ChatPushResult> unRegisterPush() override;
    bool isRegistered() const override { return _pushRegistered; }
    /// A tap on a push the system showed (the host forwards it).
    void notificationClicked(const QString& ext);

    struct Answer
    {
        int code = 0;
        QString desc;
        QJsonValue data;
    };

private:
    struct Pending
    {
        std::coroutine_handle<> handle;
        Answer answer;
        bool done = false;
    };
    struct Awaiter
    {
        std::shared_ptr<Pending> p;
        bool await_ready() const noexcept { return p->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept { p->handle = h; }
        Answer await_resume() const { return p->answer; }
    };

    QCoro::Task<Answer> call(QString op, QJsonObject args);
    /// A call whose answer is only its code and description.
    QCoro::Task<ChatResult> callForResult(QString op, QJsonObject args);
    /// A call whose answer is a list of records (T::fromJson); entries that are not objects are skipped.
    template <class T>
    QCoro::Task<ChatValue<QList<T>>> callForList(QString op, QJsonObject args);
    /// A call whose answer is one page: the records under listKey, nextSeq and isFinished (true when absent).
    template <class Page, class T>
    QCoro::Task<ChatValue<Page>> callForPage(QString op, QJsonObject args, QLatin1String listKey, QList<T> Page::*list);
    void complete(const std::shared_ptr<Pending>& p, Answer answer);
    void failAll(int code, const QString& desc);
    void onText(const QString& text);
    void onEvent(const QString& event, const QJsonValue& data);
    void closeSocket();
    /// Opens the socket and signs userID in; the status ends logged in or out.
    QCoro::Task<ChatResult> signIn(QString userID, QString userSig);
    void scheduleRejoin();
    QCoro::Task<> rejoin();

    EndpointResolver _resolver;
    /// False once the client is being destroyed: resumed waiters must not touch it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    QPointer<QWebSocket> _ws;
    std::shared_ptr<Pending> _connecting;
    QHash<int, std::shared_ptr<Pending>> _pending;
    int _nextId = 1;
    int _timeoutMs = 10000;
    int _status = ChatLoginStatus::loggedOut;
    QString _user;
    /// The signature of the session, kept to sign in again after a drop; never logged.
    QString _userSig;
    /// Grows with every sign-in and sign-out the app asks for: a rejoin of an older session stops.
    quint64 _episode = 0;
    /// The service's answer to a signature it does not take.
    static constexpr int kSignatureRefused = 70001;
    static constexpr int kFirstRejoinMs = 2000;
    static constexpr int kLastRejoinMs = 60000;
    int _rejoinDelayMs = kFirstRejoinMs;
    Timer _rejoinTimer;
    qint64 _pushCertificateId = 0;
    qint64 _pushAppId = 0;
    QString _locale;
    QString _registrationID;
    bool _pushRegistered = false;
    std::function<void(const QString&)> _onPushClick;
};
