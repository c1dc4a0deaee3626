#pragma once
// What the tab shell does for the rest of the app while it is on screen: the URL router's tab
// switches and trade-page openings, and the trade routes' tab switcher. Installed when the shell
// opens, removed when it goes, so a link that arrives without a shell does nothing.
//
// Left empty until their screens exist: the futures history, the
// customer-service agent id and the chat-bot refresh.
#include <QObject>

namespace ShellNavigation {
/// Installs the shell's navigation on behalf of owner (the shell's state); a later install by
/// another shell takes over.
void install(QObject* owner);
/// Removes it, unless another shell has installed its own since.
void remove(const QObject* owner);
/// Whether a shell's navigation is installed now.
bool isInstalled();
} // namespace ShellNavigation
