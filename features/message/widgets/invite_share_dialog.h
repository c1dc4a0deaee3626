#pragma once
// The sheet that invites a phone contact without an account: the user's invite link by SMS to that
// number, copied, to Telegram or X, or through the system share sheet. The link comes from an invite
// controller of the sheet's own, registered while the sheet is open.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class ShareInviteController;

class InviteShareDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY changed)
    Q_PROPERTY(QString inviteLink READ inviteLink NOTIFY changed)

public:
    /// The locator tag of the sheet's controller (another screen's stays untouched).
    static inline const QString kControllerTag = QStringLiteral("inviteShareDialog");

    explicit InviteShareDialogState(QObject* parent = nullptr);
    ~InviteShareDialogState() override;

    QString phoneNumber() const { return _phoneNumber; }
    void setPhoneNumber(const QString& phone);
    QString inviteLink() const;

    /// "sms:<number>&body=<body as a URI component>".
    static QString smsUri(const QString& phoneNumber, const QString& body);
    /// The SMS text: the reward line, ": " and the link.
    static QString smsBody(const QString& link);

    /// Starts the SMS and closes the sheet at once.
    Q_INVOKABLE void sendSms();
    Q_INVOKABLE void copyLink();
    /// "telegram" or "x".
    Q_INVOKABLE void _shareToSocial(const QString& app);
    Q_INVOKABLE void _shareMore();

    static QCoro::Task<> _sendSms(QString uri, QString failedText);
    /// Closes the sheet (the SMS app opens without waiting for it).
    static void _closeDialog();

Q_SIGNALS:
    void changed();

private:
    QString _phoneNumber;
    QPointer<ShareInviteController> _shareController;
};

/// The opener of the sheet (InviteShareDialog.qml, whose state is InviteShareDialogState).
struct InviteShareDialog
{
    /// Opens the sheet for a contact's number; ends when it closes.
    static QCoro::Task<> show(QString phoneNumber);
};
