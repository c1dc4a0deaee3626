#pragma once
// The three dialogs of ending custody, shared by the order detail and the end-custody page: the
// confirmation (before or at the top tier) and the success dialog with its share offer.
#include "features/ai/models/ai_records.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace end_hosting {

inline const QString oneDialogUrl = QStringLiteral("qrc:/App/features/ai/widgets/EndHostingOneDialog.qml");
inline const QString towDialogUrl = QStringLiteral("qrc:/App/features/ai/widgets/EndHostingTowDialog.qml");
inline const QString threeDialogUrl = QStringLiteral("qrc:/App/features/ai/widgets/EndHostingThreeDialog.qml");

/// The texts of the confirmation the information asks for: "title", "message", "days" (the accent
/// figure of the one-order line, else empty), "question", "currentLine", "upgradeLine" (empty at
/// the top tier), "endText", "continueText", and "top" (whether it is the top-tier dialog).
QVariantMap confirmTexts(const CancelInfoEntity& info);
/// The share poster's headline for the earnings.
QString shareHeadline(const QString& earnings);

/// Closes an open dialog, shows the confirmation and waits: true when the user chose to end;
/// "Continue" shows its message and gives false, as does closing the dialog another way.
QCoro::Task<bool> confirm(CancelInfoEntity info);
/// The same with the dialog named: the top-tier one (`EndHostingTowDialog`) or the other.
QCoro::Task<bool> confirm(CancelInfoEntity info, bool topTier);
/// Closes an open dialog and shows the success dialog; "Share" opens the earnings poster.
QCoro::Task<> showSuccess(QString earnings);

} // namespace end_hosting
