import QtQuick
import App
import App.features.common

// The AI team daily-order filter: a product and a sort order. Reset picks the first product and the
// second sort entry and closes at once.
Item {
    id: root

    property TeamDailyOrderSheetState sheet: null

    objectName: "selectVevozTeamDailyOrderDialog"
    implicitHeight: column.implicitHeight + ScreenUtil.h(24) + ScreenUtil.h(12)

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(24)
        width: root.width - 2 * ScreenUtil.w(16)

        TokenText { token: "regular14textPrimary"; text: Lt.text("ai_text_product_type") }
        ProductChipGrid {
            width: parent.width
            height: 110
            entries: root.sheet ? root.sheet.products : []
            // The fixed light fill is kept to the light theme: under it the dark theme's white labels vanish.
            unselectedColor: AppTheme.isDarkMode ? AppTheme.colors.bgCommonSecondary : "#F2F3F4"
            onChipTapped: (index) => root.sheet.tapProduct(index)
        }
        TokenText { token: "regular14textPrimary"; text: Lt.text("team_daily_sort_type") }
        Repeater {
            model: root.sheet ? root.sheet.sorts : []
            delegate: CustomInkWell {
                id: sortRow
                required property var modelData
                required property int index
                objectName: "sortRow_" + sortRow.index
                width: column.width
                height: ScreenUtil.h(50)
                onTap: root.sheet.tapSort(sortRow.index)
                TokenText {
                    anchors.verticalCenter: parent.verticalCenter
                    token: "medium14textPrimary"
                    text: sortRow.modelData.name
                }
                ExImage {
                    objectName: "sortRowTick_" + sortRow.index
                    visible: sortRow.modelData.selected
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "icon_selected_sheet"
                }
            }
        }
        Item { width: 1; height: ScreenUtil.h(16) }
        SheetButtons {
            width: parent.width
            radius: ScreenUtil.w(50)
            resetToken: "regular16textPrimary"
            confirmToken: "regular16textPrimary"
            confirmColor: AppTheme.colors.btnWhite
            onReset: root.sheet.reset()
            onConfirm: root.sheet.confirm()
        }
    }
}
