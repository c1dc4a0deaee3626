#pragma once
// Runs the chat start and stop of the sign-in listener one at a time. A start holds the gate
// while it signs in; a sign-out during that time only raises the generation, and the start,
// once it ends, drops the service it made unless the same user is still signed in.
#include "common/utils/reload_guard.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>

class ChatStartupGate : public QObject
{
    Q_OBJECT

public:
    static ChatStartupGate& instance()
    {
        static ChatStartupGate gate;
        return gate;
    }

    bool busy() const { return _busy; }
    /// Raised by every sign-out.
    quint64 generation() const { return _signOuts.current(); }
    void nextGeneration() { _signOuts.dropAll(); }

    /// Waits until no start or stop runs, then holds the gate until release().
    QCoro::Task<> acquire()
    {
        while (_busy)
            co_await qCoro(this, &ChatStartupGate::released);
        _busy = true;
    }
    void release()
    {
        _busy = false;
        Q_EMIT released();
    }

Q_SIGNALS:
    void released();

private:
    bool _busy = false;
    ReloadGuard _signOuts;
};
