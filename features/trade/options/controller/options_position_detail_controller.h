#pragma once
// Polls one order after its countdown until the back end has settled it; closing stops the poll
// after the read under way.
#include "common/base/base_controller.h"
#include "features/trade/options/models/options_order.h"

#include <optional>

class OptionsPositionDetailController : public BaseController
{
    Q_OBJECT

public:
    static constexpr qint64 firstDelayMs = 1000;
    static constexpr qint64 retryDelayMs = 3000;

    explicit OptionsPositionDetailController(qint64 orderId, QObject* parent = nullptr);

    /// The settled order, or the last read when the poll was stopped by closing.
    QCoro::Task<std::optional<OptionsOrder>> queryOrder();
    void onClose() override;
    bool isClosed() const { return _closed; }
    int reads() const { return _reads; }

private:
    qint64 _orderId;
    bool _closed = false;
    int _reads = 0;
};
