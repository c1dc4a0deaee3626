// The futures screens' C++ types for QML, registered by hand so that their folders stay off the
// module's include path.
#include "features/trade/futures/pages/calculator/futures_calculator_state.h"
#include "features/trade/futures/pages/futures_contract_tab_state.h"
#include "features/trade/futures/widgets/futures_head_market_widget_state.h"
#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"
#include "features/trade/futures/pages/history/futures_history_state.h"
#include "features/trade/futures/pages/info/futures_information_tab_state.h"
#include "features/trade/futures/pages/information/futures_infors_state.h"
#include "features/trade/futures/pages/settings/futures_settings_page_state.h"
#include "features/trade/futures/widgets/futures_order_type_explain.h"
#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_order_book_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_open_soon_state.h"
#include "features/trade/futures/widgets/futures_trade_tab_widget_state.h"
#include "features/trade/futures/widgets/futures_entry_inputs.h"
#include "features/trade/futures/widgets/diamond_node_slisder_state.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"
#include "features/trade/futures/widgets/futures_text_styles.h"
#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/pages/home/home_futures_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"
#include "features/trade/futures/widgets/dialogs/futures_close_pop_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_settings_form_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_order_dialog_state.h"
#include "features/trade/futures/pages/home/futures_current_tracking_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_copy_trade_dialog_state.h"
#include "features/trade/futures/widgets/dialogs/futures_share_page_state.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace {
// Makes the types known to QML under the module "App", version 1.0. It has to run before an engine
// loads QML that names one of them, or that QML fails with an unknown type. A new state class
// needs its include above and a line here, and the kind of registration decides whether QML may
// create it, only refer to it, or share one instance per engine.
void registerFuturesQmlTypes()
{
    // Qt runs startup functions whenever a QCoreApplication is constructed, so a process that
    // builds a second one would come through here again. The flag keeps the registrations to one
    // round per process.
    static bool done = false;
    if (done)
        return;
    done = true;
    // A type registered this way is created by QML itself, so it must derive from QObject and be
    // default-constructible; whatever it needs to know arrives through properties after
    // construction.
    qmlRegisterType<FuturesCalculatorState>("App", 1, 0, "FuturesCalculatorState");
    qmlRegisterType<FuturesContractGiftDetailPageState>("App", 1, 0, "FuturesContractGiftDetailPageState");
    qmlRegisterType<FuturesContractGiftBillsPageState>("App", 1, 0, "FuturesContractGiftBillsPageState");
    qmlRegisterType<FuturesSettingsPageState>("App", 1, 0, "FuturesSettingsPageState");
    qmlRegisterType<FuturesHeadMarketWidgetState>("App", 1, 0, "FuturesHeadMarketWidgetState");
    qmlRegisterType<ContractPageState>("App", 1, 0, "ContractPageState");
    qmlRegisterType<FuturesOrderTypeExplainState>("App", 1, 0, "FuturesOrderTypeExplainState");
    qmlRegisterType<FuturesInforsPageState>("App", 1, 0, "FuturesInforsPageState");
    qmlRegisterType<FuturesFundingRateListState>("App", 1, 0, "FuturesFundingRateListState");
    qmlRegisterType<FuturesRiskFundListState>("App", 1, 0, "FuturesRiskFundListState");
    qmlRegisterType<FuturesContractIndexListState>("App", 1, 0, "FuturesContractIndexListState");
    qmlRegisterType<FuturesTradingRulesListState>("App", 1, 0, "FuturesTradingRulesListState");
    qmlRegisterType<FuturesRiskLimitsListState>("App", 1, 0, "FuturesRiskLimitsListState");
    qmlRegisterType<FuturesInformationTradingRulesState>("App", 1, 0, "FuturesInformationTradingRulesState");
    qmlRegisterType<FuturesInformationRiskLimitsState>("App", 1, 0, "FuturesInformationRiskLimitsState");
    qmlRegisterType<FuturesKLineInformationPageState>("App", 1, 0, "FuturesKLineInformationPageState");
    qmlRegisterType<FuturesTradeFormStackWidgetState>("App", 1, 0, "FuturesTradeFormStackWidgetState");
    qmlRegisterType<FuturesTradeBookStackWidgetState>("App", 1, 0, "FuturesTradeBookStackWidgetState");
    qmlRegisterType<FuturesTradeBookCellWidgetState>("App", 1, 0, "FuturesTradeBookCellWidgetState");
    qmlRegisterType<FuturesOrderConfirmDialogState>("App", 1, 0, "FuturesOrderConfirmDialogState");
    qmlRegisterType<FuturesOpenSoonState>("App", 1, 0, "FuturesOpenSoonState");
    qmlRegisterType<FuturesTradeTabWidgetState>("App", 1, 0, "FuturesTradeTabWidgetState");
    // QML can name an uncreatable type, for instance as the type of a property, but an attempt to
    // instantiate it fails with the text given last. The instance has to come from C++.
    qmlRegisterUncreatableType<SwitchLeverSheetController>("App", 1, 0, "SwitchLeverSheetController", "made by its opener");
    qmlRegisterUncreatableType<SwitchMarginModeSheetController>("App", 1, 0, "SwitchMarginModeSheetController", "made by its opener");
    qmlRegisterType<HomeFuturesPageListState>("App", 1, 0, "HomeFuturesPageListState");
    // Being uncreatable does not stop a type from offering attached properties, so QML can still
    // reach this one through the item it is attached to.
    qmlRegisterUncreatableType<HomeFuturesPageState>("App", 1, 0, "HomeFuturesPageState",
                                                      QStringLiteral("placed as an attached scope"));
    qmlRegisterType<FuturesPositionPageWidgetState>("App", 1, 0, "FuturesPositionPageWidgetState");
    qmlRegisterType<FuturesCurrentDelegationPageWidgetState>("App", 1, 0, "FuturesCurrentDelegationPageWidgetState");
    qmlRegisterType<FuturesClosePopWidgetState>("App", 1, 0, "FuturesClosePopWidgetState");
    qmlRegisterType<FuturesAdjustMarginDialogState>("App", 1, 0, "FuturesAdjustMarginDialogState");
    qmlRegisterType<FuturesStopPLSettingsFormWidgetState>("App", 1, 0, "FuturesStopPLSettingsFormWidgetState");
    qmlRegisterType<FuturesStopPLSettingsPositionDialogState>("App", 1, 0, "FuturesStopPLSettingsPositionDialogState");
    qmlRegisterType<FuturesStopPLSettingsDialogState>("App", 1, 0, "FuturesStopPLSettingsDialogState");
    qmlRegisterType<FuturesHistoryPageState>("App", 1, 0, "FuturesHistoryPageState");
    qmlRegisterType<FuturesHistoryListState>("App", 1, 0, "FuturesHistoryListState");
    // Anonymous types get no name in QML, hence no minor version or name argument. The
    // registration lets the engine work with pointers to these objects when a registered type
    // hands them out through its properties.
    qmlRegisterAnonymousType<FuturesHistoryRowModel>("App", 1);
    qmlRegisterAnonymousType<FuturesPositionCardModel>("App", 1);
    qmlRegisterType<FuturesHistoryDetailState>("App", 1, 0, "FuturesHistoryDetailState");
    qmlRegisterType<FuturesCurrentTrackingPageWidgetState>("App", 1, 0, "FuturesCurrentTrackingPageWidgetState");
    qmlRegisterType<FuturesCopyTradeDialogState>("App", 1, 0, "FuturesCopyTradeDialogState");
    qmlRegisterType<FuturesBuySellButtonWidgetState>("App", 1, 0, "FuturesBuySellButtonWidgetState");
    // QML matches this string letter by letter, so the name here and its uses in QML have to
    // change together.
    qmlRegisterType<DiamondNodeSlisderState>("App", 1, 0, "DiamondNodeSlisderState");
    qmlRegisterType<FuturesActivatePriceViewState>("App", 1, 0, "FuturesActivatePriceViewState");
    qmlRegisterType<FuturesStopProfitLossWidgetState>("App", 1, 0, "FuturesStopProfitLossWidgetState");
    qmlRegisterType<FuturesTpSlModeWidgetState>("App", 1, 0, "FuturesTpSlModeWidgetState");
    // One view of the app-wide values per engine (tests make many engines in turn).
    qmlRegisterSingletonType<FutruesContractInputHintModel>("App", 1, 0, "FutruesContractInputHintModel",
                                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new FutruesContractInputHintModel; });
    qmlRegisterType<FuturesSharePageState>("App", 1, 0, "FuturesSharePageState");
    // Qt calls the factory when an engine first needs the singleton, and by default that engine
    // then owns the object and deletes it. A factory that returned one shared object to several
    // engines would leave the later ones with a dead pointer, unless it kept ownership in C++.
    qmlRegisterSingletonType<FuturesTextStyles>("App", 1, 0, "FuturesTextStyles", &FuturesTextStyles::create);
}
} // namespace

// Runs the registration from the QCoreApplication constructor, ahead of any engine that main
// creates afterwards. No other code calls the function, so this line is its only way in. If the
// file ends up in a static library, the linker may leave it out for lack of a reference, and the
// types would then be missing at run time.
Q_COREAPP_STARTUP_FUNCTION(registerFuturesQmlTypes)
