#pragma once
// The invite dialogs' social buttons: the link goes to X or Telegram.
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace message_share {

/// Sends link to the app of that share name ("x", "telegram"); notInstalled runs when the app is
/// missing. A failure is logged and told.
QCoro::Task<> toSocialApp(QString app, QString link, std::function<void()> notInstalled);

} // namespace message_share
