#include "common/service/app_state_service.h"

#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"
#include "platform/router/router.h"

#include <QJsonDocument>
#include <stdexcept>

namespace {

QVariantMap toMap(const QVariantHash& hash)
{
    QVariantMap out;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

bool isSecretArgumentKey(const QString& key)
{
    if (isSecretFieldName(key))
        return true;
    const QString k = key.toLower();
    // Variants of the redacted names that route arguments use ("newLoginPassword", "qrKey", ...).
    for (const char* suffix : {"password", "pwd", "token", "secret", "privatekey", "secretkey", "apikey", "qrkey",
                               "verifycode", "verificationcode", "emailcode", "smscode", "mobilecode", "googlecode"})
        if (k.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

QJsonValue safeValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return AppStateService::safeArguments(value.toMap());
    if (value.typeId() == QMetaType::QVariantHash) {
        return AppStateService::safeArguments(toMap(value.toHash()));
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QJsonArray out;
        for (const QVariant& v : value.toList())
            out.append(safeValue(v));
        return out;
    }
    // A value JSON cannot hold is stored as null rather than failing every later write.
    return QJsonValue::fromVariant(value);
}

} // namespace

QJsonObject AppStateService::safeArguments(const QVariantMap& arguments)
{
    QJsonObject out;
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
        if (isSecretArgumentKey(it.key()))
            continue;
        out.insert(it.key(), safeValue(it.value()));
    }
    return out;
}

void AppStateService::savePageToStack(const QString& route, const std::optional<QVariantMap>& arguments,
                                      const std::optional<QVariantMap>& parameters)
{
    try {
        QJsonObject params;
        if (parameters)
            for (auto it = parameters->cbegin(); it != parameters->cend(); ++it)
                if (!isSecretArgumentKey(it.key()))
                    params.insert(it.key(), it.value().toString());
        const QJsonObject args = arguments ? safeArguments(*arguments) : QJsonObject();
        if (!_pageStack.isEmpty() && _pageStack.last().toObject().value(QStringLiteral("route")).toString() == route) {
            QJsonObject last = _pageStack.last().toObject();
            last.insert(QStringLiteral("params"), params);
            last.insert(QStringLiteral("arguments"), args);
            _pageStack.replace(_pageStack.size() - 1, last);
            MvtLog::d(QStringLiteral("更新页面参数: ") + route);
        } else {
            _pageStack.append(QJsonObject{{QStringLiteral("route"), route},
                                          {QStringLiteral("params"), params},
                                          {QStringLiteral("arguments"), args},
                                          {QStringLiteral("timestamp"), Clock::instance().nowMs()}});
            while (_pageStack.size() > kMaxEntries)
                _pageStack.removeFirst();
            MvtLog::d(QStringLiteral("添加新页面到栈: %1, 栈大小: %2").arg(route).arg(_pageStack.size()));
        }
        _currentRoute = route;
        _savePageStack();
        Q_EMIT changed();
    } catch (const std::exception& e) {
        MvtLog::e(QStringLiteral("保存页面到栈失败: ") + QString::fromUtf8(e.what()));
    }
}

void AppStateService::_savePageStack()
{
    try {
        KeyValueStorage& kv = KeyValueStorage::instance();
        // Each entry's keys go in their documented order: "route", "params", "arguments", "timestamp".
        OrderedJson stack = OrderedJson::array();
        for (const QJsonValue& value : _pageStack) {
            const QJsonObject entry = value.toObject();
            OrderedJson ordered = OrderedJson::object();
            for (const char* key : {"route", "params", "arguments", "timestamp"})
                if (entry.contains(QLatin1String(key)))
                    ordered[key] = toOrderedJson(entry.value(QLatin1String(key)));
            stack.push_back(std::move(ordered));
        }
        kv.putString(pageStackKey, dumpCompactString(stack));
        kv.putString(currentRouteKey, _currentRoute);
    } catch (const std::exception& e) {
        MvtLog::e(QStringLiteral("保存页面栈失败: ") + QString::fromUtf8(e.what()));
    }
}

void AppStateService::_loadPageStack()
{
    try {
        KeyValueStorage& kv = KeyValueStorage::instance();
        const QString stack = kv.getString(pageStackKey);
        const QString route = kv.getString(currentRouteKey);
        if (!stack.isEmpty()) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(stack.toUtf8(), &error);
            if (!doc.isArray())
                throw std::runtime_error(error.error != QJsonParseError::NoError ? error.errorString().toStdString()
                                                                                 : std::string("not a list"));
            QJsonArray entries;
            for (const QJsonValue& v : doc.array())
                entries.append(v.toObject());
            // An older build kept every entry; keep the newest ones.
            while (entries.size() > kMaxEntries)
                entries.removeFirst();
            _pageStack = entries;
            MvtLog::d(QStringLiteral("加载页面栈: %1 个页面").arg(_pageStack.size()));
        }
        if (!route.isEmpty())
            _currentRoute = route;
    } catch (const std::exception& e) {
        MvtLog::e(QStringLiteral("加载页面栈失败: ") + QString::fromUtf8(e.what()));
    }
}

void RouteListenerService::onInit()
{
    _lifecycle = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
                         &RouteListenerService::didChangeAppLifecycleState);
}

void RouteListenerService::onClose()
{
    disconnect(_lifecycle);
}

void RouteListenerService::didChangeAppLifecycleState(AppLifecycleState state)
{
    if (state != AppLifecycleState::paused)
        return;
    _saveCurrentRoute(Router::instance().currentRoute());
    LogService::instance().flush();
}

void RouteListenerService::_saveCurrentRoute(const QString& route)
{
    try {
        AppStateService* state = Get::find<AppStateService>();
        const RouteParameters routeParams = Router::instance().parameters();
        std::optional<QVariantMap> parameters;
        if (!routeParams.isEmpty()) {
            QVariantMap p;
            for (auto it = routeParams.cbegin(); it != routeParams.cend(); ++it)
                p.insert(it.key(), it.value());
            parameters = p;
        }
        const QVariant args = Router::instance().arguments();
        std::optional<QVariantMap> arguments;
        if (args.typeId() == QMetaType::QVariantMap)
            arguments = args.toMap();
        else if (args.typeId() == QMetaType::QVariantHash) {
            arguments = toMap(args.toHash());
        } else if (args.isValid() && !args.isNull())
            throw std::runtime_error(std::string("route arguments are not a map: ") + args.typeName());
        state->savePageToStack(route, arguments, parameters);
        MvtLog::d(QStringLiteral("保存页面到栈: ") + route);
    } catch (const std::exception& e) {
        MvtLog::e(QStringLiteral("保存页面到栈失败: ") + QString::fromUtf8(e.what()));
    }
}
