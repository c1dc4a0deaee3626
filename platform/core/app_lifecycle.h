#pragma once
// The app's life-cycle state, from Qt's application state:
//   Qt::ApplicationActive                      -> resumed
//   Qt::ApplicationInactive                    -> inactive
//   Qt::ApplicationHidden / ApplicationSuspended -> paused
//   QCoreApplication::aboutToQuit              -> detached
// One instance, created on first use; use it first after the application object exists, or it
// cannot follow Qt. Tests drive it with simulate().
#include <QObject>

class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { resumed, inactive, paused, detached };
    Q_ENUM(State)

    static AppLifecycle& instance();

    State state() const { return _state; }
    /// Test hook: behaves as if the platform reported the state.
    void simulate(State state);

    static State fromQt(Qt::ApplicationState state);

Q_SIGNALS:
    /// Emitted on every change, never twice in a row for the same state.
    void stateChanged(AppLifecycle::State state);

private:
    AppLifecycle();
    void apply(State state);

    State _state = State::resumed;
};

using AppLifecycleState = AppLifecycle::State;

const char* toString(AppLifecycleState state);
