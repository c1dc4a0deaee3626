import QtQuick
import App

// The kind picker: the five kinds, the chosen one checked; a row closes the sheet with its code,
// the close icon without one.
Rectangle {
    id: root
    objectName: "priceWarningTypeFilterPage"
    /// The kind the form holds; the picker checks it.
    property int currentType: 1
    readonly property var logic: binding.safeController
    // What the sheet opener hands every sheet page.
    property bool enableDrag: false
    property bool isScrollControlled: true
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: ScreenUtil.w(368)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.bgCommonPrimary
    // Square at the bottom: only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

    PageControllerBinding { id: binding; typeName: "PriceWarningTypeFilterLogic" }
    Component.onCompleted: if (root.logic) root.logic.currentType = root.currentType

    Item {
        id: bar
        width: parent.width
        height: ScreenUtil.w(56)
        StyledText { x: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_pw_type"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
        CustomInkWell {
            objectName: "priceWarningTypeClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: ScreenUtil.w(24)
            implicitHeight: ScreenUtil.w(24)
            onTap: Router.closeBottomSheet()
            SafeSvgAsset { anchors.fill: parent; path: "assets/images/icon_close_dialog.svg"; colorFilter: AppTheme.colors.textPrimary }
        }
    }
    Column {
        anchors.top: bar.bottom
        width: parent.width
        Repeater {
            model: root.logic ? root.logic.choices : []
            CustomInkWell {
                required property var modelData
                objectName: "priceWarningType_" + modelData.code
                width: root.width
                height: ScreenUtil.w(52)
                onTap: root.logic.onTypeSelected(modelData.code)
                StyledText { x: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; text: modelData.name; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                SafeSvgAsset {
                    objectName: "priceWarningTypeCheck_" + modelData.code
                    visible: modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(16)
                    height: ScreenUtil.w(16)
                    path: "assets/images/common/ic_checked_green.svg"
                }
            }
        }
    }
}
