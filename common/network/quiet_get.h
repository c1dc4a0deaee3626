#pragma once
// A background read whose failure the caller only logs: no loading overlay and no message.
#include "common/network/api_client.h"

/// The envelope's data; nothing after a failure, unless rethrow asks for the failure instead.
QCoro::Task<ApiClient::Data> quietGet(QString path, QVariantMap query = {}, bool rethrow = false);
