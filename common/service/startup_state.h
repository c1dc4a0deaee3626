#pragma once
// What the app's start-up shares with the features: the hooks it runs at fixed points, which the
// app fills before it starts (AppStartup::setHooks), and the device's push token.
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

template<class T>
class Rx;

/// Services of other areas that join the start-up at fixed points. An empty hook is skipped.
struct StartupHooks
{
    /// After the user service: the event-contract entry controller (permanent).
    std::function<void()> registerEventContractEntry;
    /// After the theme: the team-level controller (permanent).
    std::function<void()> registerTeamLevel;
    /// Then the deep-link, app-state and route-listener services (permanent, in that order).
    std::function<void()> registerNavigationServices;

    /// Each sign-in, first: the chat service for the user (removed again at sign-out).
    std::function<QCoro::Task<>(qint64 userId)> registerChat;
    /// Each sign-in, next: the pop-up service.
    std::function<QCoro::Task<>()> registerPopups;
    /// Each sign-in, after the account joined the saved accounts: the device sync.
    std::function<QCoro::Task<>()> syncLoginDeviceInfo;

    /// Each sign-out, in this order: the home page's latest message, the chat service, the pop-ups.
    std::function<QCoro::Task<>()> clearHomeLatestMessage;
    std::function<QCoro::Task<>()> removeChat;
    std::function<QCoro::Task<>()> removePopups;
};

class StartupState
{
public:
    /// The hooks as the app set them.
    static StartupHooks& hooks();
    /// The device's push token; absent until something fills it.
    static Rx<std::optional<QString>>& fcmToken();
};
