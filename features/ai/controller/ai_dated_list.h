#pragma once
// What the AI account's dated lists (capital flow, conversions, investments) share: a window picked
// on a date sheet, a filter picked on the list sheet, and the message that reloads them when another
// screen moved AI money.
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ai/widgets/ai_select_list_sheet.h"
#include "platform/get/subscription.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <optional>

namespace ai_dated_list {

/// Opens the date sheet on the list's window; a range chosen while the list is still there applies.
template <class Sheet, class List>
void pickRange(List* list)
{
    AppErrorZone::run([](QPointer<List> self) -> QCoro::Task<> {
        const std::optional<DateRange> range = co_await Sheet::show(self->range());
        if (self && range)
            self->changeFilterTime(*range);
    }(list));
}

/// Opens the list sheet on the list's choices; a choice made while the list is still there applies.
template <class List>
void pickChoice(List* list, QString title, QVariantList entries, void (List::*choose)(int))
{
    AppErrorZone::run([](QPointer<List> self, QString title, QVariantList entries, void (List::*choose)(int)) -> QCoro::Task<> {
        const std::optional<int> choice = co_await ai_select_list::pick(std::move(title), std::move(entries));
        if (self && choice)
            (self.data()->*choose)(*choice);
    }(list, std::move(title), std::move(entries), choose));
}

/// A list request's window: the range's two ends and the 500 records each list asks for.
inline QVariantMap windowQuery(const DateRange& range)
{
    return {{QStringLiteral("startTime"), QString::number(range.startTime)},
            {QStringLiteral("endTime"), QString::number(range.endTime)},
            {QStringLiteral("limit"), QStringLiteral("500")}};
}

/// The record a list handed its detail page under key, read by Record::fromJson; one that does not
/// read is an empty record, so the page shows what it can without it.
template <class Record>
Record recordArgument(const QVariant& arguments, const QString& key)
{
    try {
        return Record::fromJson(QJsonObject::fromVariantMap(arguments.toMap().value(key).toMap()));
    } catch (const std::exception&) {
        return Record();
    }
}

/// The app message that says another screen moved AI money; each list subscribes in its own source,
/// beside the listener name it reports, so the wiring check can pair the two.
inline constexpr int kMoneyMovedCode = 229;

} // namespace ai_dated_list

/// A dated list's page: its window, the pull-to-refresh and the count of ended loads. Only the
/// newest load's answer is shown; every load, answered or not, ends the refresh.
class AiDatedListController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int loadsEnded READ loadsEnded NOTIFY rowsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    AiDatedListController(const DateRange& range, QObject* parent) : BaseController(parent), _range(range) {}

    virtual QVariantList rows() const = 0;
    virtual int count() const = 0;
    const DateRange& range() const { return _range; }
    int loadsEnded() const { return _loadsEnded; }
    RefreshController* refreshController() { return &_refresh; }

    Q_INVOKABLE virtual void reload() = 0;
    /// Another window reloads; the same one does nothing.
    void changeFilterTime(const DateRange& range)
    {
        if (range == _range)
            return;
        _range = range;
        reload();
    }

Q_SIGNALS:
    void rowsChanged();

protected:
    /// A load starts: its number, for isNewest when it answers.
    quint64 startLoad() { return ++_generation; }
    bool isNewest(quint64 load) const { return load == _generation; }
    void endLoad()
    {
        ++_loadsEnded;
        _refresh.refreshCompleted();
        Q_EMIT rowsChanged();
    }

    /// The money-moved subscription, made and reported by each list in its own source.
    Subscription _events;

private:
    DateRange _range;
    int _loadsEnded = 0;
    RefreshController _refresh;
    quint64 _generation = 0;
};
