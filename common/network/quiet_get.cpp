/*
 * Wraps the shared client's GET in options that route a failure to hideApiError and leave
 * rethrowing to the caller.
 */
#include "common/network/quiet_get.h"

QCoro::Task<ApiClient::Data> quietGet(QString path, QVariantMap query, bool rethrow)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(std::move(query));
    options.isReThrowError = rethrow;
    options.errorCallback = hideApiError;
    co_return co_await ApiClient::instance().get(std::move(path), options);
}
