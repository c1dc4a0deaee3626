/*
 * Fills the symbol list once from an injected asynchronous function. Construction settles which
 * source applies, onInit starts the load, and the result is stored only if the controller still
 * exists after the wait.
 */
#include "common/utils/select_symbol_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "platform/core/injection_points.h"

#include <QPointer>

namespace {

// A function-local static is created on first use, so code running during static initialisation
// can already reach it.
SelectSymbolController::SymbolSource& defaultSource()
{
    static SelectSymbolController::SymbolSource source;
    return source;
}

const bool kSelectSymbolControllerRegistered = PageControllerRegistry::add<SelectSymbolController>([] { return new SelectSymbolController; });

} // namespace

// The default is copied here, so installing another one later leaves existing controllers
// unchanged.
SelectSymbolController::SelectSymbolController(SymbolSource source, QObject* parent)
    : BaseController(parent), _source(source ? std::move(source) : defaultSource())
{
    symbolList.notifies(this, &SelectSymbolController::symbolListChanged);
}

void SelectSymbolController::setDefaultSymbolSource(SymbolSource source)
{
    defaultSource() = std::move(source);
    InjectionPoints::report(QStringLiteral("SelectSymbolController::setDefaultSymbolSource"), bool(defaultSource()));
}

void SelectSymbolController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadSymbols());
}

QCoro::Task<> SelectSymbolController::loadSymbols()
{
    if (!_source)
        co_return;
    QPointer<SelectSymbolController> self(this);
    // This copy lives in the coroutine frame, so the callable outlasts a controller destroyed
    // during the wait.
    const SymbolSource source = _source;
    QList<SpotSymbol> symbols = co_await source();
    // The sheet may have closed (and the controller gone) while the data was on its way.
    if (!self || self->cancelToken()->isCancelled() || symbols.isEmpty())
        co_return;
    self->symbolList.assignAll(std::move(symbols));
}
