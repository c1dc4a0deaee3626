#pragma once
// Whether the contract tab offers "Event Contract": signed in, and the server's entry configuration
// puts it on top. A permanent service made at start-up; the contract-tab navigation refreshes it
// before it decides between the embedded tab and the standalone page. While registered it is the
// contract tab's entry (setEventContractEntryHooks).
#include "features/event_contract/service/event_contract_service.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>

class EventContractEntryController : public QObject, public GetLifeCycle
{
    Q_OBJECT
    Q_PROPERTY(bool showEventContractTab READ showEventContractTab NOTIFY showEventContractTabChanged)

public:
    explicit EventContractEntryController(QObject* parent = nullptr);

    bool showEventContractTab() const { return _showEventContractTab; }
    void onInit() override;
    void onClose() override;

    /// Signed in: loads the configuration; signed out: hides the tab. Answers the flag.
    QCoro::Task<bool> refreshEntryConfig();
    void _onLoginChanged(bool signedIn);

Q_SIGNALS:
    void showEventContractTabChanged();

private:
    QCoro::Task<> _loadEntryConfig();
    void setShow(bool show);

    EventContractService _service;
    bool _showEventContractTab = false;
    Subscription _loginSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Fills the start-up hook that registers the entry controller, and the contract-tab navigation's
/// entry check.
struct StartupHooks;
void installEventContractStartupHooks(StartupHooks& hooks);
