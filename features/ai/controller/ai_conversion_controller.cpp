/*
 * Turns the AI account's conversion records into text maps for the list tab and its detail screen.
 * A reload asks for the records of the chosen date window, keeps the answer in the list controller
 * and converts it on demand in rows(). A tapped record travels to the detail page as JSON in the
 * route arguments, so the detail screen sends no request of its own. Both screens work from the
 * same record type, and one test of the currency pair decides whether a line reads as a minting or
 * as an exchange.
 */
#include "features/ai/controller/ai_conversion_controller.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "features/ai/controller/ai_dated_list.h"
#include "platform/core/injection_points.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>

using namespace StringDecimalExtension;

namespace {

// The variable exists for its initializer: add() runs during static initialization, which puts the
// factory in the registry without a call from elsewhere.
const bool conversionListRegistered =
    PageControllerRegistry::add<AIConvertmentListPageController>([] { return new AIConvertmentListPageController(); });
const bool conversionDetailRegistered =
    PageControllerRegistry::add<AIExchangeDetailPageController>([] { return new AIExchangeDetailPageController(); });

// A value that is no number gives an empty text rather than a date in 1970. Going through double
// loses nothing here, since it holds whole milliseconds exactly up to 2^53.
QString timeOfMs(const AiAny& ms)
{
    const std::optional<Decimal> d = ms.decimal();
    if (!d)
        return {};
    return dateTimeFormat.format(QDateTime::fromMSecsSinceEpoch(qint64(d->toDouble())).toLocalTime());
}

} // namespace

namespace ai_conversion {

// The direction counts: USDQ to MVT is an exchange, and so is a line with a missing code, which
// arrives here as empty text.
bool isMinting(const QString& fromCurrency, const QString& toCurrency)
{
    return fromCurrency.compare(QLatin1String("MVT"), Qt::CaseInsensitive) == 0
        && toCurrency.compare(QLatin1String("USDQ"), Qt::CaseInsensitive) == 0;
}

QVariantMap lineTexts(const AiConvertItemsDetails& line)
{
    const QString from = line.fromCurrency.value_or(QString()).toUpper();
    const QString to = line.toCurrency.value_or(QString()).toUpper();
    // One test for every part of the block, so a minting never reads as an exchange anywhere.
    const bool minting = isMinting(from, to);
    QVariantMap out{
        {QStringLiteral("minting"), minting},
        {QStringLiteral("title"), minting ? from + QLatin1Char('"') + lt("my_team_text_60") + QLatin1Char('"') + to
                                          : from + lt("ai_exchange") + to},
        {QStringLiteral("type"), minting ? lt("my_team_text_60") : lt("ai_text_exchange")},
        {QStringLiteral("consume"), formatDownOrZeroStrAi(line.fromNum.text(), 2) + QLatin1Char(' ') + from},
        {QStringLiteral("gain"), formatDownOrZeroStrAi(line.num.text(), 2) + QLatin1Char(' ') + to},
        {QStringLiteral("rate"), QStringLiteral("1 ") + from + QStringLiteral(" ≈ ") + formatDownOrZeroStrAi(line.rate.text(), 2)
                                     + QLatin1Char(' ') + to},
        {QStringLiteral("rateExplanation"), minting ? QStringLiteral("USDT:USDQ = 1:1") : lt("exchange_rate_lv_desc")},
    };
    // A line carries either "time" or "fee", never both. "mvt" to "usdq" gets a time; "btc" to
    // "usdt" gets a fee, written with a minus and in the target currency.
    if (minting)
        out.insert(QStringLiteral("time"), timeOfMs(line.createTime));
    else
        out.insert(QStringLiteral("fee"), QStringLiteral("-") + formatDownOrZeroStrAi(line.fee.text(), 2) + QLatin1Char(' ') + to);
    return out;
}

// Amounts stay as the record gives them, while lineTexts() formats its amounts with two decimals.
QVariantMap rowTexts(const AiConvertItems& record)
{
    return {{QStringLiteral("fromNum"), record.fromNum.text()},
            {QStringLiteral("fromCurrency"), record.fromCurrency.value_or(QString()).toUpper()},
            {QStringLiteral("num"), record.num.text()},
            {QStringLiteral("toCurrency"), record.toCurrency.value_or(QString()).toUpper()},
            {QStringLiteral("time"), timeOfMs(record.createTime)}};
}

} // namespace ai_conversion

