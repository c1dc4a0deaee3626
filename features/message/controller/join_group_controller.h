#pragma once
// The join page's state: the invitation's group (picture, name, member count), whether the user is
// already in it, and joining it on the chat service or opening its chat.
#include "common/base/base_controller.h"

#include <QString>
#include <optional>

class JoinGroupPageState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool joining READ joining NOTIFY changed)
    Q_PROPERTY(bool inGroup READ inGroup NOTIFY changed)
    Q_PROPERTY(QString groupID READ groupID NOTIFY changed)
    Q_PROPERTY(QString groupName READ groupName NOTIFY changed)
    Q_PROPERTY(QString faceUrl READ faceUrl NOTIFY changed)
    Q_PROPERTY(QString memberCountText READ memberCountText NOTIFY changed)
    Q_PROPERTY(bool canPress READ canPress NOTIFY changed)

public:
    explicit JoinGroupPageState(QObject* parent = nullptr);
    ~JoinGroupPageState() override;

    bool loading() const { return _loading; }
    bool joining() const { return _joining; }
    bool inGroup() const { return _inGroup; }
    QString groupID() const { return _groupID.value_or(QString()); }
    /// "Group" when the invitation has no name.
    QString groupName() const;
    QString faceUrl() const { return _groupFaceUrl.value_or(QString()).trimmed(); }
    /// The member count with the locale's grouping and "Members"; empty when unknown.
    QString memberCountText() const;
    std::optional<qint64> memberCount() const { return _memberCount; }
    bool canPress() const { return !groupID().isEmpty() && !_joining; }

    /// The page's start: the navigation arguments ({"code": short link}).
    Q_INVOKABLE void start(const QVariant& arguments);
    /// The main button: opens the chat when in the group, else joins.
    Q_INVOKABLE void press();

    QCoro::Task<> _loadInviteData(QString code);
    QCoro::Task<> _checkIsInGroup();
    QCoro::Task<> _onJoinPressed();
    /// Reads "shareGroupInfo" of the invitation's JSON text; false when it cannot be read.
    bool applyInvitation(const QString& jsonText);

    void onClose() override;

Q_SIGNALS:
    void changed();

private:
    void _errorBack(const QString& message);
    void openChat();

    bool _loading = true;
    bool _joining = false;
    bool _inGroup = false;
    bool _closed = false;
    bool _left = false;
    std::optional<QString> _groupID;
    std::optional<QString> _groupName;
    std::optional<QString> _groupFaceUrl;
    std::optional<qint64> _memberCount;
};
