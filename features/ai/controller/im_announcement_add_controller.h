#pragma once
// The announcement compose page: the text held to the length limit (an ideograph counts 1, any
// other UTF-16 code unit a third, at most 100 in all), saved as the group's notification on the
// chat service; a saved text posts bus code 202 and the page goes back.
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ImAnnouncementAddController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    static constexpr double kMaxLength = 100;

    explicit ImAnnouncementAddController(QObject* parent = nullptr) : QObject(parent) {}

    /// {"groupInfo": group record, "announcementDetail": the starting text}.
    Q_INVOKABLE void start(const QVariant& arguments);
    /// The field's listener: the text itself when within the limit, else its longest allowed beginning.
    Q_INVOKABLE QString limited(const QString& text) const;
    Q_INVOKABLE void confirm(const QString& text);

    static double calculateLength(const QString& text);
    static QString _truncateText(const QString& text);

    /// The save; false when nothing was saved (empty text, a refusal).
    QCoro::Task<bool> onSetGroupNotification(QString text);

    QString text() const { return _text; }
    bool busy() const { return _submit.busy(); }
    QString groupID() const { return _groupID; }

Q_SIGNALS:
    void textChanged();
    void busyChanged();

private:
    QString _groupID;
    QString _groupType;
    QString _text;
    SubmitGuard _submit{[this] { Q_EMIT busyChanged(); }};
};

/// An announcement as its detail page shows it: author, time in UTC and text.
struct ImAnnouncementEntry
{
    Q_GADGET
    QML_VALUE_TYPE(imAnnouncementEntry)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(QString notification MEMBER notification)

public:
    QString avatar, nickname, timeText, notification;
    bool operator==(const ImAnnouncementEntry&) const = default;
};

/// One announcement in full, for members who do not manage the group: author, time in UTC, and
/// the whole text.
class ImAnnouncementDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImAnnouncementEntry entry READ entry NOTIFY entryChanged)

public:
    explicit ImAnnouncementDetailController(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads {"imGroupNotificationItem"}.
    Q_INVOKABLE void start(const QVariant& arguments);

    ImAnnouncementEntry entry() const { return _entry; }

Q_SIGNALS:
    void entryChanged();

private:
    ImAnnouncementEntry _entry;
};
