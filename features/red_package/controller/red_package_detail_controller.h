#pragma once
// One red packet's detail ("/redPackageDetail"): looked up once by its code (or id), shown as the
// sender's view (what remains, the refund note) or the general one (what was claimed).
#include "common/base/base_controller.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Everything the detail page shows of one packet.
struct RedPacketDetailView
{
    Q_GADGET
    QML_VALUE_TYPE(redPacketDetailView)
    Q_PROPERTY(bool expired MEMBER expired)
    /// "time", "end" or "creating": the status icon.
    Q_PROPERTY(QString look MEMBER look)
    Q_PROPERTY(QString amountLabel MEMBER amountLabel)
    Q_PROPERTY(QString amountLine MEMBER amountLine)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(bool refundNote MEMBER refundNote)
    Q_PROPERTY(QString totalAmount MEMBER totalAmount)
    Q_PROPERTY(QString remainingCount MEMBER remainingCount)
    Q_PROPERTY(QString receivedCount MEMBER receivedCount)
    Q_PROPERTY(QString packetType MEMBER packetType)
    Q_PROPERTY(QString expireTime MEMBER expireTime)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString receiveUrl MEMBER receiveUrl)
    Q_PROPERTY(QString senderName MEMBER senderName)

public:
    bool expired = false;
    QString look, amountLabel, amountLine, statusText;
    bool refundNote = false;
    QString totalAmount, remainingCount, receivedCount, packetType, expireTime, code, receiveUrl, senderName;
    bool operator==(const RedPacketDetailView&) const = default;
};

class RedPackageDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY detailChanged)
    Q_PROPERTY(RedPacketDetailView view READ view NOTIFY detailChanged)

public:
    explicit RedPackageDetailController(QObject* parent = nullptr);
    ~RedPackageDetailController() override;

    void onInit() override;
    /// Reads "id", "code" and "fromSent" of a map; anything else gives none of them.
    void readArguments(const QVariant& arguments);

    const std::optional<QString>& redPacketId() const { return _id; }
    const std::optional<QString>& redPacketCode() const { return _code; }
    bool fromSent() const { return _fromSent; }
    void setDetail(const std::optional<RedPacketDetailResponse>& detail);
    bool loaded() const { return _detail.has_value(); }
    /// The loaded packet; the page redraws on detailChanged.
    const std::optional<RedPacketDetailResponse>& redPacketDetail() const { return _detail; }
    Q_INVOKABLE QString getPacketTypeText(const QString& packetType) const { return red_packet::getPacketTypeText(packetType); }
    /// The expiry in local time; empty without a packet or an expiry.
    Q_INVOKABLE QString getFormattedExpireTime() const { return _detail ? red_packet::timeText(_detail->expireTime) : QString(); }
    bool isExpired() const;

    QCoro::Task<> loadRedPacketDetail();
    /// Everything the page shows, worked out at the time of the call.
    RedPacketDetailView view() const;
    static RedPacketDetailView viewOf(const RedPacketDetailResponse& detail, bool fromSent, qint64 nowMs);

    Q_INVOKABLE void copyCode();

Q_SIGNALS:
    void detailChanged();

private:
    std::optional<QString> _id, _code;
    bool _fromSent = false;
    std::optional<RedPacketDetailResponse> _detail;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
