import QtQuick
import App
import App.features.ai

// A legend tag under the earnings charts: a dot in the kind's colour, the label on one line and
// the amount below it.
Item {
    id: root

    property color dotColor: "#26CEEB"
    property string label
    property string value

    implicitHeight: column.height
    Row {
        spacing: ScreenUtil.w(4)
        Rectangle {
            y: ScreenUtil.w(4)
            width: ScreenUtil.w(6); height: width; radius: width / 2
            color: root.dotColor
        }
        Column {
            id: column
            spacing: ScreenUtil.w(2)
            AiLabelText { width: root.width - ScreenUtil.w(10); text: root.label; size: 11; look: "secondary"; elide: Text.ElideRight; wrapMode: Text.NoWrap }
            AiLabelText { objectName: "aiIncomeTagValue"; text: root.value; size: 12; bold: true; wrapMode: Text.NoWrap }
        }
    }
}
