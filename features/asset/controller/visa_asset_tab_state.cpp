/*
 * Keeps the card list of the assets page's card tab and derives its texts on demand. load()
 * refreshes the total balance, then asks for the card check, and setCardCheck() turns that answer
 * into _cards and the two flags before cardsChanged goes out. Balance texts are not cached: each
 * getter reads the asset and currency services again, and their change signals are forwarded as
 * textsChanged. The account actions choose a card from _cards and navigate through go(), or show a
 * warning when none suits.
 */
#include "features/asset/controller/visa_asset_tab_state.h"

#include "app/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/network/api_client.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/utils/asset_texts.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonObject>

namespace visa_asset {

bool Card::physical() const
{
    // Upper-casing makes the test ignore case, and both spellings of the type count as physical.
    const QString t = type.toUpper();
    return t == QLatin1String("PHYSICAL") || t == QLatin1String("ENTITY");
}

QList<Card> liveCards(const QJsonArray& visaCards)
{
    QList<Card> out;
    for (const QJsonValue& v : visaCards) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        Card c;
        c.cardId = o.value(QLatin1String("cardId")).toString();
        const QJsonValue id = o.value(QLatin1String("id"));
        // The key falls back from cardId to id, which may arrive as a number or a string: an entry
        // with id 42 and no cardId gets key "42" and an empty cardId.
        c.key = !c.cardId.isEmpty() ? c.cardId
                : id.isDouble()     ? QString::number(id.toInteger())
                                    : id.toString();
        c.mask = o.value(QLatin1String("maskCardNumber")).toString();
        c.status = o.value(QLatin1String("status")).toString();
        c.type = o.value(QLatin1String("cardType")).toString();
        // Dropped here, such cards reach neither the lists nor the actions, and they do not count
        // in showCardSection().
        if (c.status == QLatin1String("CANCELLING") || c.status == QLatin1String("CANCELLED"))
            continue;
        out.append(c);
    }
    return out;
}

} // namespace visa_asset

namespace {

std::optional<QString> cardUsdt()
{
    const AssetController* a = AssetController::find();
    // Each level can be missing before a balance has loaded; the result is then nullopt, which
    // callers must tell apart from an amount of zero.
    if (!a || !a->totalAssetsBalance() || !a->totalAssetsBalance()->assets)
        return std::nullopt;
    const auto visa = a->totalAssetsBalance()->assets->byKey(QStringLiteral("VISA"));
    return visa ? visa->totalUsdtAmount : std::nullopt;
}

void go(QString route, QVariant arguments, RouteParameters params)
{
    // The lambda captures nothing and takes its values as parameters, because parameters are moved
    // into the coroutine frame while the lambda object itself is destroyed as soon as this
    // statement ends. Captures would dangle after the first suspension.
    AppErrorZone::run([](QString route, QVariant arguments, RouteParameters params) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(route, arguments, params);
        } catch (const std::exception&) {
        }
    }(std::move(route), std::move(arguments), std::move(params)));
}

QVariantList rows(const QList<visa_asset::Card>& cards, bool physical)
{
    QVariantList out;
    for (const visa_asset::Card& c : cards)
        if (c.physical() == physical && (physical || c.type == QLatin1String("VIRTUAL")))
            out.append(QVariantMap{{"key", c.key}, {"mask", c.mask}, {"status", c.status}});
    return out;
}

} // namespace

VisaAssetTabState::VisaAssetTabState(QObject* parent) : QObject(parent)
{
    // Only services present at construction are connected, whereas the getters look them up afresh
    // on each call and cope with their absence.
    if (AssetController* a = AssetController::find()) {
        _connections << connect(a, &AssetController::totalAssetsBalanceChanged, this, &VisaAssetTabState::textsChanged)
                     << connect(a, &AssetController::hideAssetAmountChanged, this, &VisaAssetTabState::textsChanged);
    }
    if (CurrencyService* c = Get::tryFind<CurrencyService>()) {
        _connections << connect(c, &CurrencyService::convertMapChanged, this, &VisaAssetTabState::textsChanged)
                     << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &VisaAssetTabState::textsChanged);
    }
}

