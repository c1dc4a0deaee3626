#pragma once
// The load state of a screen body, as LoadStateLayout.qml shows it: the skeleton while loading, the
// content, the empty view or the error view. Controllers hand it to QML as an int.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace load_state {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoadState)

// Declared in the order the states are listed; the values stay what the controllers already hand out.
enum LoadState { State_Success = 1, State_Error = 3, State_Loading = 0, State_Empty = 2 };
Q_ENUM_NS(LoadState)
} // namespace load_state

using LoadState = load_state::LoadState;
