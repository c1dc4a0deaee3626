#pragma once
// The AI share sheets: the invite and team invite posters with their carousel, and the order
// screens' single posters (the order poster and the income poster).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class QQuickItem;

/// What the order and income posters' buttons do: save the sheet's own poster, copy the invite
/// link, hand the poster with the link to the system share sheet. The order poster logs each tap.
class AiOrderShareSheetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString posterKey READ posterKey CONSTANT)
    Q_PROPERTY(bool orderPoster READ orderPoster CONSTANT)
    Q_PROPERTY(QString shareText READ shareText CONSTANT)

public:
    static inline const QString clickEvent = QStringLiteral("vevoz_order_share_click");

    /// orderPoster: the order poster (with its order id, may be empty); else the income poster.
    AiOrderShareSheetState(bool orderPoster, QString orderId, QString shareText, QObject* parent = nullptr);

    QString posterKey() const { return _posterKey; }
    bool orderPoster() const { return _orderPoster; }
    QString shareText() const { return _shareText; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void copyLink();
    /// moreSlot: the "More" cell, whose place anchors the system sheet and which shows whether the
    /// sheet is still there to close.
    Q_INVOKABLE void more(QQuickItem* moreSlot = nullptr);

private:
    void logClick(const QString& channel) const;
    QString _posterKey;
    bool _orderPoster;
    QString _orderId;
    QString _shareText;
};

class AiOrderShareInviteInComeBottomDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/share/AiOrderSharePosterSheet.qml");
    /// Opens the income poster with its headline; completes when it closes.
    static QCoro::Task<> show(QString shareText);
};

/// The AI invite sheet: the back end's posters with the user's invitation. Logs how long it was open.
class AiShareInviteBottomDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/share/AiShareInviteBottomDialog.qml");
    static QCoro::Task<> show();
};

/// The team invite sheet: three posters of yesterday's team figures. Logs how long it was open.
class AiTeamInviteBottomDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/share/AiTeamInviteBottomDialog.qml");
    static QCoro::Task<> show();
};

/// The order share-and-invite poster; orderId may be empty (the product page's share).
class AiOrderShareInviteBottomDialog
{
public:
    static QCoro::Task<> show(QString orderId);
};
