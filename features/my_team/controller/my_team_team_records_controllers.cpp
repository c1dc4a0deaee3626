/*
 * Loads, formats and announces the data behind three team record pages, and keeps the working
 * range of a date panel. The two loading pages start a coroutine from onInit; it stores its
 * answers as optionals in members, and onClose raises a flag that keeps a late answer from being
 * announced. Getters rebuild their display values from those members at each call, so a new member
 * value reaches QML once publish() has compared it with the last announced copy. The release page
 * sends no request: it serves sample rows and hands its stored range to the date sheet, which
 * returns a confirmed one through confirmRange.
 */
#include "features/my_team/controller/my_team_team_records_controllers.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "common/utils/my_dialog_utils.h"
#include "common/theme/screen_util.h"
#include "common/utils/safe_convert.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/my_team/api/my_team_repository.h"
#include "common/utils/my_utils.h"
#include "features/my_team/utils/team_level_logic.h"
#include "common/widgets/date_range_state.h"
#include "common/widgets/date_picker.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

using namespace team_level;

Q_LOGGING_CATEGORY(lcTeamRecords, "ravu.myteam.records")

namespace {
// The constants are not read anywhere; their initialisers do the registering, so removing one as
// unused would leave its page without a factory.
const bool analysisRegistered = PageControllerRegistry::add<MyTeamIncomeAnalysisState>([] { return new MyTeamIncomeAnalysisState; });
const bool rewardRegistered = PageControllerRegistry::add<MyTeamRewardDetailState>([] { return new MyTeamRewardDetailState; });
const bool releaseRegistered = PageControllerRegistry::add<MyTeamReleaseRecordState>([] { return new MyTeamReleaseRecordState; });

// Empty text stands both for a missing user service and for a user without an id, so callers go on
// with an empty id instead of failing.
QString userIdText()
{
    UserService* users = Get::tryFind<UserService>();
    const std::optional<qint64> uid = users ? users->userInfo().userId() : std::nullopt;
    return uid ? QString::number(*uid) : QString();
}

/// A record read from a successful answer; a reader failure is thrown on so the caller stops.
template<class T>
std::optional<T> readOrThrow(const ApiClient::Data& data)
{
    // No answer is not an error: the caller stores nullopt and its chain of requests goes on. Only
    // a rejected answer leaves by exception.
    if (!data)
        return std::nullopt;
    return T::fromJson(*data);
}

QUrl explanationUrl()
{
    return QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamExplanationDialog.qml"));
}

// Only a value above zero gets a prefix: 1.5 gains a "+", while 0 and -1.5 stay exactly as
// fourDecimals writes them.
QString signedFour(double v)
{
    return (v > 0 ? QStringLiteral("+") : QString()) + fourDecimals(v);
}

// HexArgb writes #AARRGGBB, which QML reads as a colour, so an alpha part is kept.
QString colourOf(double v)
{
    return MyUtils::getTxtColor(v).name(QColor::HexArgb);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Income analysis

MyTeamIncomeAnalysisState::MyTeamIncomeAnalysisState(QObject* parent) : BaseController(parent)
{
    // A full grey ring until real shares arrive.
    _sections = {QVariantMap{{QStringLiteral("value"), 100.0}, {QStringLiteral("color"), QStringLiteral("#808080")}}};
}

void MyTeamIncomeAnalysisState::onInit()
{
    // onInit is no coroutine and cannot await the load, so the page may be on screen while _loaded
    // is still false.
    BaseController::onInit();
    AppErrorZone::run(getData());
}

void MyTeamIncomeAnalysisState::onClose()
{
    // Raised before the base class closes; a getData that resumes later on a still living object
    // sees it and ends without announcing.
    _closed = true;
    BaseController::onClose();
}

// Sends three requests strictly in turn and stores each answer before the next one goes out, but
// publishes once, after the third. If the second answer is unreadable, _analysis already holds its
// new value while this run neither sets _loaded nor announces anything; a later highlight change
// would then publish that analysis.
QCoro::Task<> MyTeamIncomeAnalysisState::getData()
{
    // The object may be destroyed during any of the awaits. The pointer turns null then, so it has
    // to be tested after each one before a member is touched.
    QPointer<MyTeamIncomeAnalysisState> self(this);
    const QString uid = userIdText();
    try {
        ApiClient::GetOptions first;
        first.isShowLoading = true;
        // The id travels as "user-id" here but as "userId" in the third request; the second sends
        // none.
        first.queryParameters.insert(QStringLiteral("user-id"), uid);
        const ApiClient::Data a = co_await ApiClient::instance().get(MyTeamRepository::incomeAnalysisPath, std::move(first));
        if (!self)
            co_return;
        _analysis = readOrThrow<MyTeamIncomeAnalysisData>(a);
        if (_analysis) {
            const double shares[] = {_analysis->directProfitPercent.value_or(0), _analysis->indirectProfitPercent.value_or(0),
                                     _analysis->levelDiffProfitPercent.value_or(0), _analysis->peerProfitPercent.value_or(0)};
            // Same colours in the same order as the kinds table in view(). Changing one list alone
            // would make ring and legend disagree.
            static const char* const colours[] = {"#00BDDE", "#00D548", "#BDE74A", "#FECA39"};
            // One share other than 0 is enough to rebuild the ring. With all four at 0 or absent
            // the sections stay as they were, which on a first load is the constructor's grey
            // ring. Shares are scaled by 100, so 0.25 becomes a slice value of 25.
            if (shares[0] != 0 || shares[1] != 0 || shares[2] != 0 || shares[3] != 0) {
                _sections.clear();
                for (int i = 0; i < 4; ++i)
                    _sections.append(QVariantMap{{QStringLiteral("value"), shares[i] * 100}, {QStringLiteral("color"), QString::fromLatin1(colours[i])}});
            }
        }
        const ApiClient::Data s =
            co_await ApiClient::instance().get(MyTeamRepository::investSummaryPath, ApiClient::GetOptions::withoutLoading());
        if (!self)
            co_return;
        _summary = readOrThrow<InvestSummaryByAllUserData>(s);
        ApiClient::GetOptions third;
        third.isShowLoading = true;
        third.queryParameters.insert(QStringLiteral("userId"), uid);
        const ApiClient::Data l = co_await ApiClient::instance().get(MyTeamRepository::levelStatisticsPath, std::move(third));
        if (!self)
            co_return;
        _statistics = readOrThrow<LevelStatisticsData>(l);
    } catch (const RecordParseError& e) {
        // An unreadable answer ends the chain: no later request, no redraw by the load.
        qCWarning(lcTeamRecords) << "income analysis: unreadable answer" << e.what();
        co_return;
    }
    // Closed is not the same as destroyed: self can still be set after onClose, so the flag needs
    // its own test.
    if (_closed)
        co_return;
    _loaded = true;
    publish();
}

void MyTeamIncomeAnalysisState::setHighlightedSection(int index)
{
    // publish stands where a plain signal would, because the index also decides the radii in
    // pieSections, and both values have to be announced.
    updateProperty(this, _highlighted, index, &MyTeamIncomeAnalysisState::publish);
}

QVariantList MyTeamIncomeAnalysisState::pieSections() const
{
    QVariantList out;
    for (int i = 0; i < _sections.size(); ++i) {
        QVariantMap s = _sections.at(i).toMap();
        // The radius goes into a copy at read time, so _sections stays independent of the
        // selection. With _highlighted at 2 the third slice gets 50 and the others 40; the initial
        // -1 matches no slice.
        s.insert(QStringLiteral("radius"), i == _highlighted ? 50 : 40);
        out.append(s);
    }
    return out;
}

// Works before any answer has arrived: each missing record or field is shown as 0, so the page has
// complete texts from its first read.
MyTeamIncomeAnalysisView MyTeamIncomeAnalysisState::view() const
{
    const std::optional<MyTeamIncomeAnalysisData>& a = _analysis;
    // Takes a pointer to a member, so one lambda serves all the analysis fields and folds a
    // missing analysis and a missing field into the same 0.
    const auto f = [&a](std::optional<double> MyTeamIncomeAnalysisData::*m) { return a ? ((*a).*m).value_or(0) : 0.0; };
    const double diff = f(&MyTeamIncomeAnalysisData::profitDiffFromPrevDay);
    const double percent = f(&MyTeamIncomeAnalysisData::profitDiffPercent);
    // The colour MyUtils gives for -1. The two change texts use it while there is no analysis;
    // once there is one, colourOf decides, also for a value of 0.
    const QString fall = MyUtils::getTxtColor(-1).name(QColor::HexArgb);
    QVariantList legend;
    // Describes a legend row by its text key, its colour and pointers to the three fields it
    // reads, so one loop can format all four kinds.
    struct Kind
    {
        const char* key;
        const char* colour;
        std::optional<double> MyTeamIncomeAnalysisData::*amount;
        std::optional<double> MyTeamIncomeAnalysisData::*share;
        std::optional<double> MyTeamIncomeAnalysisData::*change;
    };
    // The row order matters: the loop below picks the plain share format by i == 3, so the peer
    // row has to stay last.
    static const Kind kinds[] = {
        {"my_team_text_7", "#00BDDE", &MyTeamIncomeAnalysisData::directProfit, &MyTeamIncomeAnalysisData::directProfitPercent,
         &MyTeamIncomeAnalysisData::directProfitDiff},
        {"my_team_text_8", "#00D548", &MyTeamIncomeAnalysisData::indirectProfit, &MyTeamIncomeAnalysisData::indirectProfitPercent,
         &MyTeamIncomeAnalysisData::indirectProfitDiff},
        {"my_team_level_profit", "#BDE74A", &MyTeamIncomeAnalysisData::levelDiffProfit, &MyTeamIncomeAnalysisData::levelDiffProfitPercent,
         &MyTeamIncomeAnalysisData::levelDiffProfitDiff},
        {"my_team_text_10", "#FECA39", &MyTeamIncomeAnalysisData::peerProfit, &MyTeamIncomeAnalysisData::peerProfitPercent,
         &MyTeamIncomeAnalysisData::peerProfitDiff},
    };
    for (int i = 0; i < 4; ++i) {
        const Kind& k = kinds[i];
        // The parallel earnings' share is written as its plain number, the others in the 4-decimal form.
        const QString share = i == 3 ? (a ? plainNumber(f(k.share)) : QStringLiteral("0")) : fourDecimals(f(k.share));
        legend.append(QVariantMap{{QStringLiteral("name"), lt(QString::fromLatin1(k.key))},
                                  {QStringLiteral("color"), QString::fromLatin1(k.colour)},
                                  {QStringLiteral("amount"), fourDecimals(f(k.amount)) + QStringLiteral(" USDQ")},
                                  {QStringLiteral("share"), share + QLatin1Char('%')},
                                  {QStringLiteral("change"), signedFour(f(k.change))},
                                  {QStringLiteral("changeColor"), colourOf(f(k.change))}});
    }
    // The summary's counterparts of f: sum reads amounts and count reads whole numbers, both
    // giving 0 while no summary is stored.
    const auto sum = [this](std::optional<double> InvestSummaryByAllUserData::*m) { return _summary ? ((*_summary).*m).value_or(0) : 0.0; };
    const auto count = [this](std::optional<qint64> InvestSummaryByAllUserData::*m) { return _summary ? ((*_summary).*m).value_or(0) : 0; };
    const qint64 current = _statistics ? _statistics->currentVipLevel.value_or(0) : 0;
    const qint64 last = _statistics ? _statistics->lastVipLevel.value_or(0) : 0;
    const QString assessment = assessmentText(_analysis, appTranslate());
    MyTeamIncomeAnalysisView v;
    v.profit = fourDecimals(f(&MyTeamIncomeAnalysisData::yesterdayTeamProfit));
    v.profitUsd = fourDecimals(f(&MyTeamIncomeAnalysisData::yesterdayTeamProfitUSD));
    v.diff = signedFour(diff);
    v.diffColor = a ? colourOf(diff) : fall;
    v.percent = QStringLiteral("（") + MyUtils::getTxtSign(percent) + fourDecimals(percent) + QStringLiteral("%）");
    v.percentColor = a ? colourOf(percent) : fall;
    // Derived from the text itself, so the flag and the text cannot disagree.
    v.hasAssessment = !assessment.isEmpty();
    v.assessment = assessment;
    v.legend = legend;
    v.addFixed = fourDecimals(sum(&InvestSummaryByAllUserData::addFixedAmount));
    v.addFixedNum = lt(QStringLiteral("my_team_text_13"), {count(&InvestSummaryByAllUserData::addFixedNum)});
    v.addDemand = fourDecimals(sum(&InvestSummaryByAllUserData::addDemandAmount));
    v.addDemandNum = lt(QStringLiteral("my_team_text_15"), {count(&InvestSummaryByAllUserData::addDemandNum)});
    v.reduceFixed = fourDecimals(sum(&InvestSummaryByAllUserData::reduceFixedAmount));
    v.reduceFixedNum = lt(QStringLiteral("my_team_text_13"), {count(&InvestSummaryByAllUserData::reduceFixedNum)});
    v.reduceDemand = fourDecimals(sum(&InvestSummaryByAllUserData::reduceDemandAmount));
    v.reduceDemandNum = lt(QStringLiteral("my_team_text_18"), {count(&InvestSummaryByAllUserData::reduceDemandNum)});
    // The text puts the last level first, whereas isUp takes the current one first. From level 2
    // to 3 it reads "VIP2 -> VIP3"; without statistics both are 0 and it reads "VIP0 -> VIP0".
    v.personalLevel = QStringLiteral("VIP%1 -> VIP%2").arg(last).arg(current);
    v.personalArrow = MyUtils::isUp(current, last);
    v.upPeople = lt(QStringLiteral("my_team_text_19"), {_statistics ? _statistics->upNum.value_or(0) : 0});
    v.downPeople = lt(QStringLiteral("my_team_text_19"), {_statistics ? _statistics->downNum.value_or(0) : 0});
    return v;
}

// Turns the section name sent by QML into a title key and a text key; an unknown name opens
// nothing. The static table holds keys rather than finished texts, because it is built once while
// lt runs at each call.
void MyTeamIncomeAnalysisState::showExplanation(const QString& which)
{
    static const QHash<QString, QPair<const char*, const char*>> texts{
        {QStringLiteral("header"), {"my_team_team_2", "ai_text_team_earnings_desc"}},
        {QStringLiteral("newCustody"), {"my_team_text_11", "my_team_team_3"}},
        {QStringLiteral("endHosting"), {"ai_text_end_hosting", "my_team_team_4"}},
        {QStringLiteral("levels"), {"my_team_level_2", "my_team_level"}},
    };
    const auto it = texts.constFind(which);
    if (it == texts.constEnd())
        return;
    // Title and text are parameters, not captures. Parameters are copied into the coroutine's
    // frame, while captures would live in the lambda object, a temporary that is gone at the end
    // of this statement although the dialog may still be open.
    AppErrorZone::run([](QString title, QString text) -> QCoro::Task<> {
        QVariantMap properties;
        properties.insert(QStringLiteral("title"), title);
        properties.insert(QStringLiteral("text"), text);
        (void)co_await MyDialogUtils::myShowCommonDialog(explanationUrl(), std::move(properties));
    }(lt(QString::fromLatin1(it->first)), lt(QString::fromLatin1(it->second))));
}

void MyTeamIncomeAnalysisState::openReport()
{
    QVariantMap properties;
    // The sheet receives this very object, through which it can reach reportText, hasRated and
    // rate. No copy of the analysis is made.
    properties.insert(QStringLiteral("analysis"), QVariant::fromValue<QObject*>(this));
    AppErrorZone::run([](QVariantMap properties) -> QCoro::Task<> {
        (void)co_await MyDialogUtils::showBottomSheet(QUrl(QStringLiteral("qrc:/App/features/my_team/widget/AiReportWidget.qml")),
                                                      std::move(properties), kScreenUtil().h(300));
    }(std::move(properties)));
}

QString MyTeamIncomeAnalysisState::reportText() const
{
    // The namespace has to be written out: inside the class the bare name would find this method,
    // not the function that builds the text.
    return team_level::reportText(_analysis, appTranslate());
}

bool MyTeamIncomeAnalysisState::hasRated() const
{
    // The key is built from the current user id at each call, so another user signing in gets a
    // flag of their own. A flag not yet stored reads as false.
    return KeyValueStorage::instance().getBool(ratingKey(userIdText()), false);
}

// Decides on the caller's snapshot, not on the stored flag. Either button stores the flag;
// thumbs-down ends there, with the sheet left open and nothing sent.
void MyTeamIncomeAnalysisState::rate(bool thumbsUp, bool hasRatedAtStart)
{
    if (hasRatedAtStart)
        return;
    KeyValueStorage::instance().putBool(ratingKey(userIdText()), true);
    if (!thumbsUp)
        return;
    // The sheet is closed before the thanks dialog is requested. Dialog and review are separate
    // tasks, so the thanks does not wait for the review's answer.
    Router::instance().closeBottomSheet();
    AppErrorZone::run([]() -> QCoro::Task<> {
        (void)co_await MyDialogUtils::myShowCommonDialog(QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamThanksDialog.qml")));
    }());
    AppErrorZone::run(sendComment({{QStringLiteral("reviewResult"), true}}));
}

// Takes the map by value so that it lives in the coroutine's frame, not in the caller's
// expression. The answer is dropped.
QCoro::Task<> MyTeamIncomeAnalysisState::sendComment(QVariantMap map)
{
    (void)co_await MyTeamRepository::sendComment(std::move(map));
}

// ---------------------------------------------------------------------------------------------------
// Reward detail

MyTeamRewardDetailState::MyTeamRewardDetailState(QObject* parent) : BaseController(parent) {}

void MyTeamRewardDetailState::onInit()
{
    BaseController::onInit();
    const RouteParameters& p = Router::instance().parameters();
    // Has to come before getData, which builds its query from the _bill and _commissionTypes
    // stored here.
    setRouteParameters(p.value(QStringLiteral("userRewardDetail")), p.value(QStringLiteral("userCommissionTypes")));
    AppErrorZone::run(getData());
}

void MyTeamRewardDetailState::onClose()
{
    _closed = true;
    BaseController::onClose();
}

void MyTeamRewardDetailState::setRouteParameters(const QString& userRewardDetail, const QString& userCommissionTypes)
{
    // Empty text, broken JSON, or JSON that is an array leaves _bill as it was, while the
    // commission types are replaced in every case. The publish at the end lets the header appear
    // before any record has been loaded.
    if (!userRewardDetail.isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(userRewardDetail.toUtf8());
        if (doc.isObject())
            _bill = AiBillsItems::fromJson(doc.object(), AiReadMode::lenient);
    }
    _commissionTypes = userCommissionTypes;
    publish();
}

QCoro::Task<> MyTeamRewardDetailState::getData()
{
    QPointer<MyTeamRewardDetailState> self(this);
    QVariantMap query;
    // Sends createTime as the entry carries it, without formatting it as a day; an entry without
    // one sends an empty date.
    query.insert(QStringLiteral("date"), _bill.createTime.has_value() ? _bill.createTime.text() : QString());
    query.insert(QStringLiteral("commissionTypes"), _commissionTypes);
    std::optional<QList<PartitionData>> records = co_await MyTeamRepository::partitioned(std::move(query));
    // self has to be tested first, because _closed is a member and cannot be read once the object
    // is gone.
    if (!self || _closed)
        co_return;
    // A nullopt result also replaces earlier records, after which records() is empty. The header
    // does not depend on this answer.
    _records = std::move(records);
    publish();
}

QString MyTeamRewardDetailState::accountTypeStr() const
{
    // A type without a key gives empty text here, and lt is not asked to translate an empty key.
    const QString key = accountTypeKey(_bill.accountType);
    return key.isEmpty() ? QString() : lt(key);
}

MyTeamRewardHeader MyTeamRewardDetailState::header() const
{
    // One text serves the asset line, the USDQ amount and the "≈" USDT line, so no exchange rate
    // is applied between them. An entry without an amount is shown as 0.
    const QString amount = rewardAmountText(_bill.amount.has_value() ? _bill.amount : AiAny(0));
    // The stored time is multiplied by 1000 for getDateTimeStr, so 1700000000 is passed on as
    // 1700000000000. A value that yields no integer leaves the time empty.
    const std::optional<qint64> seconds = _bill.createTime.integer();
    // The values are matched to MyTeamRewardHeader by position. All six members are strings, so a
    // swapped pair would still compile and show up under the wrong label.
    return {QStringLiteral("+ ") + amount + QStringLiteral("  ") + _bill.currency.value_or(QString()).toUpper(),
            _bill.getTypeStr(),
            accountTypeStr(),
            amount + QStringLiteral(" USDQ"),
            QStringLiteral("≈") + amount + QStringLiteral(" USDT"),
            seconds ? MyUtils::getDateTimeStr(*seconds * 1000) : QString()};
}

// Makes one row per record in the order of _records, which copyOrderId relies on for its index.
// The two amount texts come from orderProfitAmount, the settlement from profitAmount; a missing
// number counts as 0.
QVariantList MyTeamRewardDetailState::records() const
{
    QVariantList out;
    if (!_records)
        return out;
    for (const PartitionData& r : *_records) {
        const QString amount = rewardAmountText(r.orderProfitAmount.value_or(0));
        out.append(QVariantMap{{QStringLiteral("amount"), amount + QStringLiteral(" USDQ")},
                               {QStringLiteral("amountUsdt"), QStringLiteral("≈") + amount + QStringLiteral(" USDT")},
                               {QStringLiteral("settlement"), rewardAmountText(r.profitAmount.value_or(0)) + QStringLiteral(" USDQ")},
                               {QStringLiteral("time"), r.profitDate.value_or(QString())},
                               {QStringLiteral("orderId"), QStringLiteral("orderId:") + r.orderId.value_or(QString())},
                               {QStringLiteral("category"), MyUtils::getCateStr2(r.commissionType.value_or(QString()))}});
    }
    return out;
}

void MyTeamRewardDetailState::copyOrderId(int index)
{
    // The index QML sends is a row of records() and so fits _records directly. Without records, or
    // out of range, nothing is copied and no toast appears.
    if (!_records || index < 0 || index >= _records->size())
        return;
    // Only the id, without the "orderId:" label.
    Clipboard::instance().setText(_records->at(index).orderId.value_or(QString()));
    MyToastUtils::showCustomToast(QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamCopiedToast.qml")));
}

void MyTeamRewardDetailState::showExplanation(const QString& which)
{
    // Any value other than "amount" opens the time explanation; unlike on the income page, an
    // unknown name is not ignored.
    const bool amount = which == QLatin1String("amount");
    AppErrorZone::run([](QString title, QString text) -> QCoro::Task<> {
        QVariantMap properties;
        properties.insert(QStringLiteral("title"), title);
        properties.insert(QStringLiteral("text"), text);
        // This page's explanations: an 18-point title without its line.
        properties.insert(QStringLiteral("titleSize"), 18);
        properties.insert(QStringLiteral("titleLine"), false);
        (void)co_await MyDialogUtils::myShowCommonDialog(explanationUrl(), std::move(properties));
    }(lt(amount ? QStringLiteral("my_team_amount") : QStringLiteral("time")),
      lt(amount ? QStringLiteral("my_team_total") : QStringLiteral("my_team_time_2"))));
}

// ---------------------------------------------------------------------------------------------------
// Release record

MyTeamReleaseRecordState::MyTeamReleaseRecordState(QObject* parent) : BaseController(parent)
{
    // All three options carry the same empty value, so the selected flag alone tells them apart.
    // Exactly one starts selected. The labels are translated once, when the state is built.
    _options = {{lt(QStringLiteral("asset_bill_type_all")), QString(), true},
                {lt(QStringLiteral("my_team_text_34")), QString(), false},
                {lt(QStringLiteral("my_team_text_35")), QString(), false}};
    // Fills both ends at construction, so the date sheet has a range to open on before anything
    // has been confirmed.
    std::tie(_start, _end) = getSubtractDay(30);
}

QVariantList MyTeamReleaseRecordState::items() const
{
    QVariantList out;
    // Worked out once, since the ten rows are identical: 200 / 1095 is about 0.183.
    const double progress = getProgress(QStringLiteral("200"), QStringLiteral("1095"));
    for (int i = 0; i < 10; ++i)
        out.append(QVariantMap{{QStringLiteral("title"), lt(QStringLiteral("my_team_text_34"))},
                               {QStringLiteral("amount"), QStringLiteral("111.99 MVT")},
                               {QStringLiteral("time"), QStringLiteral("2025/09/08 10:00:00")},
                               {QStringLiteral("orderText"), QString::fromUtf8("订单ID：5905644")},
                               {QStringLiteral("totalDays"), QStringLiteral("1095")},
                               {QStringLiteral("releasedDays"), QStringLiteral("200")},
                               {QStringLiteral("progress"), progress},
                               {QStringLiteral("account"), lt(QStringLiteral("my_team_text_37"))},
                               {QStringLiteral("pendingAmount"), QStringLiteral("1,000,000.00 MVT")},
                               {QStringLiteral("remainingPeriod"), QString::fromUtf8("1,075天")}});
    return out;
}

QVariantList MyTeamReleaseRecordState::typeOptions() const
{
    QVariantList out;
    for (const DialogReleaseBean& o : _options)
        out.append(QVariantMap{{QStringLiteral("label"), o.label}, {QStringLiteral("value"), o.value}, {QStringLiteral("selected"), o.selected}});
    return out;
}

void MyTeamReleaseRecordState::selectType(int index)
{
    if (index < 0 || index >= _options.size())
        return;
    // Rewrites all the flags in one pass, which clears the former choice and keeps exactly one
    // option selected.
    for (int i = 0; i < _options.size(); ++i)
        _options[i].selected = i == index;
    publish();
}

void MyTeamReleaseRecordState::getTimeWidget()
{
    QVariantMap properties;
    // The sheet gets the dates as copies and this object as owner. _start and _end change through
    // confirmRange, so leaving the sheet without confirming keeps the stored range.
    properties.insert(QStringLiteral("owner"), QVariant::fromValue<QObject*>(this));
    properties.insert(QStringLiteral("initialStart"), _start);
    properties.insert(QStringLiteral("initialEnd"), _end);
    AppErrorZone::run([](QVariantMap properties) -> QCoro::Task<> {
        (void)co_await MyDialogUtils::showJCModalBottomSheet(lt(QStringLiteral("my_team_text_42")),
                                                             QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamDateTimeFilterView.qml")),
                                                             std::move(properties));
    }(std::move(properties)));
}

void MyTeamReleaseRecordState::confirmRange(const QDateTime& start, const QDateTime& end)
{
    // Both ends are set before the publish, so a handler of startTimeChanged already reads the
    // matching new end.
    _start = start;
    _end = end;
    publish();
    // The date panel leaves closing its sheet to the page that showed it.
    if (Router::instance().isBottomSheetOpen())
        Router::instance().closeBottomSheet();
}

double MyTeamReleaseRecordState::getProgress(const QString& releasedDays, const QString& totalDays)
{
    bool okReleased = false, okTotal = false;
    const double released = releasedDays.toDouble(&okReleased), total = totalDays.toDouble(&okTotal);
    if (!okReleased || !okTotal || total == 0)
        return 0;
    // The clamp keeps the result usable as a fraction: 1200 of 1095 days gives 1 and -5 gives 0.
    return std::clamp(released / total, 0.0, 1.0);
}

// ---------------------------------------------------------------------------------------------------
// Date panel

TeamDateRangeState::TeamDateRangeState(QObject* parent) : DateRangeState(parent)
{
    // Gives the panel a range from the start; reset() returns to the same 30 days.
    selectLastDays(30);
}

void TeamDateRangeState::setInitialRange(const QDateTime& start, const QDateTime& end)
{
    // One invalid date rejects the pair, so a new start is not combined with an old end and the
    // panel keeps the range it had.
    if (!start.isValid() || !end.isValid())
        return;
    _start = start;
    _end = end;
    setLastDayState();
}


namespace {
/// The date picker on initial, between min and max; a day picked while the panel is still there
/// goes to apply.
void pickTeamRangeDay(DateRangeState* panel, const QDateTime& initial, const QDateTime& min, const QDateTime& max,
                      void (DateRangeState::*apply)(const QDateTime&))
{
    // Both day boxes share this setup and differ in their bounds and in the setter passed as
    // apply. The callback may run long after this function has returned, hence the guarded pointer
    // instead of the raw one.
    QPointer<DateRangeState> self(panel);
    DatePickerForDateOptions o;
    o.initialDateTime = initial;
    o.minDateTime = min;
    o.maxDateTime = max;
    showDatePickerForDate([self, apply](const QDateTime& day, const QList<int>&) {
        if (self)
            (self.data()->*apply)(day);
    }, o);
}
} // namespace

void TeamDateRangeState::pickStartDay()
{
    // The current end is the upper bound, and 1 January 1900 leaves the other side practically
    // open. The picked day goes through the base class's setter rather than straight into _start.
    pickTeamRangeDay(this, _start, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), _end, &DateRangeState::setStartDay);
}

void TeamDateRangeState::pickEndDay()
{
    // Mirrors pickStartDay: the current start is the lower bound and 1 January 2100 the upper one.
    pickTeamRangeDay(this, _end, _start, QDateTime(QDate(2100, 1, 1), QTime(0, 0)), &DateRangeState::setEndDay);
}

QVariantMap TeamDateRangeState::result() const
{
    return QVariantMap{{QStringLiteral("startTime"), _start}, {QStringLiteral("endTime"), _end}, {QStringLiteral("isLast7"), _last7},
                       {QStringLiteral("isLast30"), _last30}, {QStringLiteral("isLast90"), _last90}};
}

void MyTeamIncomeAnalysisState::publish()
{
    // Each value is rebuilt in full and set against its copy in _announced, so callers need not
    // know which values their change touched. The view counts as one value: a change in a single
    // text announces the whole of it. changed() goes out on each call, even when nothing moved.
    updateProperty(this, _announced.view, view(), &MyTeamIncomeAnalysisState::viewChanged);
    updateProperty(this, _announced.pieSections, pieSections(), &MyTeamIncomeAnalysisState::pieSectionsChanged);
    updateProperty(this, _announced.highlightedSection, highlightedSection(), &MyTeamIncomeAnalysisState::highlightedSectionChanged);
    updateProperty(this, _announced.loaded, loaded(), &MyTeamIncomeAnalysisState::loadedChanged);
    Q_EMIT changed();
}

void MyTeamRewardDetailState::publish()
{
    // An empty optional equals no value, not even an empty list, so the first call counts both as
    // new. Later the header follows _bill and the rows follow _records.
    updateProperty(this, _announced.header, header(), &MyTeamRewardDetailState::headerChanged);
    updateProperty(this, _announced.records, records(), &MyTeamRewardDetailState::recordsChanged);
    Q_EMIT changed();
}

void MyTeamReleaseRecordState::publish()
{
    // items() is absent because it is declared CONSTANT and has no signal. A further property with
    // a NOTIFY signal needs a field in Announced and a line here, or QML keeps showing its old
    // value.
    updateProperty(this, _announced.typeOptions, typeOptions(), &MyTeamReleaseRecordState::typeOptionsChanged);
    updateProperty(this, _announced.startTime, startTime(), &MyTeamReleaseRecordState::startTimeChanged);
    updateProperty(this, _announced.endTime, endTime(), &MyTeamReleaseRecordState::endTimeChanged);
    Q_EMIT changed();
}
