import QtQuick
import App
import App.features.trade

// One calculator form row: the number field with its hint, and the unit at the right end. With
// isShowUnitArrow the unit sits between a thin divider and a down arrow; a tap on the unit takes the
// keyboard focus first, then tells tapUnit.
Rectangle {
    id: row
    property int rowIndex: 0
    property string hint
    property string unit
    property string text
    property bool isShowUnitArrow: false
    signal edited(string typed)
    signal tapUnit()

    objectName: "calculatorRow_" + rowIndex
    height: 44
    radius: 8
    color: AppTheme.colors.cardBg1
    AppTextField {
        objectName: "calculatorRowText_" + row.rowIndex
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: unitArea.left
        anchors.verticalCenter: parent.verticalCenter
        hintText: row.hint
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        font.pointSize: ScreenUtil.spFont(14)
        text: row.text
        onChanged: (typed) => row.edited(typed)
    }
    Row {
        id: unitArea
        objectName: "calculatorRowUnit_" + row.rowIndex
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 20
        spacing: 6
        Rectangle { visible: row.isShowUnitArrow; width: 1; height: 12; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
        Text {
            textFormat: Text.PlainText
            text: row.unit
            font.pointSize: ScreenUtil.spFont(14)
            color: AppTheme.colors.textPrimary
        }
        SafeSvgAsset {
            visible: row.isShowUnitArrow
            anchors.verticalCenter: parent.verticalCenter
            width: 10; height: 10
            path: "assets/images/common/ic_arrow_down_single.svg"
            colorFilter: AppTheme.colors.textPrimary
        }
    }
    MouseArea {
        id: unitPress
        anchors.fill: unitArea
        onClicked: { unitPress.forceActiveFocus(); row.tapUnit() }
    }
}
