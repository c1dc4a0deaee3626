#pragma once
// The note picker of a note market's sell order: the user's notes in the trade kit's titled sheet.
#include <QVariantList>
#include <QVariantMap>
#include <functional>

/// Opens "Select Softnote" on the notes; onSelect receives the chosen note. Dismissing the sheet, or
/// tapping a frozen note, chooses nothing.
void showSelectSoftnoteWidget(QVariantList notes, std::function<void(const QVariantMap&)> onSelect);
