#pragma once
// A chat group's members page: every member (all pages of the service's list), owner first, a
// search by UID or nickname, masked UIDs for ordinary members, and the owner's and administrators'
// management sheet (administrator right, removal). Changes reach the list through the bus events
// 207 (right taken back, member removed), 208 (right given) and 209 (member added).
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/message/controller/add_group_person_sheet.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace im_members {
/// "12345678" as "123****678"; six characters or fewer unchanged.
QString maskId(const QString& userId);
/// Owner, administrators, members (a missing role counts as 0); stable.
void sortByRole(QList<ChatGroupMember>& members);
/// Members whose lower-cased UID, or nickname when withNickname, contains the lower-cased text.
QList<ChatGroupMember> filter(const QList<ChatGroupMember>& members, const QString& text, bool withNickname = true);
/// The row record QML draws.
QVariantMap rowOf(const ChatGroupMember& m);
/// Member records handed over by route arguments (lenient: entries that are not maps are dropped).
QList<ChatGroupMember> membersOf(const QVariant& list);
} // namespace im_members

class ImMembersListController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY flagsChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY flagsChanged)
    Q_PROPERTY(QString groupID READ groupID CONSTANT)

public:
    explicit ImMembersListController(QObject* parent = nullptr) : BaseController(parent) {}
    ~ImMembersListController() override;

    /// The page's start with its route arguments {"groupInfo", "memberInfoList"}.
    Q_INVOKABLE void start(const QVariant& arguments);
    Q_INVOKABLE void filterUsers(const QString& text);
    /// The full UID for the owner and administrators, masked for everyone else.
    Q_INVOKABLE QString formatUserId(const QString& userId) const;
    /// A row's name and UID: the management sheet when the viewer may manage that member, else the
    /// member's profile; "sheet", "profile" or "" (the viewer's own row).
    Q_INVOKABLE QString rowAction(int index) const;
    /// The avatar: the member's profile unless it is the viewer's own row; "profile" or "".
    Q_INVOKABLE QString avatarAction(int index) const;
    /// Opens what rowAction/avatarAction say for the row.
    Q_INVOKABLE void tapRow(int index, bool avatar);
    Q_INVOKABLE QVariantMap groupInfoMap() const { return _groupInfo; }
    /// "Add": the add-member dialog for this group.
    Q_INVOKABLE void openAddMember() const { AddGroupPersonDialogController::show(_groupInfo); }

    QCoro::Task<ChatResult> getGroupMemberList();

    QVariantList shown() const;
    bool isAdmin() const { return _isAdmin; }
    bool isOwner() const { return _isOwner; }
    QString groupID() const { return _groupID; }
    const QVariantMap& groupInfo() const { return _groupInfo; }
    const QList<ChatGroupMember>& fullList() const { return _full; }
    /// The signed-in chat user's id (the user service's id as text).
    static QString selfId();

Q_SIGNALS:
    void shownChanged();
    void flagsChanged();

private:
    void _reload();
    void _checkPermission();
    void _listenPermissionChanges();
    void _setFlags(bool admin, bool owner);

    QVariantMap _groupInfo;
    QString _groupID;
    QList<ChatGroupMember> _full;
    QList<ChatGroupMember> _shown;
    QString _search;
    bool _isAdmin = false;
    bool _isOwner = false;
    QMetaObject::Connection _permissions;
    Subscription _messageEventSubscription;
    bool _closed = false;
};

/// The management sheet of one member: its buttons follow the viewer's role in the group record.
class GroupMembersMangerSheetController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showRoleButton READ showRoleButton NOTIFY changed)
    Q_PROPERTY(QString roleButtonText READ roleButtonText NOTIFY changed)
    Q_PROPERTY(bool showRemoveButton READ showRemoveButton NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit GroupMembersMangerSheetController(QObject* parent = nullptr) : BaseController(parent) {}

    Q_INVOKABLE void setup(const QVariantMap& member, const QVariantMap& group);
    bool showRoleButton() const { return _viewerRole == ChatGroupRole::owner; }
    QString roleButtonText() const;
    bool showRemoveButton() const
    {
        return _viewerRole == ChatGroupRole::owner || (_viewerRole == ChatGroupRole::admin && _member.role != ChatGroupRole::admin);
    }
    bool busy() const { return _submit.busy(); }

    /// Gives or takes back the administrator right; the sheet closes on success.
    Q_INVOKABLE void toggleRole();
    /// Asks for confirmation, then removes the member; the sheet closes on success.
    Q_INVOKABLE void remove();

    QCoro::Task<bool> changeRole();
    QCoro::Task<bool> kick();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    ChatGroupMember _member;
    QString _groupID;
    int _viewerRole = 0;
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
};
