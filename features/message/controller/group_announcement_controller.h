#pragma once
// The group announcement page's state: the group's current announcement (author, time, text with
// its web and e-mail addresses as links), read once when the page opens.
#include "common/base/base_controller.h"
#include "features/message/models/im_group_notification_list_entity.h"

#include <optional>

class GroupAnnouncementPageState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString richText READ richText NOTIFY changed)

public:
    explicit GroupAnnouncementPageState(QObject* parent = nullptr) : BaseController(parent) {}
    ~GroupAnnouncementPageState() override;

    bool hasRecord() const { return _record.has_value(); }
    QString avatarUrl() const { return _record ? _record->changeHeadImg.value_or(QString()) : QString(); }
    QString nickname() const { return _record ? _record->changeNickname.value_or(QString()) : QString(); }
    /// The time it was set, in UTC whatever the device's zone.
    QString timeText() const;
    QString text() const { return _record ? _record->notification.value_or(QString()) : QString(); }
    /// The text as rich text, the addresses that can open drawn as links.
    QString richText() const { return linkify(text(), LinkedAddresses::openable); }

    Q_INVOKABLE void start(const QString& groupID);
    /// A tapped link.
    Q_INVOKABLE void openUrl(const QString& url);

    QCoro::Task<> _fetchGroupAnnouncement();
    QCoro::Task<> _openUrl(QString url);
    /// Opens a tapped link outside the app (linkTarget); a link that cannot open is logged.
    static QCoro::Task<> openLink(QString url);
    /// The full address of a detected link: "mailto:" before an e-mail address, "https://" before an
    /// address without a scheme; any other address as it is.
    static QString linkAddress(const QString& url);
    /// What opens outside the app for a link: its address when that is https or mail; nothing for
    /// one of another scheme (plain http too).
    static QString linkTarget(const QString& url);
    enum class LinkedAddresses {
        all,      ///< every web and e-mail address (chat bubbles: the link router decides)
        openable, ///< only those linkTarget opens; the others stay plain text
    };
    /// The text as rich text (escaped), its web and e-mail addresses drawn as links.
    static QString linkify(const QString& text, LinkedAddresses which = LinkedAddresses::all);

    void onClose() override;

Q_SIGNALS:
    void changed();

private:
    QString _groupID;
    std::optional<ImGroupNotificationListEntity> _record;
    std::shared_ptr<CancelToken> _token;
    bool _running = false;
    bool _closed = false;
};
