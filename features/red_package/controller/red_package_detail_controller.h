#pragma once
// One red packet's detail ("/redPackageDetail"): looked up once by its code (or id), shown as the
// sender's view (what remains, the refund note) or the general one (what was claimed).
#include "common/base/base_controller.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

class RedPackageDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap view READ view NOTIFY detailChanged)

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
    bool isExpired() const;

    QCoro::Task<> loadRedPacketDetail();
    /// Everything the page shows, worked out at the time of the call.
    QVariantMap view() const;
    static QVariantMap viewOf(const RedPacketDetailResponse& detail, bool fromSent, qint64 nowMs);

    Q_INVOKABLE void copyCode();

Q_SIGNALS:
    void detailChanged();

private:
    std::optional<QString> _id, _code;
    bool _fromSent = false;
    std::optional<RedPacketDetailResponse> _detail;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
