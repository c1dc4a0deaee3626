#pragma once
// A start that ends itself: once the window has drawn its first frame, wait a moment, optionally save a
// screenshot, then finish with an exit code. Lets scripts verify the Runner without a person.
#include "platform/core/clock.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <functional>

class SmokeRun : public QObject
{
public:
    enum ExitCode { Ok = 0, NeverDrawn = 3, ScreenshotFailed = 4 };

    /// finish receives the exit code once. Times come from the app clock.
    SmokeRun(QQuickWindow* window, QString screenshotPath, std::function<void(int)> finish, qint64 holdMs = 2000,
             qint64 drawTimeoutMs = 30000);

    bool hasDrawn() const { return _drawn; }

private:
    void firstFrame();
    void shoot();
    void done(int code);

    QPointer<QQuickWindow> _window;
    QString _screenshotPath;
    std::function<void(int)> _finish;
    qint64 _holdMs;
    QMetaObject::Connection _frame;
    Timer _deadline;
    Timer _hold;
    bool _drawn = false;
    bool _done = false;
};
