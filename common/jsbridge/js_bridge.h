#pragma once
// The prompt protocol web pages use to call the app. A page calls a handler with
//   prompt("_dsbridge=" + [namespace + "."] + name, JSON.stringify({data: arg, _dscbstub: callback}))
// and gets {"code":0,"data":result} back as the prompt's text ({"code":-1} for an unknown handler,
// an argument that is not a JSON object, and asynchronous handlers). An asynchronous handler
// finishes by running, in the page, callback({"code":0,"data":result}.data);delete window.callback
#include <QJsonValue>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class WebViewController;

class JsBridge
{
public:
    static inline const QString promptPrefix = QStringLiteral("_dsbridge=");

    using SyncHandler = std::function<QJsonValue(const QJsonValue& data)>;
    /// complete() may be called later, once; calls after the page is gone do nothing.
    using Complete = std::function<void(const QJsonValue& result)>;
    using AsyncHandler = std::function<void(const QJsonValue& data, Complete complete)>;

    explicit JsBridge(WebViewController* controller);

    /// Handlers of the default (empty) namespace.
    void addSync(const QString& name, SyncHandler handler);
    void addAsync(const QString& name, AsyncHandler handler);

    /// The prompt's answer; nothing for prompts that are not bridge calls.
    std::optional<QString> answer(const QString& message, const QString& defaultValue);

    /// The JSON text of {"code":0,"data":value}, keys in that order.
    static QString success(const QJsonValue& value);
    static QString failure();
    /// The script that hands an asynchronous result to the page's callback.
    static QString callbackScript(const QString& callback, const QJsonValue& value);

private:
    struct Entry
    {
        SyncHandler sync;
        AsyncHandler async;
    };
    QPointer<WebViewController> _controller;
    QMap<QString, Entry> _handlers;
};
