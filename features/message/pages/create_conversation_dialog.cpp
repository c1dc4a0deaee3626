/*
 * Checks a typed UID locally, then asks the back end whether the user exists, and reports through
 * errorChanged or done. A not-found answer is remembered in _userNotFound and shown through the
 * same validate call as the local checks. An edit and a new submit both clear that flag first.
 */
#include "features/message/pages/create_conversation_dialog.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "features/message/apis/message_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QPointer>
#include <QRegularExpression>

CreateConversationState::CreateConversationState(QObject* parent) : QObject(parent)
{
    if (UserService* user = Get::tryFind<UserService>())
        _currentUserId = QString::number(user->getUserId());
}

bool CreateConversationState::isValidUID(const QString& text)
{
    // Eleven digits with no leading zero: 10000000000 passes, 01234567890 and 1234567890 do not.
    static const QRegularExpression uid(QStringLiteral("^([1-9][0-9]{10})$"));
    return uid.match(text).hasMatch();
}

QString CreateConversationState::validate(const QString& text) const
{
    if (!isValidUID(text))
        return LtRuntime::textByKey(QStringLiteral("im_enter_valid_uid"));
    if (_userNotFound)
        return LtRuntime::textByKey(QStringLiteral("im_check_user_exist"));
    if (text == _currentUserId)
        return LtRuntime::textByKey(QStringLiteral("im_do_not_enter_own_uid"));
    return QString();
}

void CreateConversationState::setError(const QString& e)
{
    updateProperty(this, _error, e, &CreateConversationState::errorChanged);
}

void CreateConversationState::_onInputChanged(const QString& text)
{
    if (_userNotFound)
        _userNotFound = false;
    // Once edited the field is checked on every change, a cleared one too.
    setError(validate(text));
}

void CreateConversationState::submit(const QString& text)
{
    AppErrorZone::run(_handleSubmit(text));
}

QCoro::Task<> CreateConversationState::_handleSubmit(QString text)
{
    // Left set, the flag would make validate fail here and the back end would not be asked again.
    _userNotFound = false;
    const QString message = validate(text);
    setError(message);
    if (!message.isEmpty())
        co_return;
    // The $ in the pattern also matches before one final newline, so such a text passes validate;
    // it is trimmed and compared with the user's own UID again.
    const QString uid = text.trimmed();
    if (uid == _currentUserId)
        co_return;
    // This object may be destroyed while the check runs, so no member may be touched after the
    // wait until self is tested.
    QPointer<CreateConversationState> self(this);
    QCoro::Task<bool> checking = _checkUser(uid);
    const bool exists = co_await checking;
    if (!self)
        co_return;
    if (exists) {
        Q_EMIT done(uid);
        co_return;
    }
    _userNotFound = true;
    setError(validate(text));
}

QCoro::Task<bool> CreateConversationState::_checkUser(QString uid)
{
    return MessageRepository::checkUserId(std::move(uid));
}
