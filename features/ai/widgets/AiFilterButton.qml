import QtQuick
import App
import App.features.ai

// A filter of the hub's lists: its label and a small down arrow.
Row {
    id: root
    property string label
    signal tapped()
    spacing: 2
    AiLabelText { text: root.label; size: 13; anchors.verticalCenter: parent.verticalCenter; wrapMode: Text.NoWrap }
    ExImage { width: ScreenUtil.w(14); height: ScreenUtil.w(14); name: "icon_down_arrow"; anchors.verticalCenter: parent.verticalCenter }
    TapHandler { onTapped: root.tapped() }
}
