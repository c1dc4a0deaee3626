#pragma once
// The AI share posters the order screens open, at their least: a sheet with the headline and the
// copy-link action. The poster pages themselves belong to the team and invite screens.
#include <QCoro/QCoroTask>
#include <QString>

class AiOrderShareInviteInComeBottomDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/AiShareIncomePoster.qml");
    /// Opens the income poster with its headline; completes when it closes.
    static QCoro::Task<> show(QString headline);
};
