#pragma once
// The build flavours and the one place that answers flavour-dependent questions.
//
// The QA flavour can be pointed at the production back end at run time (the QA runtime
// environment); the choice is stored under "local_qa_runtime_env" and takes effect at the next
// start, since the line list and the HTTP client's base URL are settled at start-up.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

/// Declaration order matters: the chat settings go by position (the first member against the rest).
enum class Flavor { prod, prodOfficial, prodOfficialLine2, qa };
enum class QaRuntimeEnv { prod, qa };

/// "prod", "prodOfficial", "prodOfficialLine2", "qa".
QString flavorName(Flavor flavor);
/// "prod", "qa".
QString qaRuntimeEnvName(QaRuntimeEnv env);

class F
{
public:
    /// The running flavour; set once by the QA entry, absent for a build started through the plain
    /// entry.
    static std::optional<Flavor> currentFlavor;

    static inline const QString qaRuntimeEnvKey = QStringLiteral("local_qa_runtime_env");

    /// The channel name reported in "app-channel".
    static QString flavorClientName();
    /// Sent in "platform-account-id".
    static int platformAccountId();
    /// The flavour name sent by the device sync; absent with no flavour.
    static std::optional<QString> flavorSyncName();

    static QaRuntimeEnv qaRuntimeEnv() { return _qaRuntimeEnv; }
    /// True only for the qa flavour talking to the test back end.
    static bool isQaNetworkEnv();
    static bool isProdNetworkEnv() { return !isQaNetworkEnv(); }

    /// The chat service application of the effective flavour.
    static qint64 imSdkAppID();
    /// The chat application's secret key, a setting of the build.
    static QString imAppKey();
    /// The chat push certificate id; depends on whether the app's bundle identifier is the build's
    /// primary one.
    static QCoro::Task<int> imApnsCertificateID();

    /// In the qa flavour: reads the stored environment ("prod" selects prod, anything else qa).
    static void initQaRuntimeEnv();
    /// In the qa flavour: switches the environment and stores its name (mirrored).
    static void setQaRuntimeEnv(QaRuntimeEnv env);

    /// The flavour the chat settings follow: no flavour, and qa pointed at prod, count as prod.
    static Flavor _effectiveFlavorForRuntime();

    /// Test hook: no flavour, environment qa.
    static void resetForTest();

private:
    static QaRuntimeEnv _qaRuntimeEnv;
};
