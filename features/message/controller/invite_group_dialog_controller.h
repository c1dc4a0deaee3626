#pragma once
// The group invitation dialog's state: the invitation web address (the QR code's content and the
// shared link) and the share sheet's actions: save the poster, copy the link, share it to Telegram
// or X, or hand the poster to the system share sheet.
#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItem;

class InviteGroupDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shortLink READ shortLink WRITE setShortLink NOTIFY changed)
    Q_PROPERTY(QString inviterName READ inviterName WRITE setInviterName NOTIFY changed)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY changed)
    Q_PROPERTY(QString faceUrl READ faceUrl WRITE setFaceUrl NOTIFY changed)
    Q_PROPERTY(QString inviteUrl READ inviteUrl NOTIFY changed)

public:
    using InviteUrlMaker = std::function<QString(const QString& shortLink)>;
    explicit InviteGroupDialogState(QObject* parent = nullptr) : QObject(parent) {}

    QString shortLink() const { return _shortLink; }
    void setShortLink(const QString& v);
    QString inviterName() const { return _inviterName; }
    void setInviterName(const QString& v);
    QString groupName() const { return _groupName; }
    void setGroupName(const QString& v);
    QString faceUrl() const { return _faceUrl; }
    void setFaceUrl(const QString& v);
    /// The web site's "/inviteGroup" page in the app's language, "?code=" and the short link.
    QString inviteUrl() const;
    /// Tests name the web site themselves.
    static void setInviteUrlMakerForTest(InviteUrlMaker maker);

    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void shareToSocial(const QString& app);
    /// The poster item, rendered at three times its size.
    Q_INVOKABLE void save(QQuickItem* poster);
    Q_INVOKABLE void saveShare(QQuickItem* poster);

    QCoro::Task<> _save(QImage poster);
    QCoro::Task<> _saveShare(QImage poster);
    static QCoro::Task<QImage> render(QPointer<QQuickItem> poster);

    /// Opens the dialog; completes when it closes.
    static QCoro::Task<> show(QString faceUrl, QString groupName, QString shortLink, QString inviterName);

Q_SIGNALS:
    void changed();

private:
    QString _shortLink;
    QString _inviterName;
    QString _groupName;
    QString _faceUrl;
};
