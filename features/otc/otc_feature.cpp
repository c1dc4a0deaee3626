#include "features/otc/otc_feature.h"

#include "features/asset/controller/fund_record_controllers.h"
#include "features/otc/controller/otc_controllers.h"
#include "platform/get/get.h"

void installOtcFeature()
{
    if (Get::isRegistered<FundRecordOuterTab>())
        return;
    // Made with the page (before its first tab is built) and removed with it, like the page's own tabs.
    Get::put(new FundRecordOuterTab{[] { Get::put(new OtcOrderListController()); },
                                    [] { Get::remove<OtcOrderListController>(); }},
             {}, true);
}
