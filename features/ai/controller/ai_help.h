#pragma once
// The help taps of the AI and team screens: a help-centre article in the web view, and the
// explanation of a term in a dialog with one button (the QML's AiDialogs.explain is the same).
#include <QCoro/QCoroTask>
#include <QString>

namespace ai_help {

/// Opens the article whose address address() asks of the back end, under title (none by default).
void openArticle(QCoro::Task<QString> (*address)(), const QString& title = QString());

/// Shows title and content with one button: button, or "I know" without one.
void explain(const QString& title, const QString& content, const QString& button = QString());

} // namespace ai_help
