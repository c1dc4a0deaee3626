#pragma once
// A request of the signed-in user's own data. Signed out there is nobody to ask for: nothing goes on
// the wire and the caller gets no data, as after a failure it handles itself.
#include "common/network/api_client.h"

/// The envelope's data, sent with the caller's options as they are; nothing while signed out.
QCoro::Task<ApiClient::Data> signedInGet(QString path, ApiClient::GetOptions options);
QCoro::Task<ApiClient::Data> signedInPost(QString path, ApiClient::PostOptions options);
QCoro::Task<ApiClient::Data> signedInDelete(QString path, ApiClient::DeleteOptions options);
