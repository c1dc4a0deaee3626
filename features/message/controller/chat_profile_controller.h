#pragma once
// The chat kit's profile pages: a user's (avatar, name, UID, start a chat) and a group's (picture,
// name, members, message notifications, quit or dismiss). The group page hands its actions to the
// app's bus, where the navigation controller opens the confirmations.
#include "common/base/base_controller.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_types.h"

#include <QVariantList>
#include <optional>

class ChatProfileState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isGroup READ isGroup NOTIFY isGroupChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString faceUrl READ faceUrl NOTIFY faceUrlChanged)
    Q_PROPERTY(QString idText READ idText NOTIFY idTextChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY memberCountChanged)
    Q_PROPERTY(QVariantList members READ members NOTIFY membersChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(bool dismissMode READ dismissMode NOTIFY dismissModeChanged)
    Q_PROPERTY(bool canManage READ canManage NOTIFY canManageChanged)
    Q_PROPERTY(bool canEditName READ canEditName NOTIFY canEditNameChanged)
    Q_PROPERTY(bool isFriend READ isFriend NOTIFY isFriendChanged)
    Q_PROPERTY(QString remark READ remark NOTIFY remarkChanged)

public:
    explicit ChatProfileState(QObject* parent = nullptr) : BaseController(parent) {}
    ~ChatProfileState() override;

    bool isGroup() const { return !_groupID.isEmpty(); }
    QString name() const { return _name.isEmpty() ? (isGroup() ? _groupID : _userID) : _name; }
    QString faceUrl() const { return _faceUrl; }
    QString idText() const { return isGroup() ? _groupID : _userID; }
    int memberCount() const { return _group.memberCount; }
    /// {"userID", "name", "faceUrl", "role"} of the first page of members.
    QVariantList members() const { return _members; }
    bool muted() const { return _muted; }
    /// The owner of a group of any type but "Work" dismisses it; everybody else quits.
    bool dismissMode() const { return isGroup() && _group.groupType != QLatin1String("Work") && _role == ChatGroupRole::owner; }

    /// A user page of a friend offers the remark.
    bool isFriend() const { return _isFriend; }
    QString remark() const { return _remark; }

    Q_INVOKABLE void startUser(const QString& userID);
    Q_INVOKABLE void startGroup(const QString& groupID);
    Q_INVOKABLE void copyId();
    /// The user page's button: the chat with that user.
    Q_INVOKABLE void sendMessage();
    Q_INVOKABLE void setMuted(bool muted);
    /// Saves the remark for the friend (empty clears it); on success the cache follows and an open
    /// chat hears code 222 on the kit's channel.
    Q_INVOKABLE void saveRemark(const QString& remark);
    QCoro::Task<bool> applyRemark(QString remark);
    /// Quit (205) or dismiss (204) with the group record, for the navigation controller.
    Q_INVOKABLE void quitOrDismiss();
    /// The owner and administrators manage members, mutes and announcements: the group permission
    /// service's word, or the own member record's role while the service does not know the group.
    bool canManage() const { return isGroup() && _manages; }
    /// Only the owner renames the group.
    bool canEditName() const { return isGroup() && _role == ChatGroupRole::owner; }
    /// The announcement list (201) with the group record.
    Q_INVOKABLE void openAnnouncements();
    /// The group-name dialog (203) for the owner; nothing for anyone else.
    Q_INVOKABLE void editGroupName();
    /// The group's picture (211) for the owner and administrators; the new address comes back as 212.
    Q_INVOKABLE void changeGroupFace();
    /// The members page (206) and the muted members page (210), with the group record and the members read here.
    Q_INVOKABLE void openMembers();
    Q_INVOKABLE void openMutedMembers();

    QCoro::Task<> loadUser();
    QCoro::Task<> loadGroup();
    QCoro::Task<bool> applyMuted(bool muted);
    void onClose() override;

Q_SIGNALS:
    void changed();
    void isGroupChanged();
    void nameChanged();
    void faceUrlChanged();
    void idTextChanged();
    void memberCountChanged();
    void membersChanged();
    void mutedChanged();
    void dismissModeChanged();
    void canManageChanged();
    void canEditNameChanged();
    void isFriendChanged();
    void remarkChanged();
    /// The remark sheet closes after a saved remark.
    void remarkSaved();

private:
    QVariantMap groupRecord() const;
    void refreshPermission();

    QString _userID;
    QString _groupID;
    QString _name;
    QString _faceUrl;
    QString _nickName;
    QString _remark;
    bool _isFriend = false;
    ChatGroupInfo _group;
    int _role = 0;
    bool _muted = false;
    bool _closed = false;
    bool _manages = false;
    QMetaObject::Connection _permissions;
    Subscription _faceEvents;
    QVariantList _members;
    QVariantList _memberRecords;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<bool> isGroup;
        std::optional<QString> name;
        std::optional<QString> faceUrl;
        std::optional<QString> idText;
        std::optional<int> memberCount;
        std::optional<QVariantList> members;
        std::optional<bool> muted;
        std::optional<bool> dismissMode;
        std::optional<bool> canManage;
        std::optional<bool> canEditName;
        std::optional<bool> isFriend;
        std::optional<QString> remark;
    } _announced;
};
