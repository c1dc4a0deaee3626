/*
 * Races a frame against a draw deadline: a frame starts the hold timer, whose end takes the
 * optional screenshot, while the deadline reports NeverDrawn. Each of these paths ends in done(),
 * which lets only the first code through.
 */
#include "host/smoke_run.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

SmokeRun::SmokeRun(QQuickWindow* window, QString screenshotPath, std::function<void(int)> finish, qint64 holdMs,
                   qint64 drawTimeoutMs)
    : _window(window), _screenshotPath(std::move(screenshotPath)), _finish(std::move(finish)), _holdMs(holdMs)
{
    // frameSwapped may come from the render thread; queue it onto ours.
    _frame = connect(window, &QQuickWindow::frameSwapped, this, &SmokeRun::firstFrame, Qt::QueuedConnection);
    _deadline = Timer::singleShot(drawTimeoutMs, [this] {
        std::fprintf(stderr, "smoke: the window never drew a frame\n");
        done(NeverDrawn);
    }, this);
    // Asks for a frame, since an idle window need not draw one before the deadline.
    window->update();
}

void SmokeRun::firstFrame()
{
    // A later frame must not restart the hold.
    disconnect(_frame);
    _drawn = true;
    _deadline.cancel();
    _hold = Timer::singleShot(_holdMs, [this] { shoot(); }, this);
}

void SmokeRun::shoot()
{
    if (_screenshotPath.isEmpty()) {
        done(Ok);
        return;
    }
    // A window destroyed during the hold leaves the pointer null, so this ends as
    // ScreenshotFailed.
    const QImage image = _window ? _window->grabWindow() : QImage();
    const QString path = QFileInfo(_screenshotPath).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "smoke: could not save a screenshot to %s\n", qPrintable(path));
        done(ScreenshotFailed);
        return;
    }
    std::fprintf(stderr, "smoke: screenshot saved to %s\n", qPrintable(path));
    done(Ok);
}

void SmokeRun::done(int code)
{
    // A second call must not reach _finish again.
    if (_done)
        return;
    _done = true;
    _deadline.cancel();
    _hold.cancel();
    _finish(code);
}
