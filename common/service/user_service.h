#pragma once
// Who is signed in: the authorisation token and the profile, the signed-in state as a value and as
// a stream, the ids the requests and sockets carry, and whether passkey verification is offered.
//
// It does not talk to the sign-in back end: the sign-in feature stores the token and profile and
// hands them here; this service restores them at start and clears them at sign-out. Created once
// by the start-up sequence (UserService::init) and registered permanently in the service locator.
#include "common/models/authorize_token.h"
#include "common/models/user_info.h"
#include "platform/get/subject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <optional>

/// A profile change (nickname, avatar); carries no data.
struct UserEvent
{
    bool operator==(const UserEvent&) const = default;
};

class UserService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY isLoggedInChanged)
    Q_PROPERTY(bool isPasskeyEnable READ isPasskeyEnable WRITE setIsPasskeyEnable NOTIFY isPasskeyEnableChanged)

public:
    explicit UserService(QObject* parent = nullptr);

    /// A ready service with the stored sign-in restored (the factory of the permanent registration).
    static QCoro::Task<UserService*> init();

    const AuthorizeToken& authToken() const { return _authToken; }
    /// Sets the token, then the signed-in value and the sign-in stream.
    void setAuthToken(const AuthorizeToken& token);

    const UserInfo& userInfo() const { return _userInfo; }
    void setUserInfo(const UserInfo& info);

    /// Equals isLogin() after the last token change.
    bool isLoggedIn() const { return _isLoggedIn; }
    /// Both the access and the refresh token are present and not empty.
    bool isLogin() const;

    /// The token's user id, else the profile's, else 0. Also remembered as lastUserId().
    qint64 getUserId();
    /// The token's account id, else the profile's, else getUserId().
    qint64 getAccountId();
    /// The result of the last getUserId() call in this process (the socket log reports it).
    static qint64 lastUserId() { return _lastUserId; }
    /// Names the current sign-in: a number never given before at every change of the access token
    /// (a sign-in, a sign-out, a switch of account), in this process, whichever service holds it.
    quint64 session() const { return _session; }

    /// A present profile replaces the current one; nothing changes otherwise.
    QCoro::Task<> refreshUser(std::optional<UserInfo> info);
    QCoro::Task<> refreshAuthToken(AuthorizeToken token);
    /// Signed out: empty token and profile, no passkey.
    QCoro::Task<> resetUser();

    bool isPasskeyEnable() const { return _isPasskeyEnable; }
    void setIsPasskeyEnable(bool enable);
    /// Reads whether passkey verification is on from the withdrawal check items; false on any
    /// failure. Never fails to its caller. An outcome after its sign-in has ended changes nothing.
    QCoro::Task<> prefetchGrayscaleConfig();

    void sendEvent();
    Stream<UserEvent> userEvents() const { return _userEvents.stream(); }

    /// The signed-in state: a new listener gets the current value first, then only changes.
    /// Listeners are called asynchronously.
    Stream<bool> isLoginStream() const { return _isLoginStream; }

Q_SIGNALS:
    void authTokenChanged();
    void userInfoChanged();
    void isLoggedInChanged();
    void isPasskeyEnableChanged();

private:
    QCoro::Task<> _restoreSession();

    AuthorizeToken _authToken;
    UserInfo _userInfo;
    bool _isLoggedIn = false;
    bool _isPasskeyEnable = false;
    BehaviorSubject<bool> _loginSubject{false};
    Stream<bool> _isLoginStream;
    PublishSubject<UserEvent> _userEvents;

    quint64 _session;

    static qint64 _lastUserId;
    static quint64 _sessions;
};
