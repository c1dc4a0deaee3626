#pragma once
// Signing a web browser in to this account by a scanned QR code. Each step (scan, confirm, cancel)
// asks for its own one-time key, signs "timestamp=<ms>&qrKey=<key>" with it (RSA, SHA-1) and reports
// the step. The key is used for that one signature only: never stored or logged.
#include "common/base/base_controller.h"
#include "common/network/api_client.h"
#include "features/account/models/security_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <memory>
#include <optional>

/// The two requests of the QR sign-in.
namespace qrcode_login {
/// GET "/v1/uaa/authorize/token/qrKey" with "qrKey" and "scanStatus".
QCoro::Task<std::optional<QrcodeKeyResp>> getQrcodeKey(QString qrKey, ScanStatus status, ApiErrorCallback onError);
/// GET "/v1/uaa/authorize/token/qrLogin" with the report as query and the "account-id" header.
QCoro::Task<std::optional<LoginQrcodeResp>> qrcodeLogin(LoginQrcodeReq req);
/// The key of a scanned web sign-in text ("<key>&qrLogin"), or nothing for any other text.
std::optional<QString> qrKeyOf(const QString& scanned);
/// The scanner's step for a web sign-in text: reports the scan and opens the confirmation page
/// (or the retry page for an expired code). False when the text is no web sign-in.
bool handleScannedText(const QString& scanned);
} // namespace qrcode_login

class ScanLoginController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString clientIp READ clientIp NOTIFY valuesChanged)
    Q_PROPERTY(QString clientIpAddr READ clientIpAddr NOTIFY valuesChanged)
    Q_PROPERTY(QString clientDeviceName READ clientDeviceName NOTIFY valuesChanged)
    Q_PROPERTY(QString qrKey READ qrKey NOTIFY valuesChanged)

public:
    explicit ScanLoginController(QObject* parent = nullptr);
    ~ScanLoginController() override;

    QString clientIp() const { return _clientIp; }
    QString clientIpAddr() const { return _clientIpAddr; }
    QString clientDeviceName() const { return _clientDeviceName; }
    QString qrKey() const { return _qrKey; }
    const std::optional<LoginQrcodeResp>& scanInfo() const { return _scanInfo; }

    QCoro::Task<std::optional<LoginQrcodeResp>> handleQrCodeLogin(QString qrKey, ScanStatus status,
                                                                  ApiErrorCallback onError = {});
    void refreshValue(const std::optional<LoginQrcodeResp>& info);

    /// "qrKey" and "scanInfo" (a LoginQrcodeResp as a map) of the confirmation route.
    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    /// Authorize: confirms, then closes the page whatever the result.
    Q_INVOKABLE void authorize();
    /// Cancel: reports the refusal without waiting and closes the page at once.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void close();
    Q_INVOKABLE void scanAgain();

Q_SIGNALS:
    void valuesChanged();

private:
    QString _qrKey;
    std::optional<LoginQrcodeResp> _scanInfo;
    QString _clientIp;
    QString _clientIpAddr;
    QString _clientDeviceName;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
