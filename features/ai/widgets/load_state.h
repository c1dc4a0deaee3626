#pragma once
// The load state of an AI page body, shared by its controllers and LoadStateLayout.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace LoadState {
Q_NAMESPACE
QML_ELEMENT
enum Value : int { State_Loading = 0, State_Success = 1, State_Empty = 2, State_Error = 3 };
Q_ENUM_NS(Value)
} // namespace LoadState
