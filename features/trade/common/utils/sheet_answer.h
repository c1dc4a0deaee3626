#pragma once
// The answer of a chooser shown as a bottom sheet, for callers that only read keys of it.
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

/// What the sheet closed with; empty when it was dismissed or could not open.
QCoro::Task<QVariantMap> bottomSheetAnswer(RoutePage page);
