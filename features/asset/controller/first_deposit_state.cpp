/*
 * Asks the server whether a first deposit was made and holds the answer, with the guide rows, for
 * QML to read. A definite no triggers a second request for the rows, so the two signals fire at
 * different moments. After each wait, check() confirms that the object and session are still
 * current before it writes a member.
 */
#include "features/asset/controller/first_deposit_state.h"

#include "common/log/logger.h"
#include "common/service/user_session.h"
#include "features/asset/repository/asset_repository.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QVariantMap>

FirstDepositState::FirstDepositState(QObject* parent) : QObject(parent) {}

FirstDepositState::~FirstDepositState()
{
    *_alive = false;
}

FirstDepositState* FirstDepositState::find()
{
    return Get::tryFind<FirstDepositState>();
}

QCoro::Task<> FirstDepositState::check()
{
    // The coroutine's own copy of the flag outlives the object, so it can be read after
    // destruction.
    const std::shared_ptr<bool> alive = _alive;
    // One account's answer: one that lands after a sign-out or a switch (or its failure) would tell
    // the next account whether that one has deposited.
    const quint64 asked = UserSession::session();
    const auto overtaken = [&alive, asked] { return !*alive || !UserSession::stillCurrent(asked); };
    try {
        const std::optional<bool> exists = co_await AssetRepository::instance().confirmFundFirstDeposit();
        if (overtaken())
            co_return;
        updateProperty(this, _exists, exists, &FirstDepositState::existsChanged);
        // An empty optional does not equal false, so an unknown answer loads no rows.
        if (exists == false) {
            const std::optional<HomeBannerListModel> banners =
                co_await AssetRepository::instance().getHomeBannerListNew(QStringLiteral("ASSET_OVERVIEW_GUIDE"));
            // The second wait leaves time for another sign-out, hence the repeated test.
            if (overtaken())
                co_return;
            // Without data the earlier rows stay.
            if (banners && banners->data) {
                _guideBanners = *banners->data;
                Q_EMIT guideBannersChanged();
            }
        }
    } catch (const std::exception& e) {
        // Values published before the failure remain.
        logger.d(QStringLiteral("asset: first-deposit check failed: ") + QString::fromUtf8(e.what()));
    }
}

void FirstDepositState::reset()
{
    _exists.reset();
    Q_EMIT existsChanged();
}

QVariantList FirstDepositState::guideBannerMaps() const
{
    QVariantList out;
    for (const HomeBannerItem& b : _guideBanners)
        out.append(QVariantMap{{"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())}});
    return out;
}
