#pragma once
// Leads the user into the flash-sale activity ("Earn big daily"), a web page on the line's web host:
// a guest signs in first; a user with neither identity verification nor an earlier fixed-term AI
// investment sees the participation rules; a user without an inviter is asked for an invitation
// code; everyone else gets the page with the activity and sale-session ids in its query.
#include <QCoro/QCoroTask>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// What the flash-sale entry asks of the identity-verification and AI services and of the flash sale.
struct DailyGoldServices
{
    /// Refreshes the KYC status; nothing when the service is not there.
    std::function<QCoro::Task<>()> refreshKycStatus;
    /// Whether the current KYC status is basic or advanced verification.
    std::function<bool()> isKycVerified;
    /// Whether the user is new to an AI product type; nothing when unknown (counts as new).
    std::function<QCoro::Task<std::optional<bool>>(QString productType)> isNewAiUser;
    /// The invite code of the user's inviter; nothing when unknown (counts as not bound).
    std::function<QCoro::Task<std::optional<QString>>()> inviterCode;
    /// Opens the invitation-code dialog (the flash sale's own); onComplete runs once it is done with.
    std::function<void(std::function<void()> onComplete)> showInviteCodeDialog;
};

class DailyGoldNavigationUtil
{
public:
    static void setServices(DailyGoldServices services);
    static DailyGoldServices& services();

    static QCoro::Task<> navigateToSeckillWithUrl(QString link);
    static QCoro::Task<> navigateToSeckill(QString activityId, QString sessionId);

    /// The page address: web base URL, "/battle/seckill", then the ids as query values.
    static QString seckillPageUrl(const QString& activityId, const QString& sessionId);
    static void _navigateToSeckillPage(const QString& activityId, const QString& sessionId);
    static void _navigateToWebView(const QString& link);
    static QCoro::Task<bool> _checkKycOrAiInvestmentStatus();
    static QCoro::Task<bool> _checkAiInvestmentHistory();
    static QCoro::Task<bool> _checkInviteBindingStatus();
    static void _showInviteCodeBindingDialog(const QString& activityId, const QString& sessionId);
    static void _showParticipationRulesDialog();
};

/// The participation-rules dialog's buttons.
class ParticipationRulesDialogController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the flash-sale entry")

public:
    using QObject::QObject;
    Q_INVOKABLE void tapClose();
    Q_INVOKABLE void tapKyc();
    Q_INVOKABLE void tapInvest();
};

/// QML's way in: DailyGoldNavigation.navigateToSeckill(activityId, sessionId).
class DailyGoldNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static DailyGoldNavigation* create(QQmlEngine*, QJSEngine*);
    Q_INVOKABLE void navigateToSeckill(const QString& activityId, const QString& sessionId);
    Q_INVOKABLE void navigateToSeckillWithUrl(const QString& link);
};
