#pragma once
#include "common/network/http/http_types.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

/// Probes url with one GET on a fresh connection (the connect time is part of the result) and
/// answers the milliseconds until the answer's head for a 200 (the body is not read), or 5000 for
/// any other status or failure
/// (including a connection not made within 3 s, or the cancel token firing).
///
/// The probe runs on a worker thread with its own network access, so a busy UI thread cannot
/// inflate the figure: the line choice reflects the network, not the app's own load.
QCoro::Task<int> getRequestUrlLatency(QString url, std::shared_ptr<CancelToken> cancelToken = nullptr);
