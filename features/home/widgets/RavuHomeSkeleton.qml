import QtQuick
import App
import App.features.ai

// Grey blocks that sketch the home page until the first shortcut load ends.
Flickable {
    id: root

    objectName: "ravuHomeSkeleton"
    contentHeight: blocks.implicitHeight + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    component Bar: SkeletonWidget {}

    Column {
        id: blocks
        x: 16; y: 12
        width: root.width - 32
        spacing: ScreenUtil.h(28)

        Item {
            width: parent.width
            height: 70
            // Three lines, each shorter than the one above.
            Column {
                objectName: "ravuHomeSkeletonSummary"
                spacing: 10
                Bar { width: 200; height: 14 }
                Bar { width: 150; height: 28 }
                Bar { width: 100; height: 12 }
            }
            Bar { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 28 }
        }
        Row {
            spacing: (blocks.width - 5 * 48) / 4
            Repeater { model: 5; Bar { width: 48; height: 48 } }
        }
        Bar { width: parent.width; height: 90 }
        Flickable {
            objectName: "ravuHomeSkeletonCards"
            width: parent.width
            height: 130
            contentWidth: cards.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: cards
                spacing: 12
                Repeater {
                    model: 2
                    Rectangle {
                        width: 205; height: 130; radius: 8
                        color: "transparent"; border.width: 1; border.color: AppTheme.colors.bg2
                        Column {
                            x: 12; y: 14; spacing: 10
                            Bar { width: 120; height: 12 }
                            Bar { width: 90; height: 10 }
                            Bar { width: 70; height: 18 }
                            Bar { width: 60; height: 10 }
                        }
                        ExImage { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 12; name: "icon_def_line" }
                    }
                }
            }
        }
        Row {
            spacing: 12
            Bar { width: (blocks.width - 12) * 0.4; height: 120 }
            Bar { width: (blocks.width - 12) * 0.6; height: 120 }
        }
        Row {
            spacing: (blocks.width - 5 * 48) / 4
            Repeater { model: 5; Bar { width: 48; height: 48 } }
        }
        Column {
            spacing: 16
            Repeater { model: 5; Bar { width: blocks.width; height: 36 } }
        }
    }
}
