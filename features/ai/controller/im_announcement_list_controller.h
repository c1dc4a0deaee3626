#pragma once
// A chat group's announcement history, newest first. The owner and administrators add one or edit
// an old one on the compose page; everyone else reads an entry on the detail page. A saved
// announcement (bus code 202) reloads the history a second later.
#include "common/network/http/http_types.h"
#include "features/message/models/im_group_notification_list_entity.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace im_announcement {
/// The record a row or the detail page draws; "timeText" in the device's zone or in UTC.
QVariantMap rowOf(const ImGroupNotificationListEntity& entry, bool utc);
QString timeText(const std::optional<qint64>& createTime, bool utc);
} // namespace im_announcement

class ImAnnouncementListController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool canManage READ canManage NOTIFY canManageChanged)

public:
    explicit ImAnnouncementListController(QObject* parent = nullptr) : QObject(parent) {}
    ~ImAnnouncementListController() override;

    /// The page's start with its route arguments {"groupInfo"}.
    Q_INVOKABLE void start(const QVariant& arguments);
    /// "Add": the compose page with an empty text (only while the viewer manages the group).
    Q_INVOKABLE void openAdd();
    /// A row: the compose page prefilled for a manager, the detail page for everyone else.
    Q_INVOKABLE void openEntry(int index);

    QCoro::Task<> getAnnouncementList();

    QVariantList entries() const;
    const QList<ImGroupNotificationListEntity>& entryList() const { return _entries; }
    bool canManage() const { return _canManage; }
    /// Reads of the history that have ended, answered or not.
    int completedLoads() const { return _completedLoads; }
    QString groupID() const { return _groupID; }

Q_SIGNALS:
    void entriesChanged();
    void canManageChanged();

private:
    void _checkPermission();
    void _listenPermissionChanges();
    void _setCanManage(bool value);

    QVariantMap _groupInfo;
    QString _groupID;
    QList<ImGroupNotificationListEntity> _entries;
    bool _canManage = false;
    int _completedLoads = 0;
    QMetaObject::Connection _permissions;
    Subscription _messageEventSubscription;
    std::shared_ptr<CancelToken> _token = CancelToken::create();
};
