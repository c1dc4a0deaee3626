import QtQuick
import App

// Year, month and day wheels between `earliest` (1900-01-01 when empty) and `latest` (yyyy-MM-dd);
// `initial` opens it when it is a date. Confirm gives the date as yyyy-MM-dd.
Item {
    id: root

    property string latest
    property string earliest
    property string initial
    signal picked(string date)

    readonly property int maxYear: root.latest.length >= 4 ? parseInt(root.latest.substring(0, 4)) : 2000
    readonly property int minYear: root.earliest.length >= 4 ? parseInt(root.earliest.substring(0, 4)) : 1900
    property int year: 1990
    property int month: 1
    property int day: 1

    objectName: "kycDatePicker"
    anchors.fill: parent
    visible: false
    z: 100

    function pad(n) { return (n < 10 ? "0" : "") + n }
    function daysIn(y, m) { return new Date(y, m, 0).getDate() }
    function clampToLatest() {
        const s = root.year + "-" + pad(root.month) + "-" + pad(root.day)
        if (root.latest !== "" && s > root.latest) {
            root.year = parseInt(root.latest.substring(0, 4))
            root.month = parseInt(root.latest.substring(5, 7))
            root.day = parseInt(root.latest.substring(8, 10))
        }
        const e = root.year + "-" + pad(root.month) + "-" + pad(root.day)
        if (root.earliest !== "" && e < root.earliest) {
            root.year = parseInt(root.earliest.substring(0, 4))
            root.month = parseInt(root.earliest.substring(5, 7))
            root.day = parseInt(root.earliest.substring(8, 10))
        }
        root.day = Math.min(root.day, daysIn(root.year, root.month))
    }
    function open() {
        const compact = root.initial.replace(/-/g, "")
        if (/^\d{8}$/.test(compact)) {
            root.year = parseInt(compact.substring(0, 4))
            root.month = parseInt(compact.substring(4, 6))
            root.day = parseInt(compact.substring(6, 8))
        } else {
            root.year = Math.min(1990, root.maxYear)
        }
        clampToLatest()
        root.visible = true
    }

    Rectangle { anchors.fill: parent; color: AppTheme.colors.paletteBlackA40; MouseArea { anchors.fill: parent; onClicked: root.visible = false } }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 260
        radius: 12
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }
        Row {
            anchors.centerIn: parent
            spacing: 24
            Repeater {
                model: [{ "name": "kycPickYear" }, { "name": "kycPickMonth" }, { "name": "kycPickDay" }]
                Column {
                    spacing: 8
                    Rectangle {
                        objectName: modelData.name + "Up"
                        width: 64; height: 32; radius: 6; color: AppTheme.colors.cardBg1
                        StyledText { anchors.centerIn: parent; text: "▲"; color: AppTheme.colors.textPrimary }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (index === 0) root.year = Math.min(root.maxYear, root.year + 1)
                                else if (index === 1) root.month = root.month % 12 + 1
                                else root.day = root.day % root.daysIn(root.year, root.month) + 1
                                root.clampToLatest()
                            }
                        }
                    }
                    StyledText {
                        objectName: modelData.name
                        width: 64
                        horizontalAlignment: Text.AlignHCenter
                        text: index === 0 ? root.year : root.pad(index === 1 ? root.month : root.day)
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(20)
                        color: AppTheme.colors.textPrimary
                    }
                    Rectangle {
                        objectName: modelData.name + "Down"
                        width: 64; height: 32; radius: 6; color: AppTheme.colors.cardBg1
                        StyledText { anchors.centerIn: parent; text: "▼"; color: AppTheme.colors.textPrimary }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (index === 0) root.year = Math.max(root.minYear, root.year - 1)
                                else if (index === 1) root.month = (root.month + 10) % 12 + 1
                                else root.day = (root.day + root.daysIn(root.year, root.month) - 2) % root.daysIn(root.year, root.month) + 1
                                root.clampToLatest()
                            }
                        }
                    }
                }
            }
        }
        KycPillButton {
            objectName: "kycDateConfirm"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 16
            width: parent.width - 32
            height: 44
            label: Lt.text("confirm")
            onPressed: { root.visible = false; root.picked(root.year + "-" + root.pad(root.month) + "-" + root.pad(root.day)) }
        }
    }
}
