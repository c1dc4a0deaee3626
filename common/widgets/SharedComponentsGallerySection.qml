import QtQuick
import App

// The gallery's section for dialogs' pieces, pickers, filters, fields, sliders and banners, with
// sample data. The widget gallery shows it after its own components.
Column {
    id: root

    objectName: "sharedComponentsGallerySection"
    width: parent ? parent.width : 375
    spacing: ScreenUtil.h(12)

    component Title: TokenText {
        width: root.width
        leftPadding: ScreenUtil.w(16)
        topPadding: ScreenUtil.h(12)
        token: "semiBold14textSecondary"
    }
    component Inset: Item {
        default property alias content: holder.data
        width: root.width
        height: holder.childrenRect.height
        Item {
            id: holder
            x: ScreenUtil.w(16)
            width: parent.width - 2 * ScreenUtil.w(16)
            height: childrenRect.height
        }
    }

    Title { text: "Drop-down selector" }
    Inset {
        DropdownContainer {
            label: "All types"
            sheetTitle: "Coupon type"
            items: [{ title: "All types", key: "all" }, { title: "Trading", key: "trade" }]
            selectedItem: ({ title: "All types", key: "all" })
        }
    }

    Title { text: "Input fields" }
    Inset {
        Column {
            width: parent.width
            spacing: ScreenUtil.h(12)
            InputField { hintText: "Email address" }
            InputField { hintText: "Password"; errorText: "At least 8 characters" }
            PinCode { width: parent.width; text: "123" }
        }
    }

    Title { text: "Search" }
    Inset {
        Column {
            width: parent.width
            spacing: ScreenUtil.h(12)
            SearchBox { width: parent.width }
            SearchBarWidget { width: parent.width }
            SearchHighlightText { width: parent.width; text: "Withdrawals to this address may be delayed. Learn more."; keyword: "Learn more." }
        }
    }

    Title { text: "Date filter bar" }
    Inset {
        DateFilterWidget {
            width: parent.width
            referenceTime: new Date(2026, 0, 31, 12, 0)
            selectedDateRange: ({ startTime: new Date(2026, 0, 1).getTime(), endTime: new Date(2026, 1, 1).getTime() - 1 })
            show90DayLimitTip: true
        }
    }

    Title { text: "Scroll date picker" }
    Inset {
        ScrollDatePicker {
            width: parent.width
            height: ScreenUtil.h(184)
            minDate: new Date(2025, 0, 1)
            maxDate: new Date(2026, 0, 31)
            selectedDate: new Date(2025, 11, 24)
            indicator: Component {
                Rectangle { height: ScreenUtil.h(40); radius: ScreenUtil.w(6); color: AppTheme.colors.inputBg }
            }
        }
    }

    Title { text: "Sliders and switches" }
    Inset {
        Column {
            width: parent.width
            spacing: ScreenUtil.h(16)
            AppSliderBar { width: parent.width; maxValue: 125; unit: "X"; showLabels: true; initialValue: 0.5 }
            AppSliderBar { width: parent.width; maxValue: 100; unit: "%"; initialValue: 0.25 }
            Row {
                spacing: ScreenUtil.w(16)
                ToggleSwitch { value: true }
                ToggleSwitch { value: false }
            }
        }
    }

    Title { text: "Tab indicators" }
    Inset {
        Row {
            spacing: ScreenUtil.w(8)
            ExUnderlineTabIndicator { width: 72; height: 32; indicatorWidth: 24; borderRadius: 2 }
            TabSizeIndicator { width: 72; height: 32 }
            TabSizeIndicator { width: 72; height: 32; rounded: true; borderSide: ({color: AppTheme.colors.textPrimary, width: 3}) }
            RoundedUnderlineTabIndicator { width: 72; height: 32 }
            FixedWidthTabUnderline { width: 72; height: 32 }
        }
    }

    Title { text: "Refresh header and load footer" }
    Inset {
        Row {
            spacing: ScreenUtil.w(24)
            RefreshHeadView { width: ScreenUtil.w(40); height: 60 }
            LoadFootView { width: 80; loadState: "loading" }
        }
    }

    Title { text: "Sheet buttons" }
    Inset {
        SheetButtons { width: parent.width }
    }
}
