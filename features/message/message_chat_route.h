#pragma once
// The chat page's route: the conversation list, a joined group, the profiles, the customer-service
// entry and a tapped push all open it.
#include <QString>

inline const QString kMessageChatRoute = QStringLiteral("/home/message/messageChatPage");
