#pragma once
// The app's side of the "ekyc_plugin" channel to the host's face-verification kit. EkycController
// runs one verification at a time and always releases the kit afterwards; EkycService puts the
// camera permission in front and turns every failure into an EkycException (315: the user left).
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

struct EkycConfig
{
    std::optional<qint64> livenessTimeoutMs;
    std::optional<qint64> ocrAutoTimeoutMs;
    std::optional<qint64> ocrRegionType;
    std::optional<bool> showPrivacyPolicyDialog;
    std::optional<qint64> language;

    /// One entry per set field, under the channel's keys.
    QVariantMap toMap() const;
};

struct EkycResult
{
    QString faceId;
};

class EkycException : public std::runtime_error
{
public:
    static constexpr int userCancel = 315;
    EkycException(int code, QString message, QString detail)
        : std::runtime_error(message.toStdString()), code(code), message(std::move(message)), detail(std::move(detail))
    {
    }
    int code;
    QString message;
    QString detail;
};

class EkycController
{
public:
    static inline const QString channelName = QStringLiteral("ekyc_plugin");
    static EkycController& instance();

    /// The kit's face id; a second start while one runs fails at once with code -1.
    QCoro::Task<EkycResult> start(QString token, EkycConfig config);
    bool isRunning() const { return _running; }

private:
    bool _running = false;
};

class EkycService
{
public:
    static EkycService& instance();

    QCoro::Task<bool> requestCameraPermission();
    QCoro::Task<EkycResult> startEkyc(EkycConfig config, QString token);
};
