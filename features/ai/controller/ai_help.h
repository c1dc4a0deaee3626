#pragma once
// The AI screens' help taps: a help-centre article in the web view, and an explanation dialog with
// the one "I know" button.
#include <QCoro/QCoroTask>
#include <QString>

namespace ai_help {

/// Opens, untitled, the article whose address address() asks of the back end.
void openArticle(QCoro::Task<QString> (*address)());

/// Shows title and content with the one "I know" button.
void explain(const QString& title, const QString& content);

} // namespace ai_help
