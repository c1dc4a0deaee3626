#pragma once
// What the red packet controllers share: catalogue texts, fire-and-forget tasks, the dialogs and
// sheets they open, and the signed-in user's name.
#include "features/red_package/models/red_packet_models.h"
#include "l10n/lt_text.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace red_packet {
/// Runs the task to its end in the app's error zone, not awaited.
void start(QCoro::Task<> task);
/// "qrc:/App/features/red_package/<path>".
QUrl qml(const char* path);
/// Opens a sheet of ours as a modal bottom sheet; its close value, or null when dismissed.
QCoro::Task<QVariant> sheet(const char* file, QVariantMap properties, bool dismissible = true);
/// Opens a dialog of ours; its close value, or null when dismissed.
QCoro::Task<QVariant> dialog(const char* file, QVariantMap properties, bool dismissible = true);
/// The signed-in user's one-line name, empty when nobody is signed in.
QString displayUserName();
/// The home controller's share link, empty until it has one.
QString shareDefaultLink();
/// Tests name the link themselves; a null text restores the home controller's.
void setShareDefaultLinkForTest(const QString& link);
/// Current time of the app clock.
qint64 nowMs();
/// Route arguments as a map (a map handed over by QML arrives as a script value); nothing for
/// arguments of any other form.
std::optional<QVariantMap> argumentsMap(const QVariant& arguments);
/// "/redPackageDetail" arguments of a row, or nothing to open.
std::optional<QVariantMap> detailArguments(const QString& code, const QString& id);
} // namespace red_packet
