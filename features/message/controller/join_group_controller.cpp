/*
 * Resolves an invitation code into a group, finds out whether the user already belongs to it, and
 * then joins the group or opens its chat. start() runs _loadInviteData(), which fills the fields
 * through applyInvitation() and goes on to _checkIsInGroup(); press() uses that result to choose
 * between openChat() and _onJoinPressed(). The first navigation away sets _left, so the page is
 * replaced or popped once at most. Code that resumes after a wait checks a QPointer and _closed,
 * because the page may be gone when an answer arrives.
 */
#include "features/message/controller/join_group_controller.h"
#include "common/utils/safe_convert.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/market/record_readers.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/apis/im_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "features/message/message_chat_route.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>

namespace {

// A join refused with this code still opens the chat, since the user is in the group.
constexpr int kAlreadyMember = 10013;

} // namespace

JoinGroupPageState::JoinGroupPageState(QObject* parent) : BaseController(parent) {}

JoinGroupPageState::~JoinGroupPageState()
{
    _closed = true;
}

void JoinGroupPageState::onClose()
{
    _closed = true;
    BaseController::onClose();
}

QString JoinGroupPageState::groupName() const
{
    const QString name = _groupName.value_or(QString());
    // Trimming serves only the test: "   " becomes "Group", while " Team " is returned with its
    // spaces.
    return name.trimmed().isEmpty() ? QStringLiteral("Group") : name;
}

QString JoinGroupPageState::memberCountText() const
{
    if (!_memberCount)
        return QString();
    // With an English locale 12345 reads "12,345" before the members text.
    return QLocale().toString(*_memberCount) + QLatin1Char(' ') + LtRuntime::textByKey(QStringLiteral("im_members"));
}

void JoinGroupPageState::start(const QVariant& arguments)
{
    const QVariantMap map = arguments.toMap();
    // The page calls this once it is built.
    AppErrorZone::run(_loadInviteData(map.value(QStringLiteral("code")).toString()));
}

bool JoinGroupPageState::applyInvitation(const QString& jsonText)
{
    if (jsonText.isEmpty())
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8());
    if (!doc.isObject())
        return false;
    // A missing or malformed "shareGroupInfo" is read as an empty object, so the method still
    // returns true; only text that is no JSON object at all returns false.
    const QJsonValue infoValue = doc.object().value(QLatin1String("shareGroupInfo"));
    const QJsonObject info = infoValue.isObject() ? infoValue.toObject() : QJsonObject();
    _groupID = record::textIf(info, "groupId");
    _groupName = record::textIf(info, "groupName");
    _groupFaceUrl = record::textIf(info, "groupFaceUrl");
    const QJsonValue count = info.value(QLatin1String("groupMemberNum"));
    // Cleared first, so a count that cannot be read is unknown instead of left over from an
    // earlier invitation.
    _memberCount.reset();
    if (count.isDouble())
        _memberCount = exactInt64(count.toDouble());
    else if (count.isString()) {
        bool ok = false;
        // Text must be a whole number once trimmed: " 42 " gives 42, "42 people" leaves the count
        // unknown.
        const qint64 n = count.toString().trimmed().toLongLong(&ok);
        if (ok)
            _memberCount = n;
    }
    _loading = false;
    Q_EMIT changed();
    return true;
}

