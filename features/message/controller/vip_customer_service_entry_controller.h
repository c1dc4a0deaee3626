#pragma once
// The VIP customer-service entry's state: shown or not, the agent's chat user id, the name on the
// card and whether the agent wrote since the user last opened the chat. One for the process.
#include "platform/vendors/chat/chat_types.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class VipCustomerServiceEntryController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool unread READ unread NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString agentUserId READ agentUserId NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)

public:
    /// The registered controller; made and registered permanently when missing.
    static VipCustomerServiceEntryController* find();

    bool unread() const { return _unread; }
    QString displayName() const { return _displayName; }
    QString agentUserId() const { return _agentUserId; }
    bool visible() const { return _visible; }

    void applyChatBotInfo(const QString& agentId, const QString& customerName, bool visible, const QString& suffix);
    void resetChatBotInfo();
    Q_INVOKABLE void clearUnread();
    void handleNewMessage(const ChatMessage& message);
    /// The card's button: the mark goes, then the agent's one-to-one chat opens.
    Q_INVOKABLE void startChat();
    /// Signed in: asks the back end for the chat bot and applies it (a failed call keeps what was
    /// there). Signed out: resets a registered controller.
    static QCoro::Task<> refreshChatBotInfo();

Q_SIGNALS:
    void changed();

private:
    bool _unread = false;
    QString _displayName = QStringLiteral("Morventa");
    QString _agentUserId;
    bool _visible = false;
};
