#pragma once
// A tapped notification, as the push layer hands it over: a link push opens its "clickUrl" through
// the URL router; a chat push waits (up to 5 s) for the chat sign-in, then opens the message centre
// and the chat with its sender or group. A tap that arrives while the start screen is up waits
// until the first route after it.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace PushNotificationTap {

/// Makes the push layer's taps land here (start-up).
void install();
/// Asks the Runner's chat push plug-in for the taps it kept, once the first route is up.
void listenForKeptTaps();

QCoro::Task<> onNotificationClicked(QString ext, QString userID, QString groupID);
/// The start-screen wait alone (returns at once when the start screen is gone).
QCoro::Task<> waitForStartScreen();
/// Whether the chat service reports the user signed in: one read, then up to 5 more 1 s apart.
QCoro::Task<bool> checkChatSignedIn();
/// The tap once the start screen has gone: the link, else the chat once the chat is signed in.
QCoro::Task<> continueNotificationProcessing(QString ext, QString userID, QString groupID);
/// A push extension as a JSON object; nothing for an empty or malformed text.
std::optional<QJsonObject> parseObject(const QString& text);
/// The push id for analytics: "messageId", "msgId" or "msgID" of the extension, the first non-empty.
std::optional<QString> extractPushId(const QString& ext);

} // namespace PushNotificationTap
