#include "host/ekyc_plugin/ekyc_plugin.h"

#include <QVariantMap>
#include <cmath>
#include <limits>

namespace {

bool holds(const QVariantMap& map, const char* key)
{
    const auto it = map.constFind(QLatin1String(key));
    return it != map.constEnd() && it->isValid() && !it->isNull();
}

// Whole numbers as the caller sends them; a real number loses its fraction, true and false are 1 and 0.
qint64 wholeNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = std::trunc(value.toDouble());
        if (!std::isfinite(d))
            return 0;
        if (d >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    default:
        return value.toLongLong();
    }
}

bool truthValue(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    return wholeNumber(value) != 0;
}

} // namespace

quint64 EkycPlugin::int2langtype(qint64 value)
{
    static constexpr quint64 table[] = {3, 1, 2};
    const quint64 diff = static_cast<quint64>(value) - 1u;
    return diff > 2 ? 0 : table[diff];
}

FaceKitConfig EkycPlugin::configFor(const QVariant& arguments)
{
    const QVariantMap args = arguments.toMap();
    FaceKitConfig config;
    config.token = args.value(QStringLiteral("token"));
    const QVariantMap settings = args.value(QStringLiteral("config")).toMap();
    if (holds(settings, "liveness_timeout_ms"))
        config.livenessTimeoutMs = double(wholeNumber(settings.value(QStringLiteral("liveness_timeout_ms"))));
    if (holds(settings, "ocr_auto_timeout_ms"))
        config.ocrAutoTimeoutMs = double(wholeNumber(settings.value(QStringLiteral("ocr_auto_timeout_ms"))));
    if (holds(settings, "ocr_region_type"))
        config.ocrRegionType = int2ocrtype(wholeNumber(settings.value(QStringLiteral("ocr_region_type"))));
    if (holds(settings, "show_privacy_policy_dialog"))
        config.showPrivacyPolicyDialog = truthValue(settings.value(QStringLiteral("show_privacy_policy_dialog")));
    if (holds(settings, "language"))
        config.languageType = int2langtype(wholeNumber(settings.value(QStringLiteral("language"))));
    return config;
}

void EkycPlugin::registerWithRegistrar(PluginRegistrar& registrar)
{
    auto plugin = std::make_shared<EkycPlugin>();
    // The channel's handler owns the plug-in; it goes with the engine.
    registrar.addMethodCallDelegate(QString::fromLatin1(kChannel),
                                    [plugin](const MethodCall& call, const MethodResult& result) {
                                        plugin->handleMethodCall(call, result);
                                    });
}

void EkycPlugin::handleMethodCall(const MethodCall& call, const MethodResult& result)
{
    if (call.method == QLatin1String("start")) {
        start(call, result);
        return;
    }
    if (call.method == QLatin1String("release")) {
        FaceKit::provider().discardSharedInstance();
        result.success(QVariant());
        return;
    }
    result.notImplemented();
}

void EkycPlugin::start(const MethodCall& call, const MethodResult& result)
{
    if (*_pending) {
        // The kit keeps only the latest start's callbacks: taking this one on would leave the first
        // unanswered for good.
        result.error(QString::number(kBusyCode), QStringLiteral("A verification is already running"), QString());
        return;
    }
    const FaceKitConfig config = configFor(call.arguments);
    *_pending = true;
    // Each callback answers at most once, and only the first of the two counts.
    auto answered = std::make_shared<bool>(false);
    std::shared_ptr<bool> pending = _pending;
    FaceKit::Success onSuccess = [result, answered, pending](int, const QString& message, const QVariant&) {
        if (std::exchange(*answered, true))
            return;
        *pending = false;
        result.success(message);
    };
    FaceKit::Failure onFailure = [result, answered, pending](int code, const std::optional<QString>& message,
                                                             const QVariant& extra) {
        if (std::exchange(*answered, true))
            return;
        *pending = false;
        const QVariant details = extra.metaType().id() == QMetaType::QString ? extra : QVariant(QString());
        result.error(QString::asprintf("%d", code), message, details);
    };
    FaceKit::provider().sharedInstance().start(config, std::move(onSuccess), std::move(onFailure));
}
