#pragma once
// What the asset screens reach from QML: the shared controllers (registered when absent, as the
// service locator keeps the first instance of a type), the taps that leave the screens, and the
// pure text functions.
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <QtQml/qqmlregistration.h>

class AssetController;
class SpotAssetTabController;
class FutureAssetTabController;

namespace asset_texts {
/// The withdrawal stepper's steps for a status key ("inReview", "inProgress", "success", "fail",
/// "cancel", "all"): maps {title, icon, isActive, isLineActive}, one per step.
QVariantList withdrawSteps(const QString& status);
} // namespace asset_texts

class AssetServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AssetServices(QObject* parent = nullptr);

    Q_INVOKABLE QObject* asset() const;
    Q_INVOKABLE QObject* spotTab() const;
    Q_INVOKABLE QObject* futureTab() const;
    /// The first-deposit state the home tab keeps (FirstDepositState), or null.
    Q_INVOKABLE QObject* firstDeposit() const;
    /// The AI pledge statuses the home tab keeps ({registrationStatus, hasBeenPledged}), or null.
    Q_INVOKABLE QObject* aiPledge() const;
    /// Where aiPledge() comes from: the AI area sits above the assets.
    static void setAiPledgeSource(std::function<QObject*()> source);
    Q_INVOKABLE bool signedIn() const;

    Q_INVOKABLE QString pieShareText(const QString& amount, const QString& total) const;
    /// A FundPieData from {currency, totalAmount, hideAmount, items: [{name, amount}]}.
    Q_INVOKABLE QVariant fundPieData(const QVariantMap& map) const;
    Q_INVOKABLE QVariantList withdrawSteps(const QString& status) const { return asset_texts::withdrawSteps(status); }
    /// The pledge advantages page's trust count and today's date, as of now.
    Q_INVOKABLE QString vevozTrustCountText() const;
    Q_INVOKABLE QString vevozTodayText() const;

    /// Deposit (with its analytics event), withdrawal, transfer ("SPOT" or "FUTURES").
    Q_INVOKABLE void openDeposit(const QString& event) const;
    Q_INVOKABLE void openWithdraw() const;
    Q_INVOKABLE void openTransfer(const QString& toAccount, const QString& coin = {}) const;
    Q_INVOKABLE void openValuationSheet() const;
    Q_INVOKABLE void openRoute(const QString& route) const;
    Q_INVOKABLE void openUrl(const QString& url) const;
    Q_INVOKABLE void goFutureTrade() const;
    Q_INVOKABLE void showTip(const QString& titleKey, const QString& textKey, bool oneButton = false) const;
};
