#pragma once
// The chat's place in the app's start-up: our chat client as the chat layer and chat push, and the
// chat start-up service made at each sign-in and closed at sign-out.
struct StartupHooks;

/// Installs the chat client (its service's address comes from the back end).
void installChatLayer();
/// Fills the sign-in hooks that start and stop IMInitService.
void installChatStartupHooks(StartupHooks& hooks);
/// The chat screens' types in the App module (registered once, before any page loads).
void registerMessageQmlTypes();
