#pragma once
// The singletons of the app's network layer (and the configuration's links) that outlive a test: put back to their first state by
// every fixture that talks to the sandbox and by the started-app tests.
#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "common/network/api_exception.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/app_links.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/authorize_controller.h"

namespace test_singletons {

inline void resetNetworkLayer()
{
    ApiClient::resetForTest();
    SpeedTestDomainManager::resetForTest();
    AppLinks::instance().resetForTest();
    DeviceUtils::resetForTest();
    CommonUtil::resetForTest();
    NetworkMonitor::resetForTest();
    LoadingState::instance().resetForTest();
    SnackBarState::instance().resetForTest();
    ErrorInfo::resetForTest();
    LogService::resetForTest();
    AuthorizeController::resetForTest();
}

} // namespace test_singletons
