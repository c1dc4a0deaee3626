#pragma once
// A chat group's mute list: the members muted when the list was read, with the time left, a search
// by UID, and lifting one member's mute from a one-button sheet.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace im_muted {
/// Muted now: a mute-until time (seconds) later than nowMs.
bool isMuted(const ChatGroupMember& m, qint64 nowMs);
/// "45 秒", "2 分钟", "2 小时", "1 天" (whole units, toward zero).
QString formatDuration(qint64 seconds);
} // namespace im_muted

class ImMutedMembersListController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)

public:
    explicit ImMutedMembersListController(QObject* parent = nullptr) : BaseController(parent) {}
    ~ImMutedMembersListController() override;

    /// The page's start with its route arguments {"groupInfo", "memberInfoList"}.
    Q_INVOKABLE void start(const QVariant& arguments);
    Q_INVOKABLE void filterUsers(const QString& text);
    Q_INVOKABLE QString formatDuration(qint64 seconds) const { return im_muted::formatDuration(seconds); }
    QCoro::Task<ChatResult> getGroupMemberList();
    Q_INVOKABLE void reload();
    /// Opens the unmute sheet for this member.
    Q_INVOKABLE void openSheet(const QVariantMap& member);

    QVariantList shown() const;
    QString groupID() const { return _groupID; }
    const QVariantMap& groupInfo() const { return _groupInfo; }

Q_SIGNALS:
    void shownChanged();

private:
    QVariantMap _groupInfo;
    QString _groupID;
    QList<ChatGroupMember> _full;
    QList<ChatGroupMember> _shown;
    Subscription _messageEventSubscription;
    bool _closed = false;
};

/// The unmute sheet of one member.
class MetedMembersMangerSheetController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit MetedMembersMangerSheetController(QObject* parent = nullptr) : BaseController(parent) {}

    Q_INVOKABLE void setup(const QVariantMap& member, QObject* list);
    bool busy() const { return _submit.busy(); }
    /// Lifts the mute (not one's own); on success the list reloads and the sheet closes.
    Q_INVOKABLE void unmute();
    QCoro::Task<bool> lift();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    ChatGroupMember _member;
    QPointer<ImMutedMembersListController> _list;
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
};
