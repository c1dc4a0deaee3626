#pragma once
// Whether the signed-in user has made a first deposit and, while not, the assets overview's guide
// rows ("ASSET_OVERVIEW_GUIDE"). The home tab keeps one while it runs (asked at sign-in and on every
// refresh, cleared at sign-out) and registers it in Get; the asset screens read it there.
#include "common/models/banner_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

class FirstDepositState : public QObject
{
    Q_OBJECT
    /// Undefined until known, and after sign-out.
    Q_PROPERTY(QVariant firstDepositExists READ existsValue NOTIFY existsChanged)
    /// Maps {pic, blackPic, title, desc, url}.
    Q_PROPERTY(QVariantList assetGuideBanners READ guideBannerMaps NOTIFY guideBannersChanged)
public:
    explicit FirstDepositState(QObject* parent = nullptr);
    ~FirstDepositState() override;

    /// The one the home tab registered, or nothing.
    static FirstDepositState* find();

    const std::optional<bool>& exists() const { return _exists; }
    QVariant existsValue() const { return _exists ? QVariant(*_exists) : QVariant(); }
    const QList<HomeBannerItem>& guideBanners() const { return _guideBanners; }
    QVariantList guideBannerMaps() const;

    /// Asks whether a first deposit exists and, when not, loads the guide rows. Never fails.
    QCoro::Task<> check();
    /// Sign-out: unknown again (the guide rows stay for the next user without a deposit).
    void reset();

Q_SIGNALS:
    void existsChanged();
    void guideBannersChanged();

private:
    std::optional<bool> _exists;
    QList<HomeBannerItem> _guideBanners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
