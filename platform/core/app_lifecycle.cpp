#include "platform/core/app_lifecycle.h"

#include "platform/core/logging.h"
#include "platform/core/property_update.h"

#include <QCoreApplication>
#include <QGuiApplication>

AppLifecycle& AppLifecycle::instance()
{
    static AppLifecycle* lifecycle = new AppLifecycle();
    return *lifecycle;
}

AppLifecycle::AppLifecycle()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        _state = fromQt(app->applicationState());
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) { apply(fromQt(s)); });
    }
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this]() { apply(State::detached); });
}

AppLifecycle::State AppLifecycle::fromQt(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return State::resumed;
    case Qt::ApplicationInactive:
        return State::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return State::paused;
    }
    return State::inactive;
}

void AppLifecycle::simulate(State state)
{
    apply(state);
}

void AppLifecycle::apply(State state)
{
    if (!assignIfChanged(_state, state))
        return;
    qCDebug(lcLifecycle) << "state" << toString(state);
    Q_EMIT stateChanged(state);
}

const char* toString(AppLifecycleState state)
{
    switch (state) {
    case AppLifecycleState::resumed:
        return "resumed";
    case AppLifecycleState::inactive:
        return "inactive";
    case AppLifecycleState::paused:
        return "paused";
    case AppLifecycleState::detached:
        return "detached";
    }
    return "unknown";
}
