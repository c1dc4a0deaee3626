#pragma once
// The app-wide favourites as the trading and K-line screens see them: spot favourites always on the
// device, futures favourites on the server while signed in and on the device otherwise. The device
// lists are those of StarSymbolController, which this notifier reads and writes.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>

#include "platform/get/subscription.h"

class StarSymbolController;

class MarketNotifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList spotStarList READ spotStarList NOTIFY changed)
    Q_PROPERTY(QStringList uStarList READ uStarList NOTIFY changed)

public:
    explicit MarketNotifier(QObject* parent = nullptr);
    /// The app's notifier (created on first use).
    static MarketNotifier& instance();
    static void resetForTest();

    const QStringList& spotStarList() const { return _spotStarList; }
    const QStringList& uStarList() const { return _uStarList; }

    /// Starts every catalogue load, the ticker refills and the favourites; waits for none of them.
    /// The tab shell calls it once after its first frame.
    void loadData();
    /// The favourites of both kinds; runs again on every sign-in.
    void loadUserData();

    // Catalogue loads: a non-empty answer replaces its list of the market state (the plates: any
    // list, also an empty one); anything else keeps the previous list.
    QCoro::Task<> fetchCurrencyConfigList();
    QCoro::Task<> fetchSpotSymbolList();
    QCoro::Task<> fetchUSymbolList();
    QCoro::Task<> fetchUPlateList();
    QCoro::Task<> fetchSpotStarList();
    QCoro::Task<> fetchUStarList();

    QCoro::Task<std::optional<bool>> addSpotStar(QString symbol);
    QCoro::Task<std::optional<bool>> cancelSpotStar(QString symbol);
    /// Signed in: the server's answer (nothing when it is not a boolean); else true.
    QCoro::Task<std::optional<bool>> addUStar(QString symbol);
    QCoro::Task<std::optional<bool>> cancelUStar(QString symbol);

    /// What a star button does: adds or removes, then shows the success message only for a true
    /// answer and the error message otherwise. Returns the answer.
    QCoro::Task<std::optional<bool>> toggleUStarWithMessage(QString symbol, bool add);
    QCoro::Task<std::optional<bool>> toggleSpotStarWithMessage(QString symbol, bool add);

Q_SIGNALS:
    void changed();

private:
    StarSymbolController* star() const;
    bool isLogin() const;
    void followSignIn();

    QStringList _spotStarList, _uStarList;
    Subscription _signIn;
    bool _signInFollowed = false;
};
