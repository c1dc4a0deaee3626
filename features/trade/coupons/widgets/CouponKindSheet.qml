import QtQuick
import App

// The kind filter's choices; a row closes the sheet with its value.
Column {
    id: root
    objectName: "couponKindSheet"
    property var kinds: []
    width: parent ? parent.width : ScreenUtil.screenWidth
    bottomPadding: ScreenUtil.w(16)
    Repeater {
        model: root.kinds
        CustomInkWell {
            required property var modelData
            required property int index
            objectName: "couponKind_" + modelData.value
            width: root.width
            height: ScreenUtil.w(48)
            onTap: Router.closeBottomSheet(modelData.value)
            StyledText {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.title
                weight: modelData.selected ? "medium" : "regular"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            SafeSvgAsset {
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
