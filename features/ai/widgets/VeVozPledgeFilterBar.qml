import QtQuick
import App

// The product and date filters of one pledge tab; a set filter's label is drawn in the primary
// text colour.
Item {
    id: root
    property QtObject controller: null
    property int scope: 0
    property real padding: 16
    objectName: "pledgeFilterBar_" + scope

    width: parent ? parent.width : 375
    height: 40

    component FilterButton: Row {
        id: button
        property string label
        property bool isSet: false
        signal tapped()
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.label
            color: button.isSet ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        ExImage { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; name: "icon_down_arrow" }
        TapHandler { onTapped: button.tapped() }
    }

    Row {
        x: root.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        FilterButton {
            objectName: "pledgeProductFilter_" + root.scope
            label: root.controller ? (root.controller.filtersRevision, root.controller.productLabel(root.scope)) : ""
            isSet: root.controller ? (root.controller.filtersRevision, root.controller.productSet(root.scope)) : false
            onTapped: root.controller.openProductSheet(root.scope)
        }
        FilterButton {
            objectName: "pledgeDateFilter_" + root.scope
            label: root.controller ? (root.controller.filtersRevision, root.controller.dateLabel(root.scope)) : ""
            isSet: root.controller ? (root.controller.filtersRevision, root.controller.dateSet(root.scope)) : false
            onTapped: root.controller.openDateSheet(root.scope)
        }
    }
}
