/*
 * Turns a typed USDQ amount into an MVT estimate, checks it against the balance and sends the
 * exchange once it is confirmed. Three separate loads bring the balance, the questions and the
 * prices, and amountChange works with whatever has arrived. exchangeNow leads through the keyboard
 * wait and the confirmation sheet to convert, which clears the amount and reloads the balance on
 * success. The properties share one changed signal, so a single emit refreshes them together.
 */
#include "features/ai/controller/ai_exchange_page_controller.h"

#include "platform/core/clock.h"
#include <QGuiApplication>
#include <QInputMethod>

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>

using namespace StringDecimalExtension;

namespace {

const bool kAiExchangePageControllerRegistered = PageControllerRegistry::add<AIExchangePageController>([] { return new AIExchangePageController(); });

const Decimal kMinimum = Decimal::fromString("0.0001");

} // namespace

AIExchangePageController::AIExchangePageController(QObject* parent) : BaseController(parent) {}

void AIExchangePageController::onInit()
{
    // The loads run side by side and fill different fields, so none waits for another and they may
    // finish in any order.
    BaseController::onInit();
    AppErrorZone::run(getAiAssets());
    AppErrorZone::run(aicfgtype());
    AppErrorZone::run(_fetchCovertMapData());
}

QVariantList AIExchangePageController::faqList() const
{
    QVariantList out;
    for (const AiTextCfgAiTextCfgDetailDTOList& f : _faqList)
        out << QVariantMap{{QStringLiteral("title"), f.title.value_or(QString())}, {QStringLiteral("content"), f.content.value_or(QString())}};
    return out;
}

QCoro::Task<> AIExchangePageController::getAiAssets()
{
    QPointer<AIExchangePageController> self(this);
    const std::optional<AiBalancesEntity> b = co_await ai_frame::quietly(AiRepository::getAiBalances());
    // Without an answer the balance text shown so far stays.
    if (!self || !b)
        co_return;
    for (const AiBalancesAssets& a : b->assets.value_or(QList<AiBalancesAssets>())) {
        if (a.currency.value_or(QString()).toLower() != QLatin1String("usdq"))
            continue;
        const CurrencyService* c = Get::tryFind<CurrencyService>();
        // Falls back to 8 decimals when the currency service is not registered.
        const int precision = c ? c->getTokenPrecision(QStringLiteral("usdq")) : 8;
        _balanceText = formatDownOrZeroStr(a.availableAmount.value_or(QStringLiteral("0")), precision, true);
        Q_EMIT changed();
        break;
    }
}

QCoro::Task<> AIExchangePageController::aicfgtype()
{
    QPointer<AIExchangePageController> self(this);
    const std::optional<AiTextCfgEntity> cfg = co_await ai_frame::quietly(AiRepository::aicfgtype(QStringLiteral("2")));
    // An empty list is treated like a failed load, so questions already shown are not wiped.
    if (!self || !cfg || !cfg->aiTextCfgDetailDTOList || cfg->aiTextCfgDetailDTOList->isEmpty())
        co_return;
    _faqList = *cfg->aiTextCfgDetailDTOList;
    Q_EMIT changed();
}

QCoro::Task<> AIExchangePageController::_fetchCovertMapData()
{
    QPointer<AIExchangePageController> self(this);
    const ConvertMap map = co_await TokenRepository::getCurrencyConvertMapDataTx(QStringLiteral("mvt,usdt"));
    if (!self || map.isEmpty())
        co_return;
    _convertMap = map;
    // A table without mvt still replaces the old one, but the rate text keeps its last value.
    if (_convertMap.contains(QStringLiteral("mvt")))
        _rateText = _convertMap.value(QStringLiteral("mvt")).value(QStringLiteral("usdt")).toPlainString(true);
    Q_EMIT changed();
}

// The price must not be zero; amountChange tests that before calling.
QString AIExchangePageController::estimate(const Decimal& amount, const Decimal& price)
{
    // Multiplying the 30-decimal quotient back tells whether the division came out even: 10 at 4
    // gives exactly 2.5, while 10 at 3 does not return to 10 and is cut to 3.33. Rounding down
    // keeps the estimate from promising too much.
    const Decimal fine = amount.divide(price, 30, Decimal::Rounding::Down);
    if (fine * price == amount)
        return fine.toPlainString(true);
    return amount.divide(price, 2, Decimal::Rounding::Down).toPlainString(true);
}

