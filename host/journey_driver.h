#pragma once
// Drives a running window from outside, one JSON command per line on stdin and one JSON answer per
// line on stdout, so journey tests can walk the real Runner as a user does: find an item by its
// objectName, tap it, type into it, read its text. QML warnings and errors the process logs are kept
// and handed out on request, so a journey can fail on any of them.
//
// Commands (every answer carries "ok"; a failed one carries "error"):
//   {"cmd":"find","name":N}            -> "visible": an item named N is shown, "text": its text
//   {"cmd":"tap","name":N}             taps the topmost shown, enabled item named N at its centre
//   {"cmd":"type","name":N,"text":T}   focuses it and types T key by key (after selecting what it held)
//   {"cmd":"texts","name":N}           -> "texts": the texts of N and everything shown inside it
//   {"cmd":"names"}                    -> "names": the objectNames of everything shown (finding one's way)
//   {"cmd":"reveal","name":N}          scrolls an item named N that is off screen into the window
//   {"cmd":"warnings"}                 -> "warnings": the QML warnings and errors so far
//   {"cmd":"quit"}
//   {"cmd":"swipe","name":N,"dx":D}    drags a finger D pixels across N's centre (negative: to the left)
//   {"cmd":"doubleTap","name":N,"until":U,"gapMs":G} taps N's centre twice, G ms apart (half a double-click
//                                      interval unless given) or sooner once U shows -> "untilShown"
// "tap", "type" and "texts" take an "index" too: the index-th shown item of that name as they read,
// top to bottom (a list's rows); without one they act on the topmost.
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QStringList>
#include <functional>

class QQuickItem;

class JourneyDriver : public QObject
{
    Q_OBJECT

public:
    explicit JourneyDriver(QQuickWindow* window, QObject* parent = nullptr);
    ~JourneyDriver() override;

    /// Starts keeping the process's QML warnings; call before the engine loads anything.
    static void keepQmlWarnings();

    /// One command's answer (also what the stdin loop writes back).
    QJsonObject handle(const QJsonObject& command);

    /// The shown items named name, topmost last.
    QList<QQuickItem*> shown(const QString& name) const;

private:
    void readCommands();
    bool tap(QQuickItem* item);
    bool tapAt(const QPointF& at, bool second = false);
    bool swipeAt(const QPointF& from, double dx);
    /// Runs the event loop until done() or timeoutMs; whether done() held.
    bool waitFor(const std::function<bool()>& done, int timeoutMs);
    bool type(QQuickItem* item, const QString& text);

    QPointer<QQuickWindow> _window;
    QSocketNotifier* _stdin = nullptr;
    QByteArray _pending;
    ulong _timestamp = 0;
};
