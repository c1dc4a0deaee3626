# Sources that compile on their own rather than in their target's batch: each defines a file-local
# name (a helper, a constant, a type) that another source of its batch defines too. Folding such a
# repeat into a shared piece, or naming it for its file, takes the source off this list.
set(RAVU_UNITY_ALONE
  candle_engine/renderer/main_renderer.cpp
  features/trade/common/apis/spot_repository.cpp
  features/trade/common/apis/spot_trade_repository.cpp
  features/trade/common/widgets/selection_tabs_test.cpp
  features/trade/futures/models/math/futures_position_math.cpp
  features/trade/futures/models/math/futures_sandbox_agreement_test.cpp
  features/trade/futures/notifier/futures_state_loading_test.cpp
  features/trade/futures/pages/home/futures_current_cell_test.cpp
  features/trade/futures/pages/home/futures_current_delegation_page_state.cpp
  features/trade/futures/pages/home/futures_current_tracking_page_test.cpp
  features/trade/futures/pages/home/futures_position_page_state.cpp
  features/trade/futures/pages/info/futures_information_tab_test.cpp
  features/trade/futures/pages/information/futures_infors_rows.cpp
  features/trade/futures/pages/information/futures_infors_test.cpp
  features/trade/futures/widgets/dialogs/futures_close_pop_state.cpp
  features/trade/futures/widgets/dialogs/futures_share_page_test.cpp
  features/trade/futures/widgets/dialogs/futures_stop_pl_form_test.cpp
  features/trade/futures/widgets/dialogs/futures_stop_pl_settings_form_state.cpp
  features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.cpp
  features/trade/futures/widgets/futures_buy_sell_button_state.cpp
  features/trade/futures/widgets/futures_order_book_state.cpp
)
