#pragma once
// Page bookkeeping of the earn lists: the page number moves on only when a page came back, so a
// failed load-more asks for the same page again on the next pull-up.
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
