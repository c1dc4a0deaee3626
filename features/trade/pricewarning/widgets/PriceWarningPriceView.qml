import QtQuick
import App
import App.features.trade

// A symbol with its live price and change, heading the alerts set on it; tapping folds them.
Column {
    id: root
    property var row: ({})
    property bool managing: false
    property bool tappable: true
    default property alias content: holder.data
    signal tapped()

    objectName: "priceWarningPriceView"
    width: parent ? parent.width : 343

    Item {
        width: root.width
        height: ScreenUtil.w(56)
        CustomInkWell {
            objectName: root.objectName + "Tap"
            anchors.fill: parent
            onTap: if (root.tappable) root.tapped()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(6)
            AppCheckboxView {
                objectName: root.objectName + "Check"
                visible: root.managing
                anchors.verticalCenter: parent.verticalCenter
                checked: root.row.checked === true
                onChanged: root.tapped()
            }
            StyledText {
                objectName: root.objectName + "Pair"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                // In upper case ("BTCUSDT PERP"); "/USDT" is drawn smaller and quieter than the base.
                text: SafeMarkup.styled((root.row.pairText || "").toUpperCase().split("/USDT").join("<font color=\"" + AppTheme.colors.textSecondary
                                                           + "\" size=\"2\">/USDT</font>"))
                weight: "medium"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
        }
        Column {
            anchors.right: arrow.left
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            StyledText {
                objectName: root.objectName + "Price"
                anchors.right: parent.right
                text: root.row.price || ""
                weight: "bold"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            Row {
                anchors.right: parent.right
                StyledText {
                    objectName: root.objectName + "Fiat"
                    text: (root.row.fiat || "") + " "
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textTertiary
                }
                StyledText {
                    objectName: root.objectName + "Change"
                    text: root.row.change || ""
                    pixelSize: ScreenUtil.sp(12)
                    // A theme role by name, or a fixed colour.
                    readonly property string named: root.row.changeColor || "#8E8D92"
                    color: named.startsWith("#") ? named : AppTheme.colors[named]
                }
            }
        }
        SafeSvgAsset {
            id: arrow
            objectName: root.objectName + "Arrow"
            visible: root.tappable
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.tappable ? ScreenUtil.w(14) : 0
            height: ScreenUtil.w(14)
            rotation: root.row.isStar === true ? 180 : 0
            path: "assets/images/common/ic_arrow_down_single.svg"
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 0.5
            color: AppTheme.colors.dividerPrimary
        }
    }
    Column {
        id: holder
        width: root.width
        topPadding: ScreenUtil.w(8)
        spacing: 0
        visible: root.row.isStar !== false
    }
}
