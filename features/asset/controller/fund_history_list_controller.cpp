/*
 * Runs the paging shared by the record tabs. Each load carries a ticket with the generation and
 * cursor it was asked with; a subclass's fetch sends it, and accept() decides whether the answer
 * still fits. An accepted page ends in rowsUpdated(), which rebuilds what QML draws. Filter sheets
 * run as coroutines that hand the choice to a callback.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/base/error_zone.h"
#include "common/extensions/date_time_ext.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- the shared list -------------------------------------------------------------------------

FundHistoryListController::FundHistoryListController(QObject* parent) : QObject(parent) {}

FundHistoryListController::~FundHistoryListController()
{
    *_alive = false;
}

void FundHistoryListController::refreshList()
{
    AppErrorZone::run(loadPage(true));
}

QCoro::Task<> FundHistoryListController::loadPage(bool first)
{
    Ticket t;
    if (first) {
        // A reload supersedes every answer still on its way, next pages included.
        ++_generation;
        // Frees the slot at once, so the new list can page on without waiting for the old answer.
        _nextInFlight.reset();
    } else {
        if (_nextInFlight || !_loaded || !hasMore())
            co_return;
        // Marking with the generation tells loads apart: if page 2 of generation 3 is overtaken by
        // a reload and generation 4 asks for its own, the late answer finds 4, not 3, and leaves
        // the mark alone.
        _nextInFlight = _generation;
        t.cursor = cursor();
    }
    t.generation = _generation;
    t.first = first;
    co_await fetch(t);
}

QCoro::Task<> FundHistoryListController::loadPageAfter(QString fromId)
{
    // When the id still ends the list this is an ordinary next page, under the same guards.
    if (_loaded && cursor() == fromId) {
        co_await loadPage(false);
        co_return;
    }
    Ticket t;
    t.generation = _generation;
    t.first = false;
    t.cursor = std::move(fromId);
    t.stale = true;
    co_await fetch(t);
}

bool FundHistoryListController::accept(const Ticket& t)
{
    // A stale ticket never took the in-flight mark, so it leaves before the mark is touched.
    if (t.stale)
        return false;
    // Released before the remaining tests, so an answer refused for its cursor doesn't block later
    // pages.
    if (!t.first && _nextInFlight == t.generation)
        _nextInFlight.reset();
    if (t.generation != _generation)
        return false;
    // A next page must still start where the list ends, otherwise rows would be repeated or
    // skipped.
    return t.first || !_loaded || cursor() == t.cursor;
}

void FundHistoryListController::onRowBuilt(int index)
{
    // May fire repeatedly for the same row; loadPage() turns away the extra requests.
    if (_loaded && index == _rows.size() - 1)
        AppErrorZone::run(loadPage(false));
}

void FundHistoryListController::onHeaderVisibility(double fraction)
{
    // Reacts to the change only: fractions 0.4, 1.0, 1.0 reload once.
    if (fraction == 1.0 && _lastFraction != 1.0)
        refreshList();
    _lastFraction = fraction;
}

void FundHistoryListController::rowsUpdated()
{
    // Set before the signal, because rows() stays undefined until then.
    _loaded = true;
    _rows = buildRows();
    Q_EMIT rowsChanged();
}

void FundHistoryListController::filtersUpdated()
{
    Q_EMIT filtersChanged();
    refreshList();
}

void FundHistoryListController::runFilterSheet(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

void FundHistoryListController::pickCurrencyFilter(const QString& current, std::function<void(const QString&)> apply)
{
    // The lambda captures nothing and takes its values as parameters, which live in the coroutine
    // frame; captures would die with the temporary lambda at the first suspension.
    runFilterSheet([](QString current, std::shared_ptr<bool> alive, std::function<void(const QString&)> apply) -> QCoro::Task<> {
        const auto picked = co_await SelectCurrencyController::show(current);
        if (*alive && picked)
            apply(*picked);
    }(current, _alive, std::move(apply)));
}

void FundHistoryListController::pickDateFilter(const DateRange& current, std::function<void(const DateRange&)> apply,
                                               bool show90DayLimitTip)
{
    runFilterSheet([](DateRange current, bool tip, std::shared_ptr<bool> alive,
                      std::function<void(const DateRange&)> apply) -> QCoro::Task<> {
        const auto range = co_await SelectDateBottomDialog::show(current, tip);
        // A dismissed sheet gives no range, so the filter and list stay as they were.
        if (*alive && range)
            apply(*range);
    }(current, show90DayLimitTip, _alive, std::move(apply)));
}

void FundHistoryListController::pickChoiceFilter(QVariantList choices, QString title,
                                                 std::function<void(const QString&)> apply, bool scrollControlled)
{
    runFilterSheet([](QVariantList choices, QString title, std::shared_ptr<bool> alive,
                      std::function<void(const QString&)> apply, bool scrollControlled) -> QCoro::Task<> {
        const auto picked = co_await pickChoice(choices, title, scrollControlled);
        if (*alive && picked)
            apply(*picked);
    }(std::move(choices), std::move(title), _alive, std::move(apply), scrollControlled));
}

void FundHistoryListController::pickOtherFilters(QUrl sheet, QString heading, QVariantList options, QString selected,
                                                 DateRange range, std::function<void(const OtherFilterResult&)> apply)
{
    runFilterSheet([](QUrl sheet, QString heading, QVariantList options, QString selected, DateRange range,
                      std::shared_ptr<bool> alive, std::function<void(const OtherFilterResult&)> apply) -> QCoro::Task<> {
        const auto r = co_await pickOtherFilter(std::move(sheet), heading, options, selected, range);
        if (*alive && r)
            apply(*r);
    }(std::move(sheet), std::move(heading), std::move(options), std::move(selected), range, _alive, std::move(apply)));
}
