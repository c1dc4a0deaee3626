#include "features/trade/market/controller/market_notifier.h"

#include "common/network/api_client.h"
#include "common/service/market_data/market_repositories.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/global_state/market_provider.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "l10n/lt.h"
#include "platform/get/get.h"

#include <QPointer>
#include <memory>

namespace {
std::unique_ptr<MarketNotifier>& slot()
{
    static std::unique_ptr<MarketNotifier> n;
    return n;
}
} // namespace

MarketNotifier::MarketNotifier(QObject* parent) : QObject(parent)
{
    connect(this, &MarketNotifier::changed, this, [this]() {
        Rx<MarketState>& state = marketProvider();
        state.set(state().copyWith(std::nullopt, _spotStarList, std::nullopt, std::nullopt, _uStarList));
    });
}

MarketNotifier& MarketNotifier::instance()
{
    if (!slot())
        slot() = std::make_unique<MarketNotifier>();
    slot()->followSignIn();
    return *slot();
}

void MarketNotifier::resetForTest()
{
    slot().reset();
    resetMarketStateForTest();
}

StarSymbolController* MarketNotifier::star() const
{
    return Get::tryFind<StarSymbolController>();
}

bool MarketNotifier::isLogin() const
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

// Signing out must not leave the last account's server favourites as the device's futures list:
// the next device change would store them.
void MarketNotifier::followSignIn()
{
    if (_signInFollowed)
        return;
    UserService* user = Get::tryFind<UserService>();
    if (!user)
        return;
    _signInFollowed = true;
    QPointer<MarketNotifier> self(this);
    _signIn = user->isLoginStream().listen([self](bool signedIn) {
        if (self && !signedIn)
            self->fetchUStarList();
    });
}

void MarketNotifier::loadUserData()
{
    fetchSpotStarList();
    fetchUStarList();
}

QCoro::Task<> MarketNotifier::fetchSpotStarList()
{
    if (StarSymbolController* s = star())
        _spotStarList = s->localSpotStars();
    emit changed();
    co_return;
}

QCoro::Task<> MarketNotifier::fetchUStarList()
{
    QPointer<MarketNotifier> self(this);
    if (isLogin()) {
        QCoro::Task<std::optional<QStringList>> request = FutureMarketRepository::getFutureStarSymbols();
        const std::optional<QStringList> list = co_await request;
        if (!self)
            co_return;
        if (StarSymbolController* s = self->star()) {
            QCoro::Task<> reload = s->loadUserFutureStarListFromNet();
            co_await reload;
        }
        if (!self)
            co_return;
        self->_uStarList = list.value_or(QStringList());
    } else {
        // The device list only; the server's list is never written to the device.
        if (StarSymbolController* s = star())
            _uStarList = s->localFutureStars();
        else
            _uStarList.clear();
    }
    emit self->changed();
}

QCoro::Task<std::optional<bool>> MarketNotifier::addSpotStar(QString symbol)
{
    if (StarSymbolController* s = star())
        s->updateSpotStarSymbolList(QStringList(s->localSpotStars()) << symbol);
    QCoro::Task<> fetch = fetchSpotStarList();
    co_await fetch;
    co_return true;
}

QCoro::Task<std::optional<bool>> MarketNotifier::cancelSpotStar(QString symbol)
{
    if (StarSymbolController* s = star()) {
        QStringList next = s->localSpotStars();
        next.removeOne(symbol);
        s->updateSpotStarSymbolList(next);
    }
    QCoro::Task<> fetch = fetchSpotStarList();
    co_await fetch;
    co_return true;
}

QCoro::Task<std::optional<bool>> MarketNotifier::postCollection(const QString& path, const QString& symbol)
{
    ApiClient::PostOptions options;
    options.data = QJsonValue(QJsonObject{{QStringLiteral("symbol"), symbol}});
    options.isShowLoading = false;
    QCoro::Task<ApiClient::Data> request = ApiClient::instance().post(path, options);
    const ApiClient::Data data = co_await request;
    if (!data)
        co_return std::nullopt;
    const QJsonValue v = data->value(QStringLiteral("data"));
    co_return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

QCoro::Task<std::optional<bool>> MarketNotifier::addUStar(QString symbol)
{
    QPointer<MarketNotifier> self(this);
    if (isLogin()) {
        QCoro::Task<std::optional<bool>> post = postCollection(QStringLiteral("/v1/future-u/user/user/collection/add"), symbol);
        const std::optional<bool> answer = co_await post;
        if (self)
            self->fetchUStarList();
        co_return answer;
    }
    // Signed out, the change starts from the device list, whatever the record held before.
    if (StarSymbolController* s = star())
        s->updateFutureStarSymbolList(QStringList(s->localFutureStars()) << symbol);
    QCoro::Task<> fetch = fetchUStarList();
    co_await fetch;
    co_return true;
}

QCoro::Task<std::optional<bool>> MarketNotifier::cancelUStar(QString symbol)
{
    QPointer<MarketNotifier> self(this);
    if (isLogin()) {
        QCoro::Task<std::optional<bool>> post = postCollection(QStringLiteral("/v1/future-u/user/user/collection/cancel"), symbol);
        const std::optional<bool> answer = co_await post;
        if (self && answer.value_or(false))
            self->fetchUStarList();
        co_return answer;
    }
    if (StarSymbolController* s = star()) {
        QStringList next = s->localFutureStars();
        next.removeOne(symbol);
        s->updateFutureStarSymbolList(next);
    }
    QCoro::Task<> fetch = fetchUStarList();
    co_await fetch;
    co_return true;
}

namespace {
void showStarResult(const std::optional<bool>& answer, bool add)
{
    if (answer.value_or(false))
        CommonSnackBar::showSuccess(add ? Lt::of().collect_success() : Lt::of().cancel_collect_success());
    else
        CommonSnackBar::showError(Lt::of().request_failed());
}
} // namespace

QCoro::Task<std::optional<bool>> MarketNotifier::toggleUStarWithMessage(QString symbol, bool add)
{
    QCoro::Task<std::optional<bool>> change = add ? addUStar(symbol) : cancelUStar(symbol);
    const std::optional<bool> answer = co_await change;
    showStarResult(answer, add);
    co_return answer;
}

QCoro::Task<std::optional<bool>> MarketNotifier::toggleSpotStarWithMessage(QString symbol, bool add)
{
    QCoro::Task<std::optional<bool>> change = add ? addSpotStar(symbol) : cancelSpotStar(symbol);
    const std::optional<bool> answer = co_await change;
    showStarResult(answer, add);
    co_return answer;
}