VisaAssetTabState::~VisaAssetTabState()
{
    *_alive = false;
    // ~QObject would also drop these connections, but only after this class's members are
    // destroyed; doing it here stops signals from arriving in between.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

bool VisaAssetTabState::hidden() const
{
    const AssetController* a = AssetController::find();
    return a && a->hideAssetAmount();
}

QString VisaAssetTabState::balanceText() const
{
    // Masking comes before the balance lookup, so a hidden tab shows asterisks even when no
    // balance is there.
    if (hidden())
        return QStringLiteral("******");
    const auto usdt = cardUsdt();
    if (!usdt)
        return QStringLiteral("--");
    return StringDecimalExtension::formatDownOrZeroStr(*usdt, 2);
}

QString VisaAssetTabState::fiatLine() const
{
    if (hidden())
        return QStringLiteral("******");
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    // Without the currency service the line falls back to US dollars and an empty rate map. A
    // missing balance is converted as "0" here, while balanceText() shows "--".
    const FiatCurrency fiat = c ? c->currentFiatCurrency() : FiatCurrency{QStringLiteral("USD"), QStringLiteral("$"), {}};
    return QStringLiteral("≈")
           + CurrencyService::getFiatAmount(cardUsdt().value_or(QStringLiteral("0")), QStringLiteral("usdt"), fiat,
                                            c ? c->convertMap() : ConvertMap(), false)
           + QStringLiteral(" ") + fiat.symbol.value_or(QString());
}

bool VisaAssetTabState::showCardSection() const
{
    return _hasCheck && (_canOpen || !_cards.isEmpty());
}

QVariantList VisaAssetTabState::virtualCards() const
{
    return rows(_cards, false);
}

QVariantList VisaAssetTabState::physicalCards() const
{
    return rows(_cards, true);
}

void VisaAssetTabState::setCardTypeTabIndex(int index)
{
    // Only 0 and 1 are accepted; returning on an unchanged index also keeps a two-way binding from
    // signalling in circles.
    if (index == _cardTypeTabIndex || index < 0 || index > 1)
        return;
    _cardTypeTabIndex = index;
    Q_EMIT cardTypeTabIndexChanged();
}

void VisaAssetTabState::setCardCheck(const std::optional<QJsonObject>& check)
{
    // All three fields are replaced before the one signal, so listeners never see new flags with
    // old cards. Passing nullopt clears everything and hides the section.
    _hasCheck = check.has_value();
    _canOpen = check && check->value(QLatin1String("canOpen")).toBool(false);
    _cards = check ? visa_asset::liveCards(check->value(QLatin1String("visaCards")).toArray()) : QList<visa_asset::Card>();
    Q_EMIT cardsChanged();
}

void VisaAssetTabState::refresh()
{
    AppErrorZone::run(load());
}

QCoro::Task<> VisaAssetTabState::load()
{
    // A local copy, since the object may be destroyed during either wait and its members must not
    // be touched until this flag has been read.
    const std::shared_ptr<bool> alive = _alive;
    if (AssetController* a = AssetController::find())
        co_await a->getTotalAssetBalance(true);
    std::optional<QJsonObject> check;
    UserService* user = Get::tryFind<UserService>();
    // The flag is tested first because the balance wait may have outlived the object. When nobody
    // is logged in no request is sent and the cards stay as they were.
    if (*alive && user && user->isLogin()) {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        check = co_await ApiClient::instance().get(QStringLiteral("/v1/spot/account/visa/check"), std::move(o));
    }
    if (!*alive)
        co_return;
    // A failed check keeps what is shown.
    if (check)
        setCardCheck(check);
    // Reached with or without a check answer, so a logged-out refresh also ends the pull
    // indicator.
    _refresh.refreshCompleted();
}

void VisaAssetTabState::toggleHide()
{
    // Nothing is emitted here: the controller's hideAssetAmountChanged, connected in the
    // constructor, brings the texts up to date.
    if (AssetController* a = AssetController::find())
        a->toggleHideAssetAmount();
}

void VisaAssetTabState::recharge()
{
    QString cardId;
    bool usable = false;
    // Status is not looked at, so any physical or virtual card left by liveCards() makes recharge
    // possible. The first non-empty cardId among them is preselected; unlike this, transfer()
    // insists on "ACTIVE".
    for (const visa_asset::Card& c : std::as_const(_cards))
        if (c.physical() || c.type == QLatin1String("VIRTUAL")) {
            usable = true;
            if (cardId.isEmpty())
                cardId = c.cardId;
        }
    if (!_hasCheck || !usable) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("visa_no_card_account")));
        return;
    }
    go(QStringLiteral("/transfer"), QVariant(),
       RouteParameters{{"fromAccount", "SPOT"}, {"toAccount", "VISA"}, {"selectedCardId", cardId}});
}

void VisaAssetTabState::transfer()
{
    // Outbound transfers leave from an active card; the card screens own that flow.
    for (const visa_asset::Card& c : std::as_const(_cards))
        if (c.status == QLatin1String("ACTIVE")) {
            go(QStringLiteral("/ravu/visa/outbound/start"), QVariant(), RouteParameters{{"cardId", c.cardId}});
            return;
        }
    CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("visa_no_card_account")));
}

void VisaAssetTabState::openFundFlow()
{
    go(QStringLiteral("/ravu/visa/fund/tab"), QVariantMap{{"showFlow", false}, {"fromAsset", true}}, {});
}

void VisaAssetTabState::openProfile()
{
    go(QStringLiteral("/ravu/visa/profile"), QVariant(), {});
}
