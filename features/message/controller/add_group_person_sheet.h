#pragma once
// The two small dialogs of group administration: adding a member by UID (the owner and
// administrators, from the members page) and renaming the group (the owner, from the group's
// profile through bus code 203). Each shows its field's text exactly as typed to the chat service
// and stays open on a refusal. The opener registers the dialog's controller in the locator with
// the group record; the dialog's page releases it when it closes.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>

struct ChatGroupUpdate;

class GroupFieldDialogController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap groupInfo READ groupInfo WRITE setGroupInfo NOTIFY groupInfoChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using BaseController::BaseController;
    QVariantMap groupInfo() const { return _groupInfo; }
    void setGroupInfo(const QVariantMap& info);
    bool busy() const { return _submit.busy(); }
    QString groupID() const { return _groupInfo.value(QStringLiteral("groupID")).toString(); }
    QString groupType() const { return _groupInfo.value(QStringLiteral("groupType")).toString(); }

    /// "Confirm" with the field's text.
    Q_INVOKABLE void confirm(const QString& text);
    /// Closes the dialog on success; a refusal shows in the error snack bar.
    virtual QCoro::Task<bool> changeUserParentFather(QString text) = 0;

Q_SIGNALS:
    void groupInfoChanged();
    void busyChanged();

protected:
    /// Sends the changed fields of this dialog's group; true when the chat service took them, and
    /// the dialog then closes. A refusal shows in the error snack bar.
    QCoro::Task<bool> updateGroup(ChatGroupUpdate update);
    /// Opens qmlFile as the dialog name, with the page's initial properties.
    static void showDialog(const QString& qmlFile, const QString& name, const QVariantMap& groupInfo,
                           const QVariantMap& properties = {});

private:
    QVariantMap _groupInfo;
    SubmitGuard _submit{[this] { Q_EMIT busyChanged(); }};
};

class AddGroupPersonDialogController : public GroupFieldDialogController
{
    Q_OBJECT

public:
    /// The chat service's invalid-parameter code.
    static constexpr int kInvalidParameter = 6017;
    using GroupFieldDialogController::GroupFieldDialogController;
    /// Invites the UID; bus code 209 after a success.
    QCoro::Task<bool> changeUserParentFather(QString uid) override;
    /// Registers a controller for the group, then opens the dialog over the current screen.
    static void show(const QVariantMap& groupInfo);
};

class SetGroupNameDialogController : public GroupFieldDialogController
{
    Q_OBJECT

public:
    using GroupFieldDialogController::GroupFieldDialogController;
    QCoro::Task<bool> changeUserParentFather(QString name) override;
    /// Registers a controller for the group, then opens the dialog over the current screen.
    static void show(const QVariantMap& groupInfo);
};
