#pragma once
// Page bookkeeping of the earn lists: the page number moves on only when a page came back, so a
// failed load-more asks for the same page again on the next pull-up.
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QList>
#include <QtGlobal>
#include <optional>

enum class FinanceLoadState { idle, completed, failed, noMoreData };

class FinancePaging
{
public:
    /// 1 for a refresh, else the page after the last one that came back.
    int pageFor(bool refresh) const { return refresh ? 1 : _page + 1; }
    /// What a load of `page` ends in: nothing (failed) keeps the page; an empty later page ends in
    /// no-more-data and keeps it too; any page that came back with records becomes the current one.
    FinanceLoadState arrived(int page, std::optional<qsizetype> records)
    {
        if (!records)
            return FinanceLoadState::failed;
        if (page <= 1) {
            _page = 1;
            return FinanceLoadState::completed;
        }
        if (*records == 0)
            return FinanceLoadState::noMoreData;
        _page = page;
        return FinanceLoadState::completed;
    }
    int page() const { return _page; }
    void reset() { _page = 0; }

private:
    int _page = 0;
};

namespace finance_paging {

/// Page 1 replaces the rows, a later page adds to them.
template <class Row>
void land(QList<Row>& rows, int page, const QList<Row>& records)
{
    if (page == 1)
        rows = records;
    else
        rows.append(records);
}

/// The footer after a page of a team list landed: more to come while the answer's page is below
/// its page count; without those counts, while a page brings rows.
template <class Answer, class Row>
void settleFooter(RefreshController& refresh, int page, const Answer& answer, const QList<Row>& records)
{
    const bool more = answer.current && answer.pages ? *answer.current < *answer.pages : !records.isEmpty();
    if (more) {
        refresh.resetNoData();
        if (page > 1)
            refresh.loadComplete();
    } else {
        refresh.loadNoData();
    }
}

} // namespace finance_paging
