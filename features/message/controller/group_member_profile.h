#pragma once
// A member's profile opened from a group: the viewer's and the member's roles, the time the member
// stays muted, the mute choices (preset times and a number of days), and the administrator switch.
// Owners and administrators cannot be muted; texts are the chat kit's own.
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>

#include <optional>

namespace GroupMemberMute {
struct Option
{
    QString label;
    qint64 seconds = 0;
    bool custom = false;
};
/// Lift (while muted), 10 minutes, 1 hour, 12 hours, 1 day, then the custom choice.
QList<Option> options(bool muted);
/// Seconds left: the mute-until time (seconds since the epoch, 0 = none) minus now.
qint64 remaining(qint64 muteUntil, qint64 nowSecs);
/// The custom choice: whole hours from start to end, over 24, rounded up to days, in seconds.
qint64 customSeconds(const QDateTime& start, const QDateTime& end);
/// The custom sheet's day chips.
QList<int> customDayChips();
/// A date of the custom sheet as it shows: year-month-day, two-digit month and day.
QString dateText(const QDate& date);
} // namespace GroupMemberMute

class GroupMemberProfileState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canManage READ canManage NOTIFY canManageChanged)
    Q_PROPERTY(bool showAdminSwitch READ showAdminSwitch NOTIFY showAdminSwitchChanged)
    Q_PROPERTY(bool memberIsAdmin READ memberIsAdmin NOTIFY memberIsAdminChanged)
    Q_PROPERTY(qint64 muteLeft READ muteLeft NOTIFY muteLeftChanged)
    Q_PROPERTY(QVariantList muteOptions READ muteOptions NOTIFY muteOptionsChanged)
    // The custom mute sheet: the chosen chip (0 once the date picker turned), the start (today) and
    // end dates as shown, the picked end and the picker's bounds (tomorrow to a year from now).
    Q_PROPERTY(QVariantList customChips READ customChips CONSTANT)
    Q_PROPERTY(int customDays READ customDays NOTIFY customDaysChanged)
    Q_PROPERTY(QString customStartText READ customStartText NOTIFY customStartTextChanged)
    Q_PROPERTY(QString customEndText READ customEndText NOTIFY customEndTextChanged)
    Q_PROPERTY(QDateTime customEnd READ customEnd NOTIFY customEndChanged)
    Q_PROPERTY(QDateTime customMin READ customMin NOTIFY customMinChanged)
    Q_PROPERTY(QDateTime customMax READ customMax NOTIFY customMaxChanged)

public:
    explicit GroupMemberProfileState(QObject* parent = nullptr) : QObject(parent) {}
    ~GroupMemberProfileState() override;

    Q_INVOKABLE void start(const QString& userID, const QString& groupID);
    QCoro::Task<> load();

    bool canManage() const { return _selfIsOwner || _selfIsAdmin; }
    bool showAdminSwitch() const { return _selfIsOwner && _memberRole != 400; }
    bool memberIsAdmin() const { return _memberRole == 300; }
    bool memberIsManager() const { return _memberRole == 300 || _memberRole == 400; }
    qint64 muteLeft() const { return _muteLeft; }
    bool muted() const { return _muteLeft >= 1; }
    QVariantList muteOptions() const;

    /// Why this member cannot be muted (an owner or administrator), none when they can.
    std::optional<QString> muteRefusal() const;
    /// The mute tap's check: false after showing the refusal in the error snack bar.
    Q_INVOKABLE bool mayMute();
    /// Mutes for the seconds (0 lifts the mute); true on success.
    Q_INVOKABLE void mute(qint64 seconds);
    QVariantList customChips() const;
    int customDays() const { return _customDays; }
    QString customStartText() const { return GroupMemberMute::dateText(_customStart.date()); }
    QString customEndText() const { return GroupMemberMute::dateText(_customEnd.date()); }
    QDateTime customEnd() const { return _customEnd; }
    QDateTime customMin() const { return _customStart.addDays(1); }
    QDateTime customMax() const { return _customStart.addDays(365); }
    /// Opens the custom sheet as reset leaves it: today to seven days on, the 7-day chip chosen.
    Q_INVOKABLE void resetCustom();
    Q_INVOKABLE void pickCustomDays(int days);
    /// The date picker turned: the end moves there, inside the bounds, and no chip stays chosen.
    Q_INVOKABLE void pickCustomDate(const QDateTime& date);
    /// The seconds confirm mutes for.
    qint64 customMuteSeconds() const { return GroupMemberMute::customSeconds(_customStart, _customEnd); }
    Q_INVOKABLE void confirmCustom();
    QCoro::Task<bool> muteFor(qint64 seconds);
    Q_INVOKABLE void toggleAdmin();
    QCoro::Task<bool> setAdmin(bool admin);

Q_SIGNALS:
    void changed();
    void canManageChanged();
    void showAdminSwitchChanged();
    void memberIsAdminChanged();
    void muteLeftChanged();
    void muteOptionsChanged();
    /// The mute sheet closes after a successful mute.
    void muteDone();
    void customChanged();
    void customDaysChanged();
    void customStartTextChanged();
    void customEndTextChanged();
    void customEndChanged();
    void customMinChanged();
    void customMaxChanged();

private:
    QString _userID;
    QString _groupID;
    int _memberRole = 0;
    bool _selfIsOwner = false;
    bool _selfIsAdmin = false;
    qint64 _muteLeft = 0;
    bool _closed = false;
    int _customDays = 7;
    QDateTime _customStart;
    QDateTime _customEnd;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<bool> canManage;
        std::optional<bool> showAdminSwitch;
        std::optional<bool> memberIsAdmin;
        std::optional<qint64> muteLeft;
        std::optional<QVariantList> muteOptions;
    } _announced;

    /// Announces each shown value that moved on its own signal, then customChanged().
    void publishCustom();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedCustom
    {
        std::optional<int> customDays;
        std::optional<QString> customStartText;
        std::optional<QString> customEndText;
        std::optional<QDateTime> customEnd;
        std::optional<QDateTime> customMin;
        std::optional<QDateTime> customMax;
    } _announcedCustom;
};