void AIExchangePageController::amountChange(const QString& text)
{
    _amountText = text;
    // Clearing the field also clears the warning; convert relies on this to reset the form after a
    // success.
    if (text.isEmpty()) {
        _estimateText.clear();
        _canSubmit = false;
        _errorText.clear();
        Q_EMIT changed();
        return;
    }
    // Pasted text that is no number counts as nothing typed: no estimate, no exchange.
    const std::optional<Decimal> amount = Decimal::parse(text.trimmed());
    const auto mvt = _convertMap.constFind(QStringLiteral("mvt"));
    if (amount && mvt != _convertMap.constEnd() && mvt->contains(QStringLiteral("usdt"))) {
        const Decimal price = mvt->value(QStringLiteral("usdt"));
        // Guards the division in estimate.
        if (price.isZero()) {
            _estimateText = QStringLiteral("≈ 0.00");
        } else {
            _receiveAmount = estimate(*amount, price);
            _estimateText = QStringLiteral("≈ ") + _receiveAmount;
        }
    }
    // Drops grouping commas, so "1,234.50" is read as 1234.50. An unreadable balance counts as 0,
    // which puts every positive amount above it.
    const Decimal balance = Decimal::parse(QString(_balanceText).remove(QLatin1Char(','))).value_or(Decimal(0));
    _errorText = amount && *amount > balance ? lt("exchange_amount_exceeds_balance") : QString();
    // With a balance of 100, exactly 100 passes and 100.01 gets the warning; an amount at or below
    // the minimum disables the button without one.
    _canSubmit = amount && *amount <= balance && *amount > kMinimum;
    Q_EMIT changed();
}

// Goes through amountChange so that the estimate, warning and button follow the filled amount.
void AIExchangePageController::fillMax()
{
    amountChange(QString(_balanceText).remove(QLatin1Char(',')));
}

void AIExchangePageController::exchangeNow()
{
    // canSubmit() is also false while an exchange is running, so no second sheet opens then.
    if (!canSubmit())
        return;
    // The page is passed as a parameter, not captured: coroutine parameters live in its frame,
    // while captures would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](QPointer<AIExchangePageController> self) -> QCoro::Task<> {
        co_await _waitForKeyboardToHide();
        if (!self)
            co_return;
        Router& router = Router::instance();
        router.closeBottomSheet();
        const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/ConfirmExchangeSheet.qml")),
                             {{QStringLiteral("fromCurrency"), QStringLiteral("USDQ")},
                              {QStringLiteral("fromAmount"), self->_amountText},
                              {QStringLiteral("toCurrency"), QStringLiteral("MVT")},
                              {QStringLiteral("toAmount"), self->_receiveAmount},
                              {QStringLiteral("rateText"), QStringLiteral("1 MVT≈") + self->_rateText + QStringLiteral(" USDT")}}};
        const QVariant choice = co_await router.bottomSheet(page);
        // Any result other than "confirm", such as a dismissed sheet, sends nothing.
        if (self && choice.toString() == QLatin1String("confirm"))
            co_await self->convert();
    }(this));
}

// Takes between 100 ms and 700 ms (50 + 12 × 50 + 50) besides timer delay; the cap stops a
// keyboard that stays up from blocking the sheet. It uses no members, so it can finish after the
// page is gone, and callers check for that afterwards.
QCoro::Task<> AIExchangePageController::_waitForKeyboardToHide()
{
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    if (keyboard)
        keyboard->hide();
    const auto up = [keyboard] { return keyboard && keyboard->keyboardRectangle().height() > 0; };
    co_await Clock::instance().delay(50);
    for (int i = 0; i < 12 && up(); ++i)
        co_await Clock::instance().delay(50);
    co_await Clock::instance().delay(50);
}

void AIExchangePageController::showFaq()
{
    AppErrorZone::run([](QPointer<AIExchangePageController> self) -> QCoro::Task<> {
        co_await _waitForKeyboardToHide();
        if (!self)
            co_return;
        Router::instance().closeBottomSheet();
        const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/AiExchangeFaqSheet.qml")),
                             {{QStringLiteral("entries"), self->faqList()}}};
        (void)co_await Router::instance().bottomSheet(page);
    }(this));
}

// Returns whether the exchange went through; false also means that one was already running.
QCoro::Task<bool> AIExchangePageController::convert()
{
    if (_converting)
        co_return false;
    QPointer<AIExchangePageController> self(this);
    _converting = true;
    Q_EMIT changed();
    bool answered = false;
    try {
        RepoResult<ProductListEntity> converted = co_await AiRepository::convert(_amountText);
        answered = converted.ok();
        if (!converted)
            converted.error().showUnlessShown();
    } catch (const AiFormatError&) {
        answered = true; // the exchange went through; only its answer does not read
    }
    // The page is gone but the outcome is known, so it is returned without touching members.
    if (!self)
        co_return answered;
    _converting = false;
    // The typed amount is kept after a failure, so the user can try again.
    if (!answered) {
        Q_EMIT changed();
        co_return false;
    }
    CommonSnackBar::showSuccess(lt("ai_exchange_success"));
    // Its emit also announces that _converting was reset above, so this path needs none of its
    // own.
    amountChange(QString());
    co_await getAiAssets();
    co_return true;
}

void AIExchangePageController::openHistory()
{
    Navigation::open(QStringLiteral("/ravu/ai/investment/list"));
}
