#pragma once
#include "common/network/http/http_engine.h"

/// Sets the headers every request carries (tenant, language, platform, channel, account) and, for
/// a signed-in user, the bearer token and user id.
class CommonInterceptor : public HttpInterceptor
{
public:
    void onRequest(RequestOptions& options) override;
};
