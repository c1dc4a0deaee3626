#include "features/event_contract/models/event_contract_reward_models.h"

#include "features/event_contract/models/event_contract_json.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/event_contract/utils/event_contract_prize_labels.h"
#include "l10n/lt.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

using namespace ec_json;

namespace {

bool present(const QJsonValue& v)
{
    return !v.isNull() && !v.isUndefined();
}

/// True for true, "true" and 1; other spellings ("TRUE", " true") are no flag.
bool flag(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isString())
        return v.toString() == QLatin1String("true");
    if (v.isDouble())
        return v.toDouble() == 1.0;
    return false;
}

std::optional<qint64> positiveOrNull(const QJsonValue& v)
{
    if (!present(v))
        return std::nullopt;
    const qint64 n = wholeNumber(v).value_or(0);
    return n >= 1 ? std::optional<qint64>(n) : std::nullopt;
}

qint64 threshold(const QJsonObject& o, const char* key, qint64 fallback)
{
    return std::max<qint64>(1, wholeNumber(at(o, key)).value_or(fallback));
}

QString orDash(const Lt& lt, const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? lt.event_contract_placeholder_em_dash() : t;
}

} // namespace

// ---- marquee ----------------------------------------------------------------------------------------

EventContractMarqueeItem EventContractMarqueeItem::fromJson(const QJsonObject& json)
{
    EventContractMarqueeItem m;
    m.highlight = flag(at(json, "highlight"));
    m.id = wholeNumber(at(json, "id")).value_or(0);
    m.lvCode = positiveOrNull(at(json, "lvCode"));
    m.nickname = textOr(json, "nickname");
    m.prizeAmount = number(at(json, "prizeAmount")).value_or(0);
    m.prizeName = textOr(json, "prizeName");
    m.prizeType = textOr(json, "prizeType");
    m.publishTime = wholeNumber(at(json, "publishTime")).value_or(0);
    m.quantity = positiveOrNull(at(json, "quantity"));
    const QJsonValue ratio = at(json, "displayRatio");
    if (present(ratio)) {
        const double r = number(ratio).value_or(0);
        if (r > 0)
            m.displayRatio = r;
    }
    return m;
}

QString EventContractMarqueeItem::_publishTimeText(const Lt& lt) const
{
    if (publishTime < 1)
        return lt.event_contract_placeholder_dash();
    return QDateTime::fromMSecsSinceEpoch(publishTime).toLocalTime().toString(QStringLiteral("M-d HH:mm:ss"));
}

QString EventContractMarqueeItem::_prizeDetailBody(const Lt& lt) const
{
    const QString t = eventContractTypeKey(prizeType);
    if (t == QLatin1String("FUND_PERCENT") && prizeAmount > 0)
        return lt.event_contract_reward_fund_title() + QLatin1Char(' ') + eventContractFormatUsdtTrunc2Plain(prizeAmount)
               + QStringLiteral(" USDT");
    const double fundPercent = t == QLatin1String("FUND_PERCENT") && displayRatio && *displayRatio > 0 ? *displayRatio * 100 : 0;
    const double singleCash = t.contains(QLatin1String("CASH")) ? prizeAmount : 0;
    const QString label =
        EventContractPrizeDetailLabel::format(lt, prizeType, quantity.value_or(0), fundPercent, 0, 0, singleCash);
    if (!label.isEmpty())
        return label;
    if (!prizeName.trimmed().isEmpty())
        return prizeName.trimmed();
    return orDash(lt, prizeType);
}

QString EventContractMarqueeItem::detailUserLineLabel(const Lt& lt) const
{
    return orDash(lt, nickname);
}

QString EventContractMarqueeItem::detailRewardBody(const Lt& lt) const
{
    return _formatAwardBody(lt, true);
}

QString EventContractMarqueeItem::_formatAwardBody(const Lt& lt, bool withLevel) const
{
    const QString body = _prizeDetailBody(lt);
    if (withLevel && lvCode && *lvCode > 0)
        return EventContractLotteryPrizeConfigItem::luckyFeedbackLvTitle(lt, *lvCode) + QStringLiteral(": ") + body;
    return body;
}

QStringList EventContractMarqueeItem::marqueeLineSpans(const Lt& lt) const
{
    return {orDash(lt, nickname),
            QLatin1Char(' ') + lt.event_contract_marquee_received_middle(_publishTimeText(lt)).trimmed() + QLatin1Char(' '),
            _prizeDetailBody(lt)};
}

QList<EventContractMarqueeItem> parseEventContractMarqueeList(const QJsonValue& value)
{
    return recordsIn<EventContractMarqueeItem>(value);
}

// ---- counter, pending, draw result ------------------------------------------------------------------

