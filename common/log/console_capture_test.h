#pragma once
// Test helper: collects what the app prints to the console while it lives.
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        current() = this;
        _previous = qInstallMessageHandler(&ConsoleCapture::handler);
    }
    ~ConsoleCapture()
    {
        qInstallMessageHandler(_previous);
        current() = nullptr;
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&_mutex);
        return _lines;
    }
    QString all() const { return lines().join(QLatin1Char('\n')); }
    /// Lines printed at critical level (the console logger's error level).
    QStringList errors() const
    {
        QMutexLocker lock(&_mutex);
        return _errors;
    }

private:
    static ConsoleCapture*& current()
    {
        static ConsoleCapture* c = nullptr;
        return c;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        if (ConsoleCapture* c = current()) {
            QMutexLocker lock(&c->_mutex);
            c->_lines.push_back(msg);
            if (type == QtCriticalMsg)
                c->_errors.push_back(msg);
        }
    }

    mutable QMutex _mutex;
    QStringList _lines;
    QStringList _errors;
    QtMessageHandler _previous = nullptr;
};
