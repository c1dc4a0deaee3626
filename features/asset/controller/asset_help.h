#pragma once
// The help centre pages the deposit and withdrawal screens open.
#include <QCoro/QCoroTask>
#include <QString>

namespace asset_help {

/// The web page at url under the help centre's title.
QCoro::Task<> openHelpCentre(QString url);

} // namespace asset_help
