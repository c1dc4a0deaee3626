#pragma once
// The fund records host: one tab, the card's fund flow, kept while the page lives.
#include "common/base/base_controller.h"

#include <memory>

/// The host's tab controller: how many tabs there are and which one shows.
class VisaFundTabIndex : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int length READ length CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    explicit VisaFundTabIndex(int length, QObject* parent = nullptr) : QObject(parent), _length(length) {}
    int length() const { return _length; }
    int index() const { return _index; }

Q_SIGNALS:
    void indexChanged();

private:
    const int _length;
    int _index = 0;
};

class VisaFundTabController : public BaseController
{
    Q_OBJECT
    /// Made in onInit (one tab), released in onClose; null outside.
    Q_PROPERTY(QObject* tabController READ tabControllerObject NOTIFY tabControllerChanged)

public:
    explicit VisaFundTabController(QObject* parent = nullptr) : BaseController(parent) {}
    void onInit() override
    {
        BaseController::onInit();
        _tabController = std::make_unique<VisaFundTabIndex>(1);
        Q_EMIT tabControllerChanged();
    }
    void onClose() override
    {
        _tabController.reset();
        Q_EMIT tabControllerChanged();
        BaseController::onClose();
    }
    VisaFundTabIndex* tabController() const { return _tabController.get(); }
    QObject* tabControllerObject() const { return _tabController.get(); }

Q_SIGNALS:
    void tabControllerChanged();

private:
    std::unique_ptr<VisaFundTabIndex> _tabController;
};
