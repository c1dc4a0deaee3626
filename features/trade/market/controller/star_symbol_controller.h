#pragma once
// The favourites store: the user's favourite spot and futures symbols as kept on the device, the
// lists last fetched from the server, and the recommended symbols offered while a list is empty.
// What every list shows is the device list, for signed-in users too; the server lists only make it
// publish again.
#include "common/base/base_controller.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StarSymbolController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered by the tab shell")
    Q_PROPERTY(QStringList spotStars READ spotStars NOTIFY spotStarsChanged)
    Q_PROPERTY(QStringList futureStars READ futureStars NOTIFY futureStarsChanged)
    /// [{symbol, pairText, checked}] for the recommended grids.
    Q_PROPERTY(QVariantList recommendSpotList READ recommendSpotVariant NOTIFY recommendSpotListChanged)
    Q_PROPERTY(QVariantList recommendFutureList READ recommendFutureVariant NOTIFY recommendFutureListChanged)
    // The same lists one by one, each with its own signal: the recommended rows, what the tab shows
    // (the device list, republished when the server list arrives), the server's and the device's.
    Q_PROPERTY(QVariantList recommendSpotStarList READ recommendSpotVariant NOTIFY recommendSpotStarListChanged)
    Q_PROPERTY(QVariantList recommendFutureStarList READ recommendFutureVariant NOTIFY recommendFutureStarListChanged)
    Q_PROPERTY(QStringList displaySpotStarList READ displaySpotStarList NOTIFY displaySpotStarListChanged)
    Q_PROPERTY(QStringList userSpotStarList READ userSpotStarList NOTIFY userSpotStarListChanged)
    Q_PROPERTY(QStringList localSpotStarList READ localSpotStarList NOTIFY localSpotStarListChanged)
    Q_PROPERTY(QStringList displayFutureStarList READ displayFutureStarList NOTIFY displayFutureStarListChanged)
    Q_PROPERTY(QStringList userFutureStarList READ userFutureStarList NOTIFY userFutureStarListChanged)
    Q_PROPERTY(QStringList localFutureStarList READ localFutureStarList NOTIFY localFutureStarListChanged)

public:
    static inline const QString localSpotKey = QStringLiteral("local.spot.star.symbol.list");
    static inline const QString localFutureKey = QStringLiteral("local.future.star.symbol.list");
    static constexpr int kRecommendCount = 8;

    struct RecommendItem
    {
        QString symbol;
        QString pairText;
        bool checked = true;
        bool operator==(const RecommendItem&) const = default;
    };

    explicit StarSymbolController(QObject* parent = nullptr);

    /// Reads the stored lists and waits for the market data to build the recommended lists.
    void onInit() override;

    const QStringList& spotStars() const { return _localSpotStars; }
    const QStringList& futureStars() const { return _localFutureStars; }
    const QStringList& localSpotStars() const { return _localSpotStars; }
    const QStringList& localFutureStars() const { return _localFutureStars; }
    const QStringList& serverSpotStars() const { return _serverSpotStars; }
    const QStringList& serverFutureStars() const { return _serverFutureStars; }
    const QStringList& displaySpotStarList() const { return _localSpotStars; }
    const QStringList& userSpotStarList() const { return _serverSpotStars; }
    const QStringList& localSpotStarList() const { return _localSpotStars; }
    const QStringList& displayFutureStarList() const { return _localFutureStars; }
    const QStringList& userFutureStarList() const { return _serverFutureStars; }
    const QStringList& localFutureStarList() const { return _localFutureStars; }
    const QList<RecommendItem>& recommendSpotList() const { return _recommendSpot; }
    const QList<RecommendItem>& recommendFutureList() const { return _recommendFuture; }

    /// False when the name is already a favourite; else appends, stores and publishes.
    Q_INVOKABLE bool addSpotStarSymbol(const QString& symbol);
    /// False when the name is not a favourite; else removes its first occurrence.
    Q_INVOKABLE bool deleteSpotStarSymbol(const QString& symbol);
    Q_INVOKABLE bool addFutureStarSymbol(const QString& symbol);
    Q_INVOKABLE bool deleteFutureStarSymbol(const QString& symbol);

    /// Stores a whole list (the edit page and the market state use these).
    bool updateSpotStarSymbolList(const QStringList& names);
    bool updateFutureStarSymbolList(const QStringList& names);

    Q_INVOKABLE void toggleCheckSpotRecommendItem(const QString& symbol);
    Q_INVOKABLE void toggleCheckFutureRecommendItem(const QString& symbol);
    /// Stores the ticked recommended symbols as the favourites (replacing them); false when none is ticked.
    Q_INVOKABLE bool saveStarRecommendSpotSymbolList();
    Q_INVOKABLE bool saveStarRecommendFutureSymbolList();
    /// The same for the ticked rows of a given list (a screen that shows only some proposals).
    bool saveStarRecommendSpotSymbolList(const QList<RecommendItem>& list);
    bool saveStarRecommendFutureSymbolList(const QList<RecommendItem>& list);

    /// Fetch the signed-in user's server lists; nothing happens without an answer.
    QCoro::Task<> _loadUserSpotStarList();
    QCoro::Task<> _loadUserFutureStarList();
    QCoro::Task<> loadUserFutureStarListFromNet() { co_await _loadUserFutureStarList(); }

    /// Test hook and seam: builds the recommended lists from the first symbols of these lists.
    void setRecommendSpot(const QList<RecommendItem>& items);
    void setRecommendFuture(const QList<RecommendItem>& items);

Q_SIGNALS:
    void spotStarsChanged();
    void futureStarsChanged();
    void recommendSpotListChanged();
    void recommendFutureListChanged();
    void recommendSpotStarListChanged();
    void recommendFutureStarListChanged();
    void displaySpotStarListChanged();
    void userSpotStarListChanged();
    void localSpotStarListChanged();
    void displayFutureStarListChanged();
    void userFutureStarListChanged();
    void localFutureStarListChanged();

private:
    QCoro::Task<> _initRecommendSpotStarList();
    QCoro::Task<> _initRecommendFutureStarList();
    /// One market's favourites: the stored key, the device and server lists, the recommended
    /// items and the signals that announce each.
    struct StarSide
    {
        const QString& key;
        QStringList& local;
        QStringList& server;
        QList<RecommendItem>& recommend;
        void (StarSymbolController::*localChanged)(); // the shown list
        void (StarSymbolController::*deviceChanged)();
        void (StarSymbolController::*serverChanged)();
        void (StarSymbolController::*recommendChanged)();
    };
    StarSide spotSide();
    StarSide futureSide();
    void publishLocal(const StarSide& side, const QStringList& names);
    bool addStar(const StarSide& side, const QString& symbol);
    bool deleteStar(const StarSide& side, const QString& symbol);
    void toggleRecommend(const StarSide& side, const QString& symbol);
    bool saveRecommend(const StarSide& side, const QList<RecommendItem>& list);
    void setRecommend(const StarSide& side, const QList<RecommendItem>& items);
    QCoro::Task<> _loadUserStars(QCoro::Task<std::optional<QStringList>> request, bool future);
    QVariantList recommendSpotVariant() const;
    QVariantList recommendFutureVariant() const;

    QStringList _localSpotStars, _localFutureStars, _serverSpotStars, _serverFutureStars;
    QList<RecommendItem> _recommendSpot, _recommendFuture;
};