EventContractRewardCounter EventContractRewardCounter::fromJson(const QJsonValue& value)
{
    EventContractRewardCounter c;
    if (!value.isObject())
        return c;
    const QJsonObject o = dataOrSelf(value.toObject());
    c.consecutiveWins = wholeNumber(at(o, "consecutiveWins")).value_or(0);
    c.consecutiveWinThreshold = threshold(o, "consecutiveWinThreshold", 3);
    c.completedCounter = wholeNumber(at(o, "completedCounter")).value_or(0);
    c.completedThreshold = threshold(o, "completedThreshold", 5);
    c.points = wholeNumber(at(o, "points")).value_or(0);
    c.pointThreshold = threshold(o, "pointThreshold", 300);
    c.bigFeedbackCounter = wholeNumber(at(o, "bigFeedbackCounter")).value_or(0);
    c.bigFeedbackThreshold = threshold(o, "bigFeedbackThreshold", 100);
    const QJsonValue pending = first(o, {QStringLiteral("pendingLotteryRecordId"), QStringLiteral("lotteryRecordId")});
    if (present(pending)) {
        const qint64 id = wholeNumber(pending).value_or(0);
        if (id > 0)
            c.pendingLotteryRecordId = id;
    }
    const QJsonValue triggers = at(o, "pendingTriggers");
    if (triggers.isArray()) {
        for (const QJsonValue& t : triggers.toArray()) {
            if (!present(t))
                continue;
            const QString s = eventContractTypeKey(text(t).value_or(QString()));
            if (!s.isEmpty())
                c.pendingTriggers << s;
        }
    }
    return c;
}

std::optional<EventContractLotteryPending> EventContractLotteryPending::tryParse(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = dataOrSelf(value.toObject());
    EventContractLotteryPending p;
    p.lotteryRecordId = wholeNumber(at(o, "lotteryRecordId")).value_or(0);
    if (p.lotteryRecordId <= 0)
        return std::nullopt;
    p.queuePosition = wholeNumber(at(o, "queuePosition")).value_or(0);
    p.trigger = textOr(o, "trigger");
    p.triggerTime = wholeNumber(at(o, "triggerTime")).value_or(0);
    return p;
}

std::optional<EventContractLotteryDrawResult> EventContractLotteryDrawResult::tryParse(const QJsonObject& json)
{
    if (json.isEmpty())
        return std::nullopt;
    const QJsonObject o = dataOrSelf(json);
    EventContractLotteryDrawResult r;
    r.lotteryRecordId = wholeNumber(at(o, "lotteryRecordId")).value_or(0);
    if (r.lotteryRecordId <= 0)
        return std::nullopt;
    if (present(at(o, "lvCode")))
        r.lvCode = wholeNumber(at(o, "lvCode")).value_or(0);
    r.marqueeShown = flag(at(o, "marqueeShown"));
    const QJsonValue amount = at(o, "prizeAmount");
    if (amount.isDouble()) {
        r.prizeAmount = amount.toDouble();
    } else if (present(amount)) {
        const QString t = text(amount).value_or(QString()).trimmed();
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!t.isEmpty() && ok)
            r.prizeAmount = d;
    }
    r.prizeName = textOr(o, "prizeName");
    if (present(at(o, "prizeQuantity")))
        r.prizeQuantity = wholeNumber(at(o, "prizeQuantity")).value_or(0);
    r.prizeType = textOr(o, "prizeType");
    return r;
}

bool EventContractLotteryDrawResult::isCouponPrize() const
{
    return EventContractCouponTicketLabel::isCouponPrizeType(prizeType);
}

bool EventContractLotteryDrawResult::isCashAccountBalancePrize() const
{
    const QString t = eventContractTypeKey(prizeType);
    return t == QLatin1String("CASH_BIG") || t == QLatin1String("CASH_FEEDBACK");
}

bool EventContractLotteryDrawResult::isFundPercentPrize() const
{
    return eventContractTypeKey(prizeType) == QLatin1String("FUND_PERCENT");
}

bool EventContractLotteryDrawResult::isPointsPrize() const
{
    const QString t = eventContractTypeKey(prizeType);
    return t == QLatin1String("POINTS") || t == QLatin1String("RANDOM_POINTS");
}