// ---- list ----

AIConvertmentListPageController::AIConvertmentListPageController(QObject* parent)
    : AiDatedListController(lastThirtyDays(), parent)
{
}

void AIConvertmentListPageController::onInit()
{
    BaseController::onInit();
    // The records reload on start, a pull and a date change only.
    reload();
}

void AIConvertmentListPageController::onClose()
{
    BaseController::onClose();
}

// Rows keep the order of _records, because openRecord() takes a row's index as an index into that
// list.
QVariantList AIConvertmentListPageController::rows() const
{
    QVariantList out;
    for (const AiConvertItems& r : _records)
        out << ai_conversion::rowTexts(r);
    return out;
}

void AIConvertmentListPageController::reload()
{
    AppErrorZone::run(aiConvertList());
}

QCoro::Task<> AIConvertmentListPageController::aiConvertList()
{
    // The page can close during the request, so the controller is watched and no member is touched
    // after the await until it is known to be alive.
    QPointer<AIConvertmentListPageController> self(this);
    const quint64 load = startLoad();
    const std::optional<AiConvertEntity> result =
        co_await ai_frame::quietly(AiRepository::aiConvertList(ai_dated_list::windowQuery(range())));
    if (!self)
        co_return;
    // An outdated answer must not replace the records of a newer date window. A failed load keeps
    // the held records; an answer without items empties the list.
    if (result && isNewest(load))
        _records = result->items.value_or(QList<AiConvertItems>());
    // Reached by failed and outdated loads too, so each startLoad() has its endLoad() while the
    // controller lives.
    endLoad();
}

void AIConvertmentListPageController::openDateSheet()
{
    // The exchange sheet's presets: 7, 30 and 60 days.
    ai_dated_list::pickRange<SelectDateBottomAiExchangeDialog>(this);
}

void AIConvertmentListPageController::openRecord(int index)
{
    if (index < 0 || index >= _records.size())
        return;
    const QVariantMap args{{QStringLiteral("mAiConvertItem"), _records.at(index).toJson()}};
    Navigation::open(QStringLiteral("/ravu/ai/exchange/detail"), args);
}

// ---- detail ----

AIExchangeDetailPageController::AIExchangeDetailPageController(QObject* parent) : BaseController(parent) {}

void AIExchangeDetailPageController::onInit()
{
    BaseController::onInit();
    // Arguments handed over before onInit() win over the router's.
    if (!_read)
        readArguments(Router::instance().arguments());
}

void AIExchangeDetailPageController::readArguments(const QVariant& arguments)
{
    _read = true;
    // The key must match the one openRecord() writes.
    _record = ai_dated_list::recordArgument<AiConvertItems>(arguments, QStringLiteral("mAiConvertItem"));
}

QString AIExchangeDetailPageController::totalText() const
{
    return formatDownOrZeroStrAi(_record.num.text(), 2);
}

QVariantList AIExchangeDetailPageController::lines() const
{
    QVariantList out;
    for (const AiConvertItemsDetails& d : _record.details.value_or(QList<AiConvertItemsDetails>()))
        out << ai_conversion::lineTexts(d);
    return out;
}

void AIExchangeDetailPageController::explainRate(int line)
{
    const QVariantList all = lines();
    // The index comes from QML, so one outside the lines is ignored.
    if (line < 0 || line >= all.size())
        return;
    ai_help::explain(lt("exchange_rate_lv"), all.at(line).toMap().value(QStringLiteral("rateExplanation")).toString());
}

void AIExchangeDetailPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiExchangeHelpCenterPath);
}
