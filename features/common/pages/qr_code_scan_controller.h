#pragma once
// The QR-code scan page ("/qrcodeScan"): it hands the first scanned text back to the screen that
// opened it, then acts on it: a group invitation opens the join-group page, a web sign-in code
// ("<key>&qrLogin") starts the confirmation of that sign-in for the signed-in account.
#include "common/base/base_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class QRCodeScanController : public BaseController
{
    Q_OBJECT

public:
    /// Confirms a web sign-in for the key (the sign-in-by-QR flow): the confirmation response, or
    /// nothing. onError sees the API error code of reading the key's record first and answers
    /// whether it took care of it.
    using QrLoginHandler =
        std::function<QCoro::Task<std::optional<QVariantMap>>(QString key, std::function<bool(int code)> onError)>;

    explicit QRCodeScanController(QObject* parent = nullptr);

    void dispatchAction(const QString& text);
    QCoro::Task<> _redirectQrCodeLogin(QString key);

    static void setQrLoginHandler(QrLoginHandler handler);
    /// Asks for the camera, then opens the scanner: the first code read, or nothing when the camera
    /// was refused, the scanner was left without a code or the code is blank.
    static QCoro::Task<std::optional<QString>> scanText(const QObject* context);
    /// The group-invitation code in text; nothing when text holds no invitation link.
    static std::optional<QString> inviteGroupCode(const QString& text);
};

/// What the scan page shows and does; QML creates one per page.
class QRCodeScanPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool cameraAllowed READ cameraAllowed NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    Q_PROPERTY(bool handled READ handled NOTIFY changed)
    Q_PROPERTY(qint64 routeKey MEMBER _routeKey)

public:
    explicit QRCodeScanPageState(QObject* parent = nullptr);
    ~QRCodeScanPageState() override;

    bool cameraAllowed() const { return _cameraAllowed; }
    bool hasCamera() const { return _hasCamera; }
    bool handled() const { return _handled; }

    /// The cut-out's side in design units: 180 on screens narrower or lower than 375 points.
    Q_INVOKABLE static double scanArea(double screenWidth, double screenHeight);

    /// Registers the controller and asks for the camera.
    Q_INVOKABLE void start();
    /// A code read by the camera or from a picked picture. Only the first non-empty one counts.
    Q_INVOKABLE void onCodeScanned(const QString& text);
    /// Picks a picture and reads the first code in it.
    Q_INVOKABLE void pickImage();

    /// Tests: whether a camera is there, whatever the machine has.
    static void setCameraAvailableForTest(std::optional<bool> available);

Q_SIGNALS:
    void changed();
    /// The camera should stop (the page is closing with its result).
    void pauseCamera();

private:
    QCoro::Task<> checkCameraPermission();
    QCoro::Task<> pick();

    bool _cameraAllowed = false;
    bool _hasCamera = false;
    bool _handled = false;
    bool _registered = false;
    qint64 _routeKey = 0;
};