QString EventContractLotteryDrawResult::tileBackLabel(const Lt& lt) const
{
    if (isPointsPrize() && prizeQuantity)
        return QString::number(*prizeQuantity) + QLatin1Char(' ') + lt.event_contract_reward_win_dialog_points_unit();
    if (isCashPrize()) {
        if (prizeAmount && *prizeAmount > 0)
            return lt.event_contract_prize_cash_tile_back(eventContractFormatUsdtTrunc2Plain(*prizeAmount),
                                                          lt.event_contract_currency_usdt());
        if (prizeQuantity && *prizeQuantity > 0)
            return lt.event_contract_prize_cash_tile_back(eventContractFormatUsdtTrunc2Plain(double(*prizeQuantity)),
                                                          lt.event_contract_currency_usdt());
    }
    if (isCouponPrize())
        return EventContractCouponTicketLabel::leftLine(lt, prizeType, prizeName, prizeQuantity);
    return orDash(lt, prizeName);
}

// ---- prize table ------------------------------------------------------------------------------------

EventContractLotteryPrizeConfigItem EventContractLotteryPrizeConfigItem::fromJson(const QJsonObject& json)
{
    EventContractLotteryPrizeConfigItem i;
    i.amountMax = number(at(json, "amountMax")).value_or(0);
    i.amountMin = number(at(json, "amountMin")).value_or(0);
    i.displayProbability = textOr(json, "displayProbability");
    i.fundPercent = number(at(json, "fundPercent")).value_or(0);
    i.lvCode = wholeNumber(at(json, "lvCode")).value_or(0);
    i.prizeName = textOr(json, "prizeName");
    i.prizeType = textOr(json, "prizeType");
    i.quantity = wholeNumber(at(json, "quantity")).value_or(0);
    i.sortOrder = wholeNumber(at(json, "sortOrder")).value_or(0);
    return i;
}

QString EventContractLotteryPrizeConfigItem::luckyFeedbackLvTitle(const Lt& lt, qint64 lvCode)
{
    return lt.event_contract_lottery_lucky_feedback_lv(QString::number(lvCode));
}

QString EventContractLotteryPrizeConfigItem::itemLabel(const Lt& lt) const
{
    if (lvCode >= 1)
        return luckyFeedbackLvTitle(lt, lvCode);
    return orDash(lt, prizeName);
}

QString EventContractLotteryPrizeConfigItem::contentLabel(const Lt& lt) const
{
    const QString t = eventContractTypeKey(prizeType);
    if (t == QLatin1String("RANDOM_POINTS") || t == QLatin1String("POINTS"))
        return lt.event_contract_prize_random_points_generic();
    const QString label = EventContractPrizeDetailLabel::format(lt, prizeType, quantity, fundPercent, amountMax, amountMin);
    return label.isEmpty() ? orDash(lt, prizeName) : label;
}

QString EventContractLotteryPrizeConfigItem::probabilityLabel(const Lt& lt) const
{
    const QString s = displayProbability.trimmed();
    if (s.isEmpty())
        return lt.event_contract_placeholder_em_dash();
    // A value that already carries its percent sign is a percentage: shown as sent, never scaled.
    if (s.endsWith(QLatin1Char('%')))
        return s;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok)
        return s + QLatin1Char('%');
    static const QRegularExpression trailing(QStringLiteral("\\.?0+$"));
    QString out = QString::number(d * 100, 'f', 6);
    const auto m = trailing.match(out);
    if (m.hasMatch() && out.contains(QLatin1Char('.')))
        out.chop(m.capturedLength());
    return out + QLatin1Char('%');
}

QList<EventContractLotteryPrizeConfigItem> parseEventContractLotteryPrizeConfigList(const QJsonValue& value)
{
    QList<EventContractLotteryPrizeConfigItem> out = recordsIn<EventContractLotteryPrizeConfigItem>(value);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.lvCode < b.lvCode;
    });
    return out;
}

// ---- triggers ---------------------------------------------------------------------------------------

namespace EventContractLotteryTrigger {

EventContractLotteryTriggerType fromTrigger(const QString& text)
{
    const QString t = eventContractTypeKey(text);
    if (t == QLatin1String("CONSECUTIVE_WIN"))
        return EventContractLotteryTriggerType::consecutiveWin;
    if (t == QLatin1String("FIVE_GAMES"))
        return EventContractLotteryTriggerType::fiveGames;
    if (t == QLatin1String("POINTS"))
        return EventContractLotteryTriggerType::points;
    if (t == QLatin1String("BIG_FEEDBACK"))
        return EventContractLotteryTriggerType::bigFeedback;
    return EventContractLotteryTriggerType::unknown;
}

int priority(EventContractLotteryTriggerType type)
{
    switch (type) {
    case EventContractLotteryTriggerType::consecutiveWin:
        return 0;
    case EventContractLotteryTriggerType::fiveGames:
        return 1;
    case EventContractLotteryTriggerType::points:
        return 2;
    case EventContractLotteryTriggerType::bigFeedback:
        return 3;
    case EventContractLotteryTriggerType::unknown:
        break;
    }
    return 99;
}

} // namespace EventContractLotteryTrigger
