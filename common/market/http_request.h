#pragma once
// The trade module's thin layer over ApiClient: skips user and trade queries while nobody is
// signed in, adds the "lang" header to queries, owns an optional loading overlay, and unwraps
// list and scalar payloads. Every failure is logged before it goes on to the caller.
//
// The overlay is counted: it stays up while any call that asked for it runs, and a failing call
// takes away only its own showing, never one another part of the app made.
#include "common/network/api_client.h"
#include "l10n/app_locale.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

class Request
{
public:
    /// Nothing (absent), or a map, list, bool, string or integer.
    using Response = std::optional<QJsonValue>;

    struct GetArgs
    {
        QVariantMap queryParameters;
        QStringList queryOrder;
        ApiErrorCallback apiErrorHandler;
        bool isShowLoading = false;
        bool isReThrowError = true;
        /// Sets the query in the order given; the map alone would send it sorted by name.
        void query(std::initializer_list<std::pair<QString, QVariant>> items)
        {
            for (const auto& [name, value] : items) {
                queryParameters.insert(name, value);
                queryOrder << name;
            }
        }
    };
    struct PostArgs
    {
        RequestBody data;
        QVariantMap queryParameters;
        QStringList queryOrder;
        HttpHeaders headers;
        ApiErrorCallback apiErrorHandler;
        bool isShowLoading = false;
        bool isReThrowError = true;
        /// Sets the query in the order given; the map alone would send it sorted by name.
        void query(std::initializer_list<std::pair<QString, QVariant>> items)
        {
            for (const auto& [name, value] : items) {
                queryParameters.insert(name, value);
                queryOrder << name;
            }
        }
    };

    static Request& instance();

    QCoro::Task<Response> get(QString path, GetArgs args);
    QCoro::Task<Response> get(QString path) { return get(std::move(path), GetArgs()); }
    QCoro::Task<Response> post(QString path, PostArgs args);
    QCoro::Task<Response> post(QString path) { return post(std::move(path), PostArgs()); }
    QCoro::Task<ApiClient::Data> put(QJsonObject body, QString path);
    QCoro::Task<ApiClient::Data> delete_(QString path, RequestBody data = {});

    /// "cn" for zh_CN, "hk" for zh_TW, "en" otherwise.
    static QString langValue(const std::optional<AppLocale>& locale);
    /// Whether a signed-out get of path is skipped.
    static bool skippedWhenSignedOut(const QString& path);
    /// Payload as callers see it.
    static Response unwrap(const ApiClient::Data& data);

    /// Calls holding the overlay now.
    static int overlayHolds() { return _overlayHolds; }

private:
    static bool _isLogin();
    static void _holdOverlay();
    static void _releaseOverlay();
    static void _logCatch(const std::exception& e);
    // Holds the overlay when asked, around a call issued only once the overlay is up.
    static QCoro::Task<Response> _send(bool showLoading, std::function<QCoro::Task<ApiClient::Data>()> issue);
    static int _overlayHolds;
};
