#pragma once
// The sector ("plate") lists of the spot and futures markets, loaded when registered (the futures one
// also on a change of locale); a failed load keeps the list as it was. The market page registers one of each under its tags.
#include "common/base/base_controller.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct MarketPlate
{
    std::optional<qint64> id; ///< none for the sector "All"
    QString plate;
    bool operator==(const MarketPlate&) const = default;
};

class MarketPlateController : public BaseController
{
    Q_OBJECT
    /// [{id, plate}] for QML.
    Q_PROPERTY(QVariantList plates READ platesVariant NOTIFY platesChanged)

public:
    using BaseController::BaseController;
    void onInit() override;
    const QList<MarketPlate>& plates() const { return _plates; }
    QCoro::Task<> loadPlates();

Q_SIGNALS:
    void platesChanged();

protected:
    virtual QCoro::Task<std::optional<QList<QJsonObject>>> fetch() = 0;

private:
    QVariantList platesVariant() const;
    QList<MarketPlate> _plates;
};

class SpotMarketPlateController : public MarketPlateController
{
    Q_OBJECT
public:
    static inline const QString marketPageTag = QStringLiteral("market_page_spot_plate");
    using MarketPlateController::MarketPlateController;
protected:
    QCoro::Task<std::optional<QList<QJsonObject>>> fetch() override;
};

class FutureMarketPlateController : public MarketPlateController
{
    Q_OBJECT
public:
    static inline const QString marketPageTag = QStringLiteral("market_page_future_plate");
    using MarketPlateController::MarketPlateController;
    /// Loads the sectors, and again on every change of the app's locale (their names are localised).
    void onInit() override;
protected:
    QCoro::Task<std::optional<QList<QJsonObject>>> fetch() override;
};
