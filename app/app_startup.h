#pragma once
// The app library's start-up: from an engine the host created to a running root window.
//
// The steps run in a fixed order on the UI thread, each finishing before the next unless it is
// started: repair the image cache, start the log service, open the key-value store, settle the QA
// back end, start network-line selection (not awaited), register the locale, create the HTTP client,
// start over-the-air translations, restore the signed-in user, start crash reporting, load the
// theme, follow sign-in changes for the rest of the process, clear the app badge, and show the root
// window with the performance monitor started shortly after its first frame.
//
// A failing log service, store or user service stops the start-up: its error reaches the caller.
// Translations and crash reporting are optional: a failure there is logged and the start goes on.
#include "common/service/startup_state.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QQmlApplicationEngine;
class Translations;

struct AppStartupOptions
{
    AppStartupOptions() = default;

    /// The root window's component.
    QUrl root{QStringLiteral("qrc:/App/app/ravuApp.qml")};
    /// Builds the over-the-air translations service (given the app version); the local one when
    /// empty. The engine owns what it returns.
    std::function<Translations*(const QString& appVersion)> makeTranslations;
};

class AppStartup
{
public:
    /// The common start-up, with whatever flavour is set. True once the root window exists.
    static QCoro::Task<bool> main(QQmlApplicationEngine& engine, AppStartupOptions options = {});
    /// The QA entry (the delivered build's): the qa flavour, then main.
    static QCoro::Task<bool> qaMain(QQmlApplicationEngine& engine, AppStartupOptions options = {});

    static void setHooks(StartupHooks hooks);
    static const StartupHooks& hooks();

    // ---- steps, public for tests ------------------------------------------------------------------
    /// Follows the user service's sign-in state for the rest of the process.
    static void _listenLoginState();
    /// The reaction to one sign-in (true) or sign-out (false).
    static QCoro::Task<> _onLoginState(bool isLogin);
    /// Puts the signed-in account at the front of the saved accounts; failures are logged.
    static void _saveCurrentUserInfo();
    /// Clears the app icon's badge unless someone is signed in.
    static void _clearBadge();
    /// Starts crash reporting and installs the handler of errors outside every zone.
    static QCoro::Task<> _initFirebase();
    /// Starts the performance monitor 200 ms after the next frame.
    static void _scheduleTingyunStartAfterFirstFrame();

    /// Test hook: stops following the sign-in state and forgets the hooks.
    static void resetForTest();
};
