import QtQuick
import QtQuick.Shapes
import App
import App.features.visa

// One card as a face 216 high: artwork, logo, status and type tags, wallet icons, brand and
// masked number. Tap or a leftward swipe opens the detail panel over its right part; a rightward
// swipe or the handle closes it.
Item {
    id: face
    property var cardData: ({})
    property QtObject tab: null
    property bool expanded: false
    readonly property string status: cardData.status || ""
    readonly property bool android: (cardData.openSystem || "").toLowerCase() === "android"
    readonly property bool googleOnly: android || (cardData.brandCode || "").toLowerCase().indexOf("and") >= 0
    readonly property color statusColor: status === "ACTIVE" ? "#00D9FF"
                                         : status === "FROZEN" ? "#FECA39"
                                         : (status === "CANCELLING" || status === "CANCELLED") ? "#202326" : "#05C28C"
    readonly property string statusText: status === "ACTIVE" ? Lt.text("visa_card_status_activated")
                                         : (status === "INACTIVE" || status === "PENDING" || status === "ACTIVATING") ? Lt.text("visa_card_status_activating_new")
                                         : status === "FROZEN" ? Lt.text("freeze")
                                         : status === "CANCELLING" ? Lt.text("visa_card_status_cancelling")
                                         : status === "CANCELLED" ? Lt.text("permanent_close_account") : status
    height: ScreenUtil.h(216)

    Rectangle {
        id: art
        anchors.fill: parent
        radius: ScreenUtil.w(12)
        clip: true
        color: "#14161A"

        ThemedImage {
            objectName: face.objectName + "Art"
            anchors.fill: parent
            fit: "cover"
            source: ExImages.cardBackground(face.android ? "and" : "ios")
        }

        Row {
            x: ScreenUtil.w(20)
            y: ScreenUtil.h(16)
            spacing: ScreenUtil.w(8)
            ThemedImage {
                objectName: face.objectName + "Logo"
                width: ScreenUtil.w(86)
                height: ScreenUtil.h(38)
                fit: "contain"
                source: "assets/images/card/logo.svg"
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: statusLabel.implicitWidth + 12
                height: statusLabel.implicitHeight + 4
                radius: ScreenUtil.w(4)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: face.statusColor }
                    GradientStop { position: 1; color: Qt.rgba(face.statusColor.r, face.statusColor.g, face.statusColor.b, 0.1) }
                }
                Text {
                    id: statusLabel
                    objectName: face.objectName + "Status"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: face.statusText
                    color: "white"
                    font.pointSize: ScreenUtil.pxFont(10)
                    font.weight: Font.Medium
                }
            }
        }
        // Rounded at the top right (the face's corner) and the bottom left only.
        Shape {
            id: typeTag
            objectName: face.objectName + "TypeTag"
            readonly property real cornerRadius: ScreenUtil.w(12)
            anchors.right: parent.right
            width: typeLabel.implicitWidth + 20
            height: typeLabel.implicitHeight + 10
            // Through a layer: the software scene graph draws a bare shape past a scrolled list's clip.
            layer.enabled: true
            ShapePath {
                strokeWidth: -1
                fillColor: Qt.rgba(1, 1, 1, 0.15)
                startX: 0
                startY: 0
                PathLine { x: typeTag.width - typeTag.cornerRadius; y: 0 }
                PathArc { x: typeTag.width; y: typeTag.cornerRadius; radiusX: typeTag.cornerRadius; radiusY: typeTag.cornerRadius }
                PathLine { x: typeTag.width; y: typeTag.height }
                PathLine { x: typeTag.cornerRadius; y: typeTag.height }
                PathArc { x: 0; y: typeTag.height - typeTag.cornerRadius; radiusX: typeTag.cornerRadius; radiusY: typeTag.cornerRadius }
                PathLine { x: 0; y: 0 }
            }
            Text {
                id: typeLabel
                objectName: face.objectName + "Type"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: face.cardData.cardType === "VIRTUAL" ? Lt.text("visa_card_virtual_tab") : Lt.text("visa_card_physical_tab")
                color: "white"
                font.pointSize: ScreenUtil.pxFont(12)
                font.weight: Font.Medium
            }
        }
        Row {
            x: ScreenUtil.w(20)
            y: parent.height - ScreenUtil.h(49) - height
            spacing: ScreenUtil.w(8)
            ThemedImage { objectName: face.objectName + "Apple"; visible: !face.googleOnly; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/card/icon_apple.svg" }
            ThemedImage { objectName: face.objectName + "Google"; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/card/icon_google.svg" }
        }
        Text {
            id: number
            objectName: face.objectName + "Number"
            x: ScreenUtil.w(20)
            y: parent.height - ScreenUtil.h(22) - height
            textFormat: Text.PlainText
            text: face.cardData.mask ? face.cardData.mask : "*** *** *** ****"
            color: "white"
            font.pointSize: ScreenUtil.pxFont(14)
            font.weight: Font.Medium
            font.letterSpacing: 1.5
        }
        Text {
            objectName: face.objectName + "Brand"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(20)
            y: parent.height - ScreenUtil.h(19) - height
            // A long scheme name shrinks rather than run into the number.
            width: Math.min(implicitWidth, parent.width - ScreenUtil.w(20) - number.x - number.width - 12)
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.pxFont(10)
            textFormat: Text.PlainText
            text: face.cardData.brandCode || ""
            color: "white"
            font.pointSize: ScreenUtil.pxFont(22)
            font.weight: Font.DemiBold
            font.letterSpacing: 1.5
        }

        TapHandler { onTapped: if (face.tab) face.tab.tapCard(face.cardData.key) }
        DragHandler {
            id: swipe
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: if (!active && face.tab) face.tab.swipeCard(face.cardData.key, swipe.centroid.velocity.x)
        }

        Loader {
            objectName: face.objectName + "Panel"
            active: face.expanded
            anchors.right: parent.right
            width: ScreenUtil.w(242)
            height: parent.height
            sourceComponent: VisaCardDetailPanel {
                cardKey: face.cardData.key
                tab: face.tab
                artSource: ExImages.cardBackground(face.android ? "and" : "ios")
                faceWidth: face.width
            }
        }
    }

    // A glass tab, round on its left and square on its right: the right corners are cut off.
    Item {
        objectName: face.objectName + "Handle"
        x: face.expanded ? face.width - ScreenUtil.w(242) - width : face.width - width
        y: ScreenUtil.h(88)
        width: ScreenUtil.w(28)
        height: ScreenUtil.h(40)
        clip: true
        Rectangle {
            width: parent.width + radius
            height: parent.height
            // A radius of 40 on a 40-high tab: its left side is one half circle.
            radius: Math.min(40, parent.height / 2)
            color: Qt.rgba(1, 1, 1, 0.15)
        }
        ThemedImage {
            objectName: face.objectName + "HandleArrow"
            anchors.centerIn: parent
            width: ScreenUtil.sp(13)
            height: ScreenUtil.sp(13)
            source: "assets/images/card/icon_play_arrow.svg"
            // Points left while the panel is closed (it opens leftwards), right while it is open.
            transform: Scale { origin.x: ScreenUtil.sp(13) / 2; xScale: face.expanded ? 1 : -1 }
        }
        // Takes the press, so the face beneath does not see the tap.
        MouseArea {
            anchors.fill: parent
            onClicked: if (face.tab) face.tab.toggleHandle(face.cardData.key)
        }
    }
}
