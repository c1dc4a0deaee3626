#pragma once
// Toasts: a short message with an icon that slides in over the current screen and leaves by itself.
// Any code may call CommonSnackBar; no screen is needed.
//
// Generic failure texts ("Unknown exception", "Please try again", ...) are dropped so transient
// failures do not flash at the user, and bursts are debounced: a toast waits 800 ms and a newer one
// within that time replaces it. At most one toast is on screen; a new one removes the old one at
// once. A toast lives 900 ms (entrance) + 2500 ms (shown) + 300 ms (exit), or leaves in 300 ms when
// its icon is tapped. Timing runs on the app clock.
#include "platform/core/clock.h"

#include <QColor>
#include <QJSEngine>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

enum class SnackBarKind { error, success, warn, info };

/// How a toast may be swiped away: the swipe mode wraps it in one swipe layer per direction; the
/// app's toasts use none and leave only by their timer or a tap on the icon.
enum class DismissType { swipe, none };

struct SnackBarMessage
{
    SnackBarKind kind = SnackBarKind::info;
    QString text;
    QString icon;
    /// A bold line above the text; then the text is shown even when it is a generic one.
    QString title{};
    /// The box's fill; the standard dark grey when invalid.
    QColor background{};
    /// How long the toast stays after its entrance; the standard time when 0.
    qint64 shownMs = 0;

    bool operator==(const SnackBarMessage&) const = default;
};

/// The toast on screen; TopSnackBar.qml binds to it. Also the record tests read: every call made
/// (calls()) and every toast shown (history()).
class SnackBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString kind READ kindName NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(int toastId READ toastId NOTIFY changed)
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY changed)
    Q_PROPERTY(int entranceDuration READ entranceDuration CONSTANT)
    Q_PROPERTY(int exitDuration READ exitDuration CONSTANT)

public:
    enum class Phase { hidden, entering, shown, exiting };

    static constexpr qint64 debounceMs = 800;
    static constexpr qint64 entranceMs = 900;
    static constexpr qint64 displayMs = 2500;
    static constexpr qint64 exitMs = 300;
    static constexpr const char* debounceTag = "_snack_bar_";
    static constexpr DismissType dismissType = DismissType::none;

    static SnackBarState& instance();
    static SnackBarState* create(QQmlEngine*, QJSEngine*);

    bool visible() const { return _phase != Phase::hidden; }
    int entranceDuration() const { return int(entranceMs); }
    int exitDuration() const { return int(exitMs); }
    QString text() const { return _current.text; }
    QString icon() const { return _current.icon; }
    QString kindName() const;
    static QString kindText(SnackBarKind kind);
    Phase phase() const { return _phase; }
    QString phaseName() const;
    /// Grows with every toast shown; QML passes it back with a tap.
    int toastId() const { return _serial; }
    /// The overlay entry of the toast on screen; 0 when none.
    int overlayEntry() const { return _entryId; }

    /// 50w, or what centres a 300w toast on screens wider than 400w.
    static double sideMargin(double screenWidth);
    double sideMargin() const;

    /// Every CommonSnackBar call since start (or the last reset), before any filtering.
    const QList<SnackBarMessage>& calls() const { return _calls; }
    /// Every toast shown since start (or the last reset), oldest first.
    const QList<SnackBarMessage>& history() const { return _history; }

    /// Filters, then schedules the toast (see CommonSnackBar::showTopSnackBar).
    void post(const SnackBarMessage& message);
    void recordCall(const SnackBarMessage& message);
    /// How many calls so far said something a user reads (a text the error filter keeps); a flow
    /// compares two readings to know whether a failure was explained.
    quint64 explainedCalls() const { return _explained; }
    /// The icon of toast toastId was tapped: it leaves now.
    Q_INVOKABLE void tapIcon(int toastId);
    /// Removes the toast on screen at once, without its exit.
    void clear();
    void resetForTest();

Q_SIGNALS:
    void changed();
    void shown(const QString& kind, const QString& text);

private:
    SnackBarState();
    void present(const SnackBarMessage& message);
    void startExit();
    void finish();
    void setPhase(Phase phase);

    SnackBarMessage _current;
    Phase _phase = Phase::hidden;
    int _serial = 0;
    int _entryId = 0;
    QList<SnackBarMessage> _calls;
    quint64 _explained = 0;
    QList<SnackBarMessage> _history;
    Timer _phaseTimer;
};

class CommonSnackBar
{
public:
    static inline const QString errorIcon = QStringLiteral("assets/images/common/icon_toast_error.svg");
    static inline const QString warnIcon = QStringLiteral("assets/images/common/icon_toast_warn.svg");
    static inline const QString successIcon = QStringLiteral("assets/images/common/icon_toast_success.svg");
    static inline const QString infoIcon = QStringLiteral("assets/images/common/icon_toast_info.svg");

    static void showError(const QString& text);
    static void showWarn(const QString& text);
    static void showSuccess(const QString& text);
    static void showInfo(const QString& text);
    /// Shows text with the icon at iconPath (none when empty), unless the text is dropped.
    static void showTopSnackBar(const QString& text, const QString& iconPath);
    /// A red toast without icon: the title in bold over the message, white, shown for 2 s.
    static void showTitledError(const QString& title, const QString& message);

    /// True for the texts showError never shows, in the current language.
    static bool isSuppressedError(const QString& text);
};
