#pragma once
// The face-verification kit as the "ekyc_plugin" channel uses it: a configuration with the kit's
// defaults, a process-wide shared instance that a start runs on, and its discard.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <optional>

struct FaceKitConfig
{
    QVariant token;
    double livenessTimeoutMs = 30000;
    double ocrAutoTimeoutMs = 20000;
    qint64 ocrRegionType = 0;
    bool showPrivacyPolicyDialog = true;
    /// 0 the device's language, 1 simplified Chinese, 2 traditional Chinese, 3 English.
    quint64 languageType = 3;

    bool operator==(const FaceKitConfig&) const = default;
};

/// The kit's error codes.
namespace FaceKitCode {
inline constexpr int userCancelled = 315;
inline constexpr int settingsUnavailable = 322;
inline constexpr int incompleteConfig = 310;
inline constexpr int missingResource = 311;
inline constexpr int unusableToken = 210;
inline constexpr int faceCheckFailed = -1;
inline constexpr int documentDetectionFailed = -2;
} // namespace FaceKitCode

class FaceKit
{
public:
    using Success = std::function<void(int code, const QString& message, const QVariant& token)>;
    using Failure = std::function<void(int code, const std::optional<QString>& message, const QVariant& extra)>;

    virtual ~FaceKit() = default;

    /// Shows the kit's screens; calls exactly one callback once, on the UI thread. A configuration it
    /// refuses outright is failed before this returns.
    virtual void start(const FaceKitConfig& config, Success onSuccess, Failure onFailure) = 0;

    /// The kit's provider: the shared instance (made on first use) and its discard.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual FaceKit& sharedInstance() = 0;
        /// Empties the shared instance; a running flow goes on. Nothing to do when there is none.
        virtual void discardSharedInstance() = 0;
    };

    /// The provider the plug-in uses: the local stand-in unless a test installs another.
    static Provider& provider();
    /// Installs a provider (tests); nullptr restores the stand-in. The caller keeps ownership.
    static void setProvider(Provider* provider);
};
