#include "common/jsbridge/js_bridge.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "platform/core/ordered_json.h"
#include "platform/webview/web_view_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json toJson(const QJsonValue& value)
{
    // Through the document form, so every JSON type keeps its kind.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return nlohmann::ordered_json::parse(text.constData())[0];
}

} // namespace

JsBridge::JsBridge(WebViewController* controller) : _controller(controller) {}

void JsBridge::addSync(const QString& name, SyncHandler handler)
{
    _handlers.insert(name, Entry{std::move(handler), {}});
}

void JsBridge::addAsync(const QString& name, AsyncHandler handler)
{
    _handlers.insert(name, Entry{{}, std::move(handler)});
}

QString JsBridge::success(const QJsonValue& value)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["code"] = 0;
    out["data"] = toJson(value);
    return QString::fromStdString(out.dump());
}

QString JsBridge::failure()
{
    return QStringLiteral("{\"code\":-1}");
}

QString JsBridge::callbackScript(const QString& callback, const QJsonValue& value)
{
    return callback + QLatin1Char('(') + success(value) + QStringLiteral(".data);delete window.") + callback;
}

std::optional<QString> JsBridge::answer(const QString& message, const QString& defaultValue)
{
    if (!message.startsWith(promptPrefix))
        return std::nullopt;
    const QString method = message.mid(promptPrefix.size());
    const qsizetype dot = method.indexOf(QLatin1Char('.'));
    const QString space = dot < 0 ? QString() : method.left(dot);
    const QString name = dot < 0 ? method : method.mid(dot + 1);
    const auto it = _handlers.constFind(name);
    if (!space.isEmpty() || it == _handlers.constEnd())
        return failure();

    const std::optional<QJsonObject> parsed = parseJsonObject(defaultValue.toUtf8());
    if (!parsed)
        return failure();
    const QJsonObject& args = *parsed;
    const QJsonValue data = args.value(QStringLiteral("data"));
    if (it->sync)
        return success(it->sync(data.isUndefined() ? QJsonValue() : data));

    QString callback = args.value(QStringLiteral("_dscbstub")).toString();
    // The name is run as script: only a plain identifier is taken.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    if (!identifier.match(callback).hasMatch())
        callback.clear();
    QPointer<WebViewController> controller = _controller;
    auto done = std::make_shared<bool>(false);
    it->async(data.isUndefined() ? QJsonValue() : data, [controller, callback, done](const QJsonValue& result) {
        if (*done)
            return;
        *done = true;
        if (callback.isEmpty() || !controller)
            return;
        AppErrorZone::run(controller, [controller, js = callbackScript(callback, result)]() -> OwnedTask {
            try {
                co_await controller->runJavaScript(js);
            } catch (const std::exception& e) {
                logger.d(QStringLiteral("bridge callback failed: ") + QString::fromUtf8(e.what()));
            }
        });
    });
    return failure();
}
