#pragma once
// A tapped notification, as the push layer hands it over: a link push opens its "clickUrl" through
// the URL router; a chat push opens the message centre and then the chat with its sender or group.
// A tap that arrives while the start screen is up waits until the first route after it.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace PushNotificationTap {

/// Makes the push layer's taps land here (start-up).
void install();

QCoro::Task<> onNotificationClicked(QString ext, QString userID, QString groupID);
/// The push id for analytics: "messageId", "msgId" or "msgID" of the extension, the first non-empty.
std::optional<QString> extractPushId(const QString& ext);

} // namespace PushNotificationTap
