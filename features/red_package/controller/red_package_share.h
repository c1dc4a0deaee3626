#pragma once
// Sharing a red packet: the share text with its claim link to X, Telegram or WhatsApp (their web
// share addresses) or the system share sheet, the poster with the claim QR code saved to the
// gallery, and the sheet shown right after a packet was created.
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <QObject>

class RedPackageShareActions : public QObject
{
    Q_OBJECT
    /// What the actions share: the packet's code and receive URL, and the name on its poster.
    Q_PROPERTY(QString code MEMBER _code NOTIFY changed)
    Q_PROPERTY(QString receiveUrl MEMBER _receiveUrl NOTIFY changed)
    Q_PROPERTY(QString posterName MEMBER _posterName NOTIFY changed)
    /// Whether a packet is there to share (the detail page's Save needs one).
    Q_PROPERTY(bool hasPacket MEMBER _hasPacket NOTIFY changed)

public:
    explicit RedPackageShareActions(QObject* parent = nullptr) : QObject(parent) {}

    /// The share text: "<name> shared a Red Packet with you, ... <link>".
    static QString shareText(const QString& receiveUrl);
    static QCoro::Task<> shareToSocial(QString platform, QString receiveUrl);
    static QCoro::Task<> shareMore(QString receiveUrl);

    /// "x", "telegram" or "whatsapp".
    Q_INVOKABLE void share(const QString& platform);
    Q_INVOKABLE void more();
    Q_INVOKABLE void saveToAlbum();
    Q_INVOKABLE void copyCode();

Q_SIGNALS:
    void changed();

private:
    QString _code, _receiveUrl, _posterName;
    bool _hasPacket = true;
};

/// The poster dialog and its save.
class SaveRedPackageImageDialog : public QObject
{
    Q_OBJECT
public:
    explicit SaveRedPackageImageDialog(QObject* parent = nullptr) : QObject(parent) {}

    static QCoro::Task<> show(QString receiveUrl, QString redPacketCode, QString senderName);
    /// The QR data: the share link, or "" when there is no receive URL.
    static QString qrData(const QString& receiveUrl);
    /// Captures the poster (3 pixels per point, PNG) and saves it; true when it was saved.
    static QCoro::Task<bool> saveImage(QString posterKey);

    Q_INVOKABLE void save(const QString& posterKey);
};

class CreateRedPackageSuccessDialog
{
public:
    static QVariantMap properties(const CreateRedPacketResponse& response);
    /// Completes when the sheet closes; onViewDetails runs after "View Details" has opened the detail.
    static QCoro::Task<> show(std::function<void()> onViewDetails, CreateRedPacketResponse response);
};
