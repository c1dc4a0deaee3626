#pragma once
// The condition-kind picker sheet of the price-alert form: the kind it was opened with, checked,
// and the kind a row picks, which closes the sheet with it.
#include "common/base/base_controller.h"
#include "common/models/token_model.h"

#include <QVariantList>

class PriceWarningTypeFilterLogic : public BaseController
{
    Q_OBJECT
    /// The checked kind's code.
    Q_PROPERTY(int currentType READ currentTypeCode WRITE setCurrentTypeCode NOTIFY currentTypeChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)

public:
    using BaseController::BaseController;
    PriceWarningType currentType() const { return _current; }
    int currentTypeCode() const;
    void setCurrentTypeCode(int code);
    /// The five kinds in picker order: "name", "code", "selected".
    QVariantList choices() const;
    Q_INVOKABLE void onTypeSelected(int code);

Q_SIGNALS:
    void currentTypeChanged();
    /// The checked flag moves with the kind.
    void choicesChanged();

private:
    PriceWarningType _current = PriceWarningType::priceTo;
};
