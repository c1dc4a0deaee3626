/*
 * Puts a signed-in check in front of the client's GET, POST and DELETE. The check is made once,
 * before the client is called; when it fails, the coroutine ends with nullopt and the options'
 * error callback is not run.
 */
#include "common/network/signed_in_request.h"

#include "common/service/user_session.h"

QCoro::Task<ApiClient::Data> signedInGet(QString path, ApiClient::GetOptions options)
{
    if (!UserSession::signedIn())
        co_return std::nullopt;
    co_return co_await ApiClient::instance().get(std::move(path), std::move(options));
}

QCoro::Task<ApiClient::Data> signedInPost(QString path, ApiClient::PostOptions options)
{
    if (!UserSession::signedIn())
        co_return std::nullopt;
    co_return co_await ApiClient::instance().post(std::move(path), std::move(options));
}

QCoro::Task<ApiClient::Data> signedInDelete(QString path, ApiClient::DeleteOptions options)
{
    if (!UserSession::signedIn())
        co_return std::nullopt;
    co_return co_await ApiClient::instance().delete_(std::move(path), std::move(options));
}
