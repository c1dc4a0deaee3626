import QtQuick
import App

// The captcha challenge of this app: slide the handle to the end. The dialog closes with the
// answer {"status": "1", "result": {...}}, or with {"code": "-14460"} when the user closes it.
Rectangle {
    id: root

    property string captchaId
    property string lotNumber: ""

    objectName: "captchaDialog"
    width: Math.min(ScreenUtil.screenWidth * 0.85, 320)
    height: column.implicitHeight + 40
    radius: 12
    color: AppTheme.colors.pageSecondary

    function finish(result) { Router.closeDialog(result) }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        Item {
            width: parent.width
            height: title.implicitHeight
            StyledText {
                id: title
                objectName: "captchaTitle"
                width: parent.width - 32
                text: Lt.text("security_verification")
                weight: "bold"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            ExImage {
                objectName: "captchaClose"
                anchors.right: parent.right
                name: "icon_close"
                args: ({ "width": 20, "height": 20 })
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.finish({ "code": "-14460", "msg": "closed" })
                }
            }
        }

        Rectangle {
            id: track
            objectName: "captchaTrack"
            width: parent.width
            height: 44
            radius: 22
            color: AppTheme.colors.bg3

            StyledText {
                anchors.centerIn: parent
                text: ">>>"
                color: AppTheme.colors.textSecondary
            }
            Rectangle {
                id: handle
                objectName: "captchaHandle"
                width: 44
                height: 44
                radius: 22
                color: AppTheme.colors.textPrimary
                StyledText { anchors.centerIn: parent; text: ">"; color: AppTheme.colors.textOnBtn; weight: "bold" }
                MouseArea {
                    anchors.fill: parent
                    drag.target: handle
                    drag.axis: Drag.XAxis
                    drag.minimumX: 0
                    drag.maximumX: track.width - handle.width
                    onReleased: {
                        if (handle.x >= track.width - handle.width - 2)
                            root.solve()
                        else
                            handle.x = 0
                    }
                }
            }
        }
        XTextButton {
            objectName: "captchaSolve"
            width: parent.width
            backgroundColor: AppTheme.colors.bg3
            onPressed: root.solve()
            StyledText { text: Lt.text("sure"); color: AppTheme.colors.textPrimary }
        }
    }

    function solve() {
        const stamp = Date.now().toString()
        root.finish({ "status": "1", "result": {
            "captcha_id": root.captchaId,
            "lot_number": root.lotNumber.length > 0 ? root.lotNumber : Qt.md5(stamp + Math.random()),
            "captcha_output": Qt.md5("output" + stamp + Math.random()),
            "gen_time": stamp } })
    }
}
