import QtQuick
import QtQuick.Window
import App
import App.features.ai

// The card of both end-custody confirmations; texts come from the opener (end_hosting::confirmTexts).
// "end" closes the dialog and ends custody; "continue" closes it and custody goes on.
Rectangle {
    id: root

    property var texts: ({})
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(12)

        AiLabelText {
            objectName: "endHostingTitle"
            width: parent.width
            text: root.texts.title || ""
            size: 18
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        AiLabelText {
            objectName: "endHostingMessage"
            width: parent.width
            textFormat: Text.StyledText
            // The record's values are text, not markup: only the day count's colour is ours.
            function escaped(t) { return (t || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
            text: SafeMarkup.styled(root.texts.days
                  ? escaped(root.texts.message) + " <font color=\"" + AppTheme.colors.paletteTeal + "\">" + escaped(root.texts.days) + "</font> "
                    + escaped(root.texts.question)
                  : escaped(root.texts.message))
        }
        AiLabelText {
            objectName: "endHostingCurrent"
            width: parent.width
            look: "secondary"
            size: 12
            text: root.texts.currentLine || ""
        }
        AiLabelText {
            objectName: "endHostingUpgrade"
            width: parent.width
            look: "secondary"
            size: 12
            visible: text !== ""
            text: root.texts.upgradeLine || ""
        }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiDialogButton {
                objectName: "endHostingEnd"
                width: (parent.width - parent.spacing) / 2
                accent: false
                text: root.texts.endText || ""
                onPressed: Router.closeDialog("end")
            }
            AiDialogButton {
                objectName: "endHostingContinue"
                width: (parent.width - parent.spacing) / 2
                text: root.texts.continueText || ""
                onPressed: Router.closeDialog("continue")
            }
        }
    }
}
