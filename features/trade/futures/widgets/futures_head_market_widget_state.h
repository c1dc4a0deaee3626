#pragma once
// The header of the futures trade screen: the contract's name, kind and 24-hour change, and its
// actions (contract list, chart switch, K-line, the "General settings" menu, demo funds).
#include "common/market/kline_market_type.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <functional>
#include <QVariantList>
#include <functional>

/// The entries of the futures "more" menu.
enum class FuturesMoreType {
    transfer,
    settings,
    calculator,
    futuresInfo,
    futuresFee,
    favorites,
    cancelFavorites,
    contractRebate,
    vevozStake,
    contractGift,
    recharge,
    tradeFee,
    coupon,
};

namespace FuturesMoreTypeEx {
/// The full set, favourites or not, in menu order; the short set of other trade screens.
QList<FuturesMoreType> getItemList(bool fullSet, bool isFavorite);
QString title(FuturesMoreType t);
/// The icon's name in the UI icon set; each entry has its own.
QString iconName(FuturesMoreType t);
/// The entry's picture: the theme's folder ("assets/image/light/" or ".../dark/") for the line icons,
/// one file for both themes for the others.
QString themedIconPath(FuturesMoreType t, bool dark);
/// {type, title, icon} of each entry, as the menu sheet takes them (icon: its path in the current theme).
QVariantList menuEntries(bool fullSet, bool isFavorite);
} // namespace FuturesMoreTypeEx

/// "General settings" as a bottom dialog: the futures or the spot entries; a tap closes it and hands
/// the entry to onSelect, a dismissal calls nothing. The count is the opener's unclaimed coupons,
/// which no entry shows. Nothing is applied once the owner is gone.
void showMoreWidget(const QObject* owner, int count, bool futures, bool isFavorite,
                    std::function<void(FuturesMoreType)> onSelect);

class FuturesHeadMarketWidgetState : public QObject
{
    Q_OBJECT
    // A ticker moves only the badge: its own notice, so a tick re-reads neither the contract's
    // names nor the chart setting.
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY symbolChanged)
    Q_PROPERTY(QString contractName READ contractName NOTIFY symbolChanged)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY symbolChanged)
    Q_PROPERTY(QString changeText READ changeText NOTIFY badgeChanged)
    Q_PROPERTY(bool changeFalls READ changeFalls NOTIFY badgeChanged)
    Q_PROPERTY(bool showDemoFunds READ showDemoFunds NOTIFY symbolChanged)
    Q_PROPERTY(bool showChartIcon READ showChartIcon NOTIFY chartSettingChanged)
    Q_PROPERTY(bool isShowKline READ isShowKline NOTIFY klineShownChanged)
    Q_PROPERTY(int unclaimedCouponCount READ unclaimedCouponCount WRITE setUnclaimedCouponCount NOTIFY couponsChanged)

public:
    explicit FuturesHeadMarketWidgetState(QObject* parent = nullptr);
    ~FuturesHeadMarketWidgetState() override;

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QString contractName() const;
    QString kindLabel() const;
    QString changeText() const { return _changeText; }
    bool changeFalls() const { return _changeFalls; }
    bool showDemoFunds() const { return isSimulated(_kind); }
    /// The chart setting as read at the build and at each toggle of the shared chart switch.
    bool showChartIcon() const { return _showChartIcon; }
    bool isShowKline() const { return _isShowKline; }
    int unclaimedCouponCount() const { return _coupons; }
    void setUnclaimedCouponCount(int n);

    /// "+1.23%" / "-0.50%" for a rate text; an empty or unparsable rate counts as 0.
    static QString changeTextOf(const QString& rate, bool* falls = nullptr);

    Q_INVOKABLE void tapSymbol();
    Q_INVOKABLE void toggleKline();
    Q_INVOKABLE void openKline();
    Q_INVOKABLE void openMenu();
    /// What a menu entry does (the sheet's result).
    Q_INVOKABLE void onMoreEntry(int type);
    Q_INVOKABLE void claimDemoFunds();

Q_SIGNALS:
    void symbolChanged();
    void badgeChanged();
    void chartSettingChanged();
    void klineShownChanged();
    void couponsChanged();
    void changeSymbol(int marketType);
    void showKlineChanged(bool show);

private:
    void readTicker();

    KlineMarketType _kind = KlineMarketType::uType;
    QString _changeText = QStringLiteral("+0.00%");
    bool _changeFalls = false;
    bool _isShowKline = false;
    bool _showChartIcon = false;
    int _coupons = 0;
    std::optional<std::pair<QString, bool>> _lastBadge;
    Subscription _ticker, _symbol, _chartSwitch;
};
