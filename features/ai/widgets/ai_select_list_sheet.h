#pragma once
// The AI screens' one-choice list sheet (AiSelectListSheet.qml), opened in place of any open sheet.
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>
#include <optional>

namespace ai_select_list {

/// Shows the entries ({name, selected}) under the title; the index picked, nothing when closed.
QCoro::Task<std::optional<int>> pick(QString title, QVariantList entries);

} // namespace ai_select_list