QCoro::Task<> JoinGroupPageState::_loadInviteData(QString code)
{
    _loading = true;
    Q_EMIT changed();
    QPointer<JoinGroupPageState> self(this);
    // Returns true for the three codes it turns into a message and false for other errors.
    // _errorBack() sets _left, which the check after the wait below uses to stop before the answer
    // is parsed.
    const auto hook = [self](const ApiException& e) -> bool {
        // The server's own message text; the user-facing one may already be a mapped text.
        const auto is = [&](const char* code) {
            return e.message == QLatin1String(code) || e.msg.value_or(QString()) == QLatin1String(code);
        };
        QString text;
        if (is("GROUP_CODE_4002"))
            text = LtRuntime::textByKey(QStringLiteral("expired_qr_code"));
        else if (is("GROUP_CODE_4001"))
            text = LtRuntime::textByKey(QStringLiteral("USER_ADMIN_0007"));
        else if (is("IM_1005"))
            text = LtRuntime::textByKey(QStringLiteral("im_group_dismissed"));
        else
            return false;
        if (self)
            self->_errorBack(text);
        return true;
    };
    QCoro::Task<QString> asking = IMRepository::inviteGroupJoin(code, hook);
    const QString answer = co_await asking;
    if (!self || _closed || _left)
        co_return;
    // An unreadable answer leaves the page without a message, because _errorBack() shows nothing
    // for an empty text.
    if (!applyInvitation(answer)) {
        _loading = false;
        Q_EMIT changed();
        _errorBack(QString());
        co_return;
    }
    co_await _checkIsInGroup();
}

QCoro::Task<> JoinGroupPageState::_checkIsInGroup()
{
    const QString groupID = this->groupID();
    if (groupID.isEmpty())
        co_return;
    UserService* user = Get::tryFind<UserService>();
    // Without a user service or a positive user id nothing is asked, and the user counts as not in
    // the group.
    const QString me = user && user->getUserId() > 0 ? QString::number(user->getUserId()) : QString();
    bool in = false;
    if (!me.isEmpty()) {
        QPointer<JoinGroupPageState> self(this);
        QCoro::Task<ChatValue<QList<ChatGroupMember>>> asking = ChatSdk::instance().getGroupMembersInfo(groupID, QStringList{me});
        const ChatValue<QList<ChatGroupMember>> r = co_await asking;
        if (!self || _closed)
            co_return;
        in = r.ok() && !r.data.isEmpty();
    }
    _inGroup = in;
    Q_EMIT changed();
}

void JoinGroupPageState::press()
{
    if (!canPress())
        return;
    if (_inGroup)
        openChat();
    else
        AppErrorZone::run(_onJoinPressed());
}

QCoro::Task<> JoinGroupPageState::_onJoinPressed()
{
    const QString groupID = this->groupID();
    // _joining keeps a second press from sending another request; canPress() reads it as well.
    if (groupID.isEmpty() || _joining)
        co_return;
    _joining = true;
    Q_EMIT changed();
    QPointer<JoinGroupPageState> self(this);
    QCoro::Task<ChatResult> joining = ChatSdk::instance().joinGroup(groupID, QString());
    const ChatResult r = co_await joining;
    if (!self || _closed)
        co_return;
    if (r.ok()) {
        try {
            co_await Clock::instance().delay(600);
        } catch (const ClockGone&) {
            co_return;
        }
        // The page can be closed during the delay, so it is checked again before navigating.
        if (!self || _closed)
            co_return;
        openChat();
    } else if (r.code == kAlreadyMember) {
        openChat();
    } else {
        _errorBack(LtRuntime::textByKey(QStringLiteral("join_group_failed")) + QLatin1Char(' ') + QString::number(r.code));
    }
    // openChat() and _errorBack() navigate and may take the page down, so the controller is
    // checked before its members are touched.
    if (self && !_closed) {
        _joining = false;
        Q_EMIT changed();
    }
}

void JoinGroupPageState::openChat()
{
    if (_left)
        return;
    // Set before navigating, so anything the navigation sets off finds the exit already taken.
    _left = true;
    Router::instance().replace(kMessageChatRoute, QVariant(), QVariantMap{{QStringLiteral("userID"), QString()}, {QStringLiteral("groupID"), groupID()}});
}

void JoinGroupPageState::_errorBack(const QString& message)
{
    if (_left)
        return;
    _left = true;
    if (!message.isEmpty())
        CommonSnackBar::showError(message);
    Router::instance().back();
}
