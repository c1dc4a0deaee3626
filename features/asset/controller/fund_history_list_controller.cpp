#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/url_router_service.h"
#include "app/error_zone.h"
#include "common/utils/navigation.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "features/otc/controller/otc_controllers.h"
#include "features/visa/apis/visa_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "features/asset/apis/withdraw_repository.h"
#include "platform/router/router.h"

#include "features/asset/controller/fund_record_rows.h"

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
        _nextInFlight.reset();
    } else {
        if (_nextInFlight || !_loaded || !hasMore())
            co_return;
        _nextInFlight = _generation;
        t.cursor = cursor();
    }
    t.generation = _generation;
    t.first = first;
    co_await fetch(t);
}

bool FundHistoryListController::accept(const Ticket& t)
{
    if (!t.first && _nextInFlight == t.generation)
        _nextInFlight.reset();
    if (t.generation != _generation)
        return false;
    return t.first || !_loaded || cursor() == t.cursor;
}

void FundHistoryListController::onRowBuilt(int index)
{
    if (_loaded && index == _rows.size() - 1)
        AppErrorZone::run(loadPage(false));
}

void FundHistoryListController::onHeaderVisibility(double fraction)
{
    if (fraction == 1.0 && _lastFraction != 1.0)
        refreshList();
    _lastFraction = fraction;
}

void FundHistoryListController::rowsUpdated()
{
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
