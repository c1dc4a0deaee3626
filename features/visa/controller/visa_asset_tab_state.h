#pragma once
// The card tab of the assets page over the card tab's controller (VisaAssetController, registered
// in Get on first use and kept there): the header texts masked with the assets page's hide flag,
// the four account actions, the card gestures (tap and leftward swipe select and expand, a
// rightward swipe or the handle collapse), each card's detail panel (its balance, its actions by
// kind and status, the compact layout when labels do not fit) and the limit statistics.
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class VisaAssetController;
struct VisaAccountCardData;

namespace visa_panel {
/// One action of the detail panel: {"name", "label", "enabled"}.
QVariantList actionSpecs(const VisaAccountCardData& card);
/// The panel switches to its compact layout when the balance title, a pill label or the action
/// row does not fit at the regular sizes (design units: fontScale scales the text, widthScale the
/// widths it must fit).
bool needsCompactLayout(const QStringList& actionLabels, const QString& balanceTitle, const QString& rechargeLabel,
                        const QString& transferLabel, double fontScale = 1.0, double widthScale = 1.0);
/// Room kept free for the pills in the compact layout.
double pillReserveWidth(const QString& rechargeLabel, const QString& transferLabel, double fontScale = 1.0,
                        double widthScale = 1.0);
/// A limit figure: the double's shortest form with a point ("5000.0"), then " USDT".
QString limitText(double value);
} // namespace visa_panel

class VisaAssetTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The card tab's controller (a VisaAssetController).
    Q_PROPERTY(QObject* controller READ controllerObject CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY textsChanged)
    /// The card account's available USDT, 2 decimals ("******" masked).
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY textsChanged)
    Q_PROPERTY(QString fiatLine READ fiatLine NOTIFY textsChanged)
    Q_PROPERTY(QString limitTitle READ limitTitle NOTIFY textsChanged)
    Q_PROPERTY(QString limitUsedText READ limitUsedText NOTIFY textsChanged)
    Q_PROPERTY(QString limitAmountText READ limitAmountText NOTIFY textsChanged)
    Q_PROPERTY(QString limitAvailableText READ limitAvailableText NOTIFY textsChanged)
    Q_PROPERTY(double limitFraction READ limitFraction NOTIFY textsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    /// The once-a-day top-up reminder is on screen.
    Q_PROPERTY(bool rechargeReminderShowing READ rechargeReminderShowing NOTIFY rechargeReminderShowingChanged)

public:
    explicit VisaAssetTabState(QObject* parent = nullptr);
    ~VisaAssetTabState() override;

    VisaAssetController* controller() const { return _controller; }
    QObject* controllerObject() const;
    bool hidden() const;
    QString balanceText() const;
    QString fiatLine() const;
    QString limitTitle() const;
    QString limitUsedText() const;
    QString limitAmountText() const;
    QString limitAvailableText() const;
    double limitFraction() const;
    RefreshController* refreshController() const;

    /// The visibility detector's report: the first full showing, and each one after a full hiding,
    /// reloads the asset total and the card data.
    Q_INVOKABLE void visibilityChanged(double fraction);
    Q_INVOKABLE void pullRefresh();
    Q_INVOKABLE void toggleHide();
    /// "/transfer" from spot into the selected card, or the warning without a usable card.
    Q_INVOKABLE void recharge();
    /// The outbound transfer from the first eligible card, or the warning.
    Q_INVOKABLE void transfer();
    Q_INVOKABLE void openFundFlow();
    Q_INVOKABLE void openProfile();

    // Cards.
    Q_INVOKABLE void tapCard(const QString& key);
    /// The drag's end: below 60 px/s nothing; leftward expands (and selects), rightward collapses.
    Q_INVOKABLE void swipeCard(const QString& key, double velocity);
    Q_INVOKABLE void toggleHandle(const QString& key);

    // The detail panel of one card.
    Q_INVOKABLE QVariantMap panel(const QString& key) const;
    Q_INVOKABLE void runAction(const QString& key, const QString& action);
    Q_INVOKABLE void rechargeCard(const QString& key);
    Q_INVOKABLE void transferCard(const QString& key);
    void _openVisaOutboundTransfer(const QString& cardId);
    Q_INVOKABLE void showBalanceDialog(const QString& key);
    /// After the card security check, the full number goes to the clipboard.
    Q_INVOKABLE void copyCardNumber(const QString& key);
    Q_INVOKABLE void openLimitDialog();

    static inline const QString reminderDateKey = QStringLiteral("visa_recharge_reminder_last_shown_date");
    bool rechargeReminderShowing() const { return _rechargeReminderShowing; }
    /// Shows the top-up reminder when an active virtual card has nothing left, once per local day.
    void _tryShowRechargeReminderDialog();

Q_SIGNALS:
    void textsChanged();
    void rechargeReminderShowingChanged();

private:
    std::optional<VisaAccountCardData> _card(const QString& key) const;
    void _setReminderShowing(bool on);
    double _lastVisibleFraction = 0;
    bool _rechargeReminderShowing = false;
    bool _reminderScheduled = false;
    VisaAssetController* _controller = nullptr;
    QList<QMetaObject::Connection> _connections;
};
