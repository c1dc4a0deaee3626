#include "features/trade/options/controller/options_position_detail_controller.h"

#include "features/trade/options/apis/options_repository.h"
#include "platform/core/clock.h"

#include <QPointer>

OptionsPositionDetailController::OptionsPositionDetailController(qint64 orderId, QObject* parent)
    : BaseController(parent), _orderId(orderId)
{
}

void OptionsPositionDetailController::onClose()
{
    _closed = true;
    BaseController::onClose();
}

QCoro::Task<std::optional<OptionsOrder>> OptionsPositionDetailController::queryOrder()
{
    QPointer<OptionsPositionDetailController> self(this);
    co_await Clock::instance().delay(firstDelayMs);
    std::optional<OptionsOrder> last;
    // The closed flag is read after each read, never before: a read under way is not cancelled.
    while (self) {
        ++_reads;
        last = co_await OptionsRepository::getOptionsOrder(_orderId);
        if (!self || _closed)
            co_return last;
        if (last && last->isSettled())
            co_return last;
        co_await Clock::instance().delay(retryDelayMs);
    }
    co_return last;
}
