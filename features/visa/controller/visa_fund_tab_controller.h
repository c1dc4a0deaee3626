#pragma once
// The fund records host: one tab, the card's fund flow, kept while the page lives.
#include "common/base/base_controller.h"

class VisaFundTabController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tabCount READ tabCount CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    explicit VisaFundTabController(QObject* parent = nullptr) : BaseController(parent) {}
    int tabCount() const { return _tabCount; }
    int currentIndex() const { return _currentIndex; }

Q_SIGNALS:
    void currentIndexChanged();

private:
    const int _tabCount = 1;
    int _currentIndex = 0;
};
