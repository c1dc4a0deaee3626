#pragma once
// The user's role in each chat group (200 member, 300 administrator, 400 owner) and the stream of
// changes to it; one instance for the app, registered by the initial binding. Each chat sign-in
// fills it again (init).
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_types.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <optional>

enum class GroupPermissionEventType { init, roleChanged, ownerChanged, memberRemoved, exitGroup, groupDismissed };

struct GroupPermissionEvent
{
    GroupPermissionEventType type = GroupPermissionEventType::init;
    QString groupID;
};

class GroupPermissionService : public QObject
{
    Q_OBJECT

public:
    static GroupPermissionService* instance();

    QCoro::Task<GroupPermissionService*> init();
    bool isOwner(const QString& groupID) const { return _roles.value(groupID) == ChatGroupRole::owner; }
    bool isAdmin(const QString& groupID) const { return _roles.value(groupID) == ChatGroupRole::admin; }
    bool isAdminOrOwner(const QString& groupID) const { return isOwner(groupID) || isAdmin(groupID); }
    std::optional<int> role(const QString& groupID) const
    {
        return _roles.contains(groupID) ? std::optional<int>(_roles.value(groupID)) : std::nullopt;
    }
    /// Removes the chat listeners and the bus subscription; the next init registers them again.
    void onClose();
    void resetForTest();

Q_SIGNALS:
    /// The permission stream: each event goes to the listeners connected when it is raised.
    /// Listeners that act on it later connect queued (they then get it on the next turn of the
    /// loop, in the order raised).
    void permissionStream(const GroupPermissionEvent& event);

private:
    GroupPermissionService() = default;
    QCoro::Task<> _loadJoinedGroups();
    void _initMessageEventListener();
    QCoro::Task<> _updateGroupInfo(QString groupID);
    QCoro::Task<> _handleOwnerChanged(QString groupID);
    void _setupGroupListener();
    void _remove(const QString& groupID);
    void _raise(GroupPermissionEventType type, const QString& groupID);

    QHash<QString, int> _roles;
    QHash<QString, ChatGroupInfo> _groups;
    std::optional<int> _groupListener;
    std::optional<int> _messageListener;
    QString _currentUserID;
    Subscription _bus;
};

Q_DECLARE_METATYPE(GroupPermissionEvent)
