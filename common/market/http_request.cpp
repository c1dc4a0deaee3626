#include "common/market/http_request.h"

#include "common/service/user_session.h"
#include "common/utils/safe_convert.h"

#include "common/log/logger.h"
#include "common/network/request_locale.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "platform/get/get.h"

#include <QJsonObject>

int Request::_overlayHolds = 0;

Request& Request::instance()
{
    static Request request;
    return request;
}

QString Request::langValue(const std::optional<AppLocale>& locale)
{
    if (!locale || locale->languageCode() != QLatin1String("zh"))
        return QStringLiteral("en");
    const QString country = locale->countryCode().value_or(QString());
    if (country == QLatin1String("CN"))
        return QStringLiteral("cn");
    if (country == QLatin1String("TW"))
        return QStringLiteral("hk");
    return QStringLiteral("en");
}

bool Request::skippedWhenSignedOut(const QString& path)
{
    if (path.contains(QLatin1String("/user/")))
        return true;
    return path.contains(QLatin1String("/trade/")) && path != QLatin1String("/v1/spot/market/public/trade/recent");
}

bool Request::_isLogin()
{
    return UserSession::signedIn();
}

void Request::_logCatch(const std::exception& e)
{
    logger.e(QStringLiteral("catchError ") + QString::fromUtf8(e.what()));
}

void Request::_holdOverlay()
{
    if (_overlayHolds++ == 0)
        Loading::show(LoadingMaskType::clear);
}

void Request::_releaseOverlay()
{
    if (_overlayHolds == 0)
        return;
    if (--_overlayHolds == 0)
        Loading::dismiss();
}

Request::Response Request::unwrap(const ApiClient::Data& data)
{
    if (!data)
        return std::nullopt;
    const QJsonValue inner = data->value(QStringLiteral("data"));
    const bool integer = inner.isDouble() && exactInt64(inner.toDouble());
    if (inner.isArray() || inner.isBool() || inner.isString() || integer)
        return inner;
    return QJsonValue(*data);
}

QCoro::Task<Request::Response> Request::_send(bool showLoading, std::function<QCoro::Task<ApiClient::Data>()> issue)
{
    if (showLoading)
        _holdOverlay();
    ApiClient::Data data;
    try {
        data = co_await issue();
    } catch (const std::exception& e) {
        _logCatch(e);
        if (showLoading)
            _releaseOverlay();
        throw;
    }
    if (showLoading)
        _releaseOverlay();
    co_return unwrap(data);
}

QCoro::Task<Request::Response> Request::get(QString path, GetArgs args)
{
    if (!_isLogin() && skippedWhenSignedOut(path))
        co_return std::nullopt;
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(args.queryParameters);
    options.queryOrder = args.queryOrder;
    options.headers = HttpHeaders{{QByteArray("lang"), langValue(currentRequestLocale()).toUtf8()}};
    options.errorCallback = args.apiErrorHandler;
    options.isReThrowError = args.isReThrowError;
    co_return co_await _send(args.isShowLoading, [&] { return ApiClient::instance().get(path, options); });
}

QCoro::Task<Request::Response> Request::post(QString path, PostArgs args)
{
    ApiClient::PostOptions options = ApiClient::PostOptions::withoutLoading(args.data);
    options.queryParameters = args.queryParameters;
    options.queryOrder = args.queryOrder;
    options.headers = args.headers;
    options.errorCallback = args.apiErrorHandler;
    options.isReThrowError = args.isReThrowError;
    co_return co_await _send(args.isShowLoading, [&] { return ApiClient::instance().post(path, options); });
}

QCoro::Task<ApiClient::Data> Request::put(QJsonObject body, QString path)
{
    ApiClient::PutOptions options = ApiClient::PutOptions::withoutLoading(QJsonValue(body));
    options.isReThrowError = true;
    try {
        co_return co_await ApiClient::instance().put(path, options);
    } catch (const std::exception& e) {
        _logCatch(e);
        throw;
    }
}

QCoro::Task<ApiClient::Data> Request::delete_(QString path, RequestBody data)
{
    const ApiClient::DeleteOptions options = ApiClient::DeleteOptions::withoutLoading(data);
    try {
        co_return co_await ApiClient::instance().delete_(path, options);
    } catch (const std::exception& e) {
        _logCatch(e);
        co_return std::nullopt;
    }
}
