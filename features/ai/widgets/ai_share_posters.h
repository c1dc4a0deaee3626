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

/// The AI invite poster at its least: the same sheet with the invite headline.
class AiShareInviteBottomDialog
{
public:
    static QCoro::Task<> show();
};

/// The order share-and-invite poster at its least; orderId may be empty (the product page's share).
class AiOrderShareInviteBottomDialog
{
public:
    static QCoro::Task<> show(QString orderId);
};
