import QtQuick
import QtQuick.Controls
import App

// The inline date-range picker: start and end fields (the one being edited framed) over year,
// month and day wheels. A wheel's change goes to the model at once; its resting reports the range.
Item {
    id: root

    property DatePickerState pickerState: null
    readonly property DatePickerModel picker: root.pickerState ? root.pickerState.picker : null
    readonly property real wheelHeight: root.pickerState ? root.pickerState.pickerTheme.containerHeight : 166
    readonly property real itemHeight: root.pickerState ? root.pickerState.pickerTheme.itemHeight : 32

    objectName: "datePickerComponent"
    implicitWidth: ScreenUtil.screenWidth
    implicitHeight: fields.height + root.wheelHeight

    // taps outside the fields stop here
    MouseArea { anchors.fill: parent }

    component Field: Rectangle {
        id: field
        property int index
        height: 34
        radius: 4
        color: AppTheme.colors.bg3
        border.width: 1
        border.color: root.pickerState && (field.index === 0 ? root.pickerState.editingStart : root.pickerState.editingEnd)
                      ? AppTheme.colors.textPrimary : AppTheme.colors.bg3
        TokenText {
            anchors.centerIn: parent
            token: "regular14textPrimary"
            text: root.pickerState ? (field.index === 0 ? root.pickerState.startText : root.pickerState.endText) : ""
        }
        CustomInkWell { anchors.fill: parent; onTap: root.pickerState.tapField(field.index) }
    }

    Row {
        id: fields
        width: root.width
        spacing: 10
        Field { objectName: "datePickerStartField"; index: 0; width: (fields.width - toText.width - 20) / 2 }
        TokenText { id: toText; anchors.verticalCenter: parent.verticalCenter; token: "regular14textSecondary"; text: "to" }
        Field { objectName: "datePickerEndField"; index: 1; width: (fields.width - toText.width - 20) / 2 }
    }

    component Wheel: Tumbler {
        id: wheel
        property var texts: []
        property int modelIndex: 0
        property bool syncing: false
        signal picked(int index)
        // rows exactly itemHeight high, the wheel centred in its column
        height: root.itemHeight * wheel.visibleItemCount
        y: (root.wheelHeight - height) / 2
        visibleItemCount: 5
        wrap: false
        model: wheel.texts
        background: null
        delegate: Component {
            TokenText {
                required property var modelData
                required property int index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                token: "regular20textPrimary"
                text: modelData
            }
        }
        // The list the wheel scrolls (its contentItem holds it).
        readonly property Flickable view: {
            const kids = wheel.contentItem ? wheel.contentItem.children : []
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].contentY !== undefined)
                    return kids[i]
            return null
        }
        function jump() { wheel.syncing = true; wheel.currentIndex = wheel.modelIndex; if (wheel.count > 0 && wheel.visible) wheel.positionViewAtIndex(wheel.modelIndex, Tumbler.Center); wheel.syncing = false }
        // Back to the model's index over 300 ms, bouncing in; a jump settles it exactly at the end.
        function springBack() {
            if (!wheel.view || wheel.currentIndex === wheel.modelIndex || !wheel.visible) { wheel.jump(); return }
            spring.from = wheel.view.contentY
            spring.to = wheel.view.contentY + (wheel.modelIndex - wheel.currentIndex) * root.itemHeight
            spring.restart()
        }
        NumberAnimation {
            id: spring
            target: wheel.view
            property: "contentY"
            duration: 300
            easing.type: Easing.InBounce
            onFinished: wheel.jump()
        }
        onModelIndexChanged: if (!root.pickerState || !root.pickerState.springingBack) wheel.jump()
        onCurrentIndexChanged: if (!wheel.syncing && wheel.moving && root.picker && wheel.currentIndex !== wheel.modelIndex) wheel.picked(wheel.currentIndex)
        onMovingChanged: if (!wheel.moving && root.pickerState) root.pickerState.notifyDateChanged()
    }

    Connections {
        target: root.pickerState
        function onWheelsAnimate() { yearWheel.springBack(); monthWheel.springBack(); dayWheel.springBack() }
    }

    Item {
        id: wheels
        anchors.top: fields.bottom
        width: root.width
        height: root.wheelHeight
        Rectangle { anchors.fill: parent; color: root.pickerState ? root.pickerState.pickerTheme.backgroundColor : "transparent" }
        Row {
            anchors.fill: parent
            Wheel { id: yearWheel; objectName: "datePickerYearWheel"; width: wheels.width / 4; texts: root.picker ? root.picker.rightList : []
                    modelIndex: root.picker ? root.picker.rightIndex : 0; onPicked: (i) => root.picker.setRightIndex(i) }
            Wheel { id: monthWheel; objectName: "datePickerMonthWheel"; width: wheels.width / 2; texts: root.picker ? root.picker.leftList : []
                    modelIndex: root.picker ? root.picker.leftIndex : 0; onPicked: (i) => root.picker.setLeftIndex(i) }
            Wheel { id: dayWheel; objectName: "datePickerDayWheel"; width: wheels.width / 4; texts: root.picker ? root.picker.middleList : []
                    modelIndex: root.picker ? root.picker.middleIndex : 0; onPicked: (i) => root.picker.setMiddleIndex(i) }
        }
        Rectangle { width: parent.width; height: 0.5; y: parent.height / 2 - 26; color: AppTheme.colors.bg3 }
        Rectangle { width: parent.width; height: 0.5; y: parent.height / 2 + 26; color: AppTheme.colors.bg3 }
    }
}
