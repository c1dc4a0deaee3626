#pragma once
// The screenshots a desktop lets the app notice: the screenshot key pressed in one of its windows.
// Watching starts with the first instance() call (nothing without a GUI application).
#include <QObject>

class ScreenshotKeys : public QObject
{
    Q_OBJECT

public:
    static ScreenshotKeys& instance();

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void screenshotKeyPressed();

private:
    ScreenshotKeys();
};
