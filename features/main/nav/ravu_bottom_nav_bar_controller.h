#pragma once
// The tab shell's selection: which bar position is shown, the key of the tab last selected, and the
// ways other features switch tabs. Selecting the assets tab while signed out opens "/login" over
// home instead; signing out on the assets tab moves to home.
#include "common/navigation/tab_shell.h"
#include "common/base/base_controller.h"
#include "features/main/nav/bottom_tab_id.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RavuBottomNavBarController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the tab shell")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY currentIndexChanged)

public:
    static inline const QString idHome = QStringLiteral("home");
    static inline const QString idAsset = QStringLiteral("asset");
    static inline const QString idTrade = QStringLiteral("trade");
    /// The bar's height in units of the screen-height scale.
    static constexpr double bottomNavHeight = TabShell::barHeight;

    using BaseController::BaseController;
    static RavuBottomNavBarController* find();

    int currentIndex() const { return _currentIndex; }
    QString currentKey() const { return _currentKey; }

    /// The bar's items in position order: image, imageFocus, text (key), id, tinted.
    static QVariantList bottomItems();
    /// The bar's items; none while the home controller is not registered.
    Q_INVOKABLE QVariantList bottomItemData() const;
    /// The bar position of a tab; -1 for one without an item.
    static int positionOf(BottomTabId id);

    void switchTabWithId(BottomTabId id, bool showTradePopup = true);
    void goToTradeTabWidthId(BottomTradeId id);
    Q_INVOKABLE void switchQvAssetTab();
    /// A tap on the bar item at position.
    Q_INVOKABLE void onItemTap(int position);
    /// Shows a position directly (the navigation controller's switch).
    void showPosition(int position);

    void onInit() override;
    void onClose() override;

Q_SIGNALS:
    void currentIndexChanged();
    /// The selected home item was tapped while the home page is scrolled down.
    void scrollHomeToThird();

private:
    void setIndex(int index);

    QString _currentKey;
    int _currentIndex = 0;
    Subscription _login;
};

/// The trading area's chosen sub-tab ("spot_goods" or "contract"), kept across restarts.
class RavuBottomTradeItemsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the tab shell")
    Q_PROPERTY(QString selectItemsId READ selectItemsId NOTIFY selectItemsIdChanged)

public:
    static inline const QString storageKey = QStringLiteral("RavuBottomNavSelectTradeKey");

    explicit RavuBottomTradeItemsController(QObject* parent = nullptr);
    static RavuBottomTradeItemsController* find();

    QString selectItemsId() const { return _id; }
    /// Saves the key, then shows it.
    Q_INVOKABLE void setSelectItemsId(const QString& id);

Q_SIGNALS:
    void selectItemsIdChanged();

private:
    QString _id;
};

class RavuNavTradePage
{
public:
    static void saveLocalBottomNavSelectTradeKey(const QString& key);
};
