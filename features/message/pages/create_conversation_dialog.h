#pragma once
// The create-conversation sheet's form: an 11-digit UID not starting with 0, not the user's own,
// of a user the back end knows; the sheet closes with it.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class CreateConversationState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit CreateConversationState(QObject* parent = nullptr);

    static bool isValidUID(const QString& text);
    /// The field's message for the text as typed ("" when it passes).
    Q_INVOKABLE QString validate(const QString& text) const;
    /// Typing again clears a not-found message.
    Q_INVOKABLE void _onInputChanged(const QString& text);
    Q_INVOKABLE void submit(const QString& text);
    QCoro::Task<> _handleSubmit(QString text);
    QString error() const { return _error; }

Q_SIGNALS:
    void errorChanged();
    /// The user exists: the sheet closes with the UID.
    void done(const QString& uid);

private:
    /// Whether the back end knows exactly this UID.
    static QCoro::Task<bool> _checkUser(QString uid);
    void setError(const QString& e);
    QString _currentUserId;
    bool _userNotFound = false;
    QString _error;
};
