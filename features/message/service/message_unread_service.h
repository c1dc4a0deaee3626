#pragma once
// The unread counts the home page shows: the notices' (system) and the chats' (IM), and their sum.
// The chat start-up keeps them current; the home page binds to the properties and forwards its own
// reloads here. One instance for the process.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;
struct MessageCategoryModel;

class MessageUnreadService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int systemUnreadCount READ systemUnreadCount NOTIFY countsChanged)
    Q_PROPERTY(int imUnreadCount READ imUnreadCount NOTIFY countsChanged)
    Q_PROPERTY(int totalUnreadCount READ totalUnreadCount NOTIFY countsChanged)

public:
    static MessageUnreadService* instance();
    static MessageUnreadService* create(QQmlEngine*, QJSEngine* js);

    int systemUnreadCount() const { return _system; }
    int imUnreadCount() const { return _im; }
    int totalUnreadCount() const { return _system + _im; }

    /// The notices' unread count (the message centre and the reloads below report it).
    Q_INVOKABLE void updateSystemUnreadCount(int count);
    /// The notices' count from an answer of notice kinds: the sum over every kind (0 without one).
    void updateSystemUnreadCountFrom(const std::optional<MessageCategoryModel>& kinds);
    /// The chat service's unread total; 0 when it answers with a failure.
    QCoro::Task<> checkIMUnreadCount();
    /// Reloads the notice kinds, sums their unread counts, then the chat total.
    QCoro::Task<> loadUnread();
    Q_INVOKABLE void reload();
    /// A new chat message arrived (the home page shows official ones as its latest message).
    void reportNewMessage(const QVariantMap& message) { Q_EMIT imMessageReceived(message); }
    /// Both counts to 0: they are the account's that signed out.
    void clear();
    void resetForTest();

Q_SIGNALS:
    void countsChanged();
    void imMessageReceived(const QVariantMap& message);

private:
    MessageUnreadService() = default;
    void setIm(int count);
    int _system = 0;
    int _im = 0;
};
