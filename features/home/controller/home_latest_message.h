#pragma once
// What the latest-message strip draws for each kind of message, as plain values: the chat card
// (an official account, customer service, or a group that mentions the user) and the letter card.
#include "features/home/controller/home_controller.h"

#include <QHash>
#include <QVariantMap>

namespace latest_message {

inline const QString kServiceAccount = QStringLiteral("@customer_service_account");
inline const QString kVipServiceAccount = QStringLiteral("@customer_service_account_vip");
/// Where a closed letter's id is kept (platform preferences).
inline const QString kClosedLetterKey = QStringLiteral("latest_system_message_id");

/// "MM/dd HH:mm" in local time; empty for no time.
QString timeText(std::optional<qint64> msSinceEpoch);
/// The preview of a chat message: its text, or the kind's label in square brackets.
QString preview(const ChatMessage& message);
/// {kind "im", key, isGroup, name, badge ("vip"/"official"), tone ("vip"/"service"/"plain"),
///  mention, preview, time, faceUrl, userID, groupID}
QVariantMap chatCard(const IMMessageWrapper& wrapper);
/// {kind "letter", key, title (the category's name), text, time, icon, type (decimal text), id}
QVariantMap letterCard(const HomeLetterItem& letter, const QHash<qint64, QString>& categoryNames);

} // namespace latest_message
