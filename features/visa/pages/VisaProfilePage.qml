import QtQuick
import App
import App.features.visa

// "/ravu/visa/profile": the cardholder and the billing address, read-only.
BasePage {
    id: page
    objectName: "visaProfilePage"
    readonly property QtObject profile: VisaServices.profile(page)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("ravu_mine_profile")
            backIconSize: ScreenUtil.w(20)
            backCallback: function() { Router.back() }
        }
    }

    component Rows: Column {
        id: rows
        property var model: []
        property string prefix: ""
        width: parent.width
        Repeater {
            model: rows.model
            Item {
                required property var modelData
                required property int index
                objectName: rows.prefix + index
                width: rows.width
                height: Math.max(label.implicitHeight, value.implicitHeight) + ScreenUtil.w(16)
                Text {
                    id: label
                    objectName: rows.prefix + "Label" + index
                    y: ScreenUtil.w(8)
                    width: parent.width * 0.4
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.pxFont(14)
                }
                Text {
                    id: value
                    objectName: rows.prefix + "Value" + index
                    y: ScreenUtil.w(8)
                    anchors.right: parent.right
                    width: parent.width * 0.6
                    horizontalAlignment: Text.AlignRight
                    // At word breaks, and inside a word only when it is longer than the line.
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: modelData.value
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(14)
                    font.weight: Font.Bold
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.w(32)
        Column {
            id: body
            x: ScreenUtil.w(20)
            y: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(40)
            spacing: 0
            Item { width: 1; height: ScreenUtil.w(8) }
            Text { objectName: "visaProfileHeading"; textFormat: Text.PlainText; text: Lt.text("visa_detail_1"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.Bold }
            Item { width: 1; height: ScreenUtil.w(24) }
            Rows { prefix: "visaProfileRow"; model: page.profile.detailRows }
            Item { width: 1; height: ScreenUtil.w(32) }
            Text { objectName: "visaAddressHeading"; textFormat: Text.PlainText; text: Lt.text("visa_address_1"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.Bold }
            Item { width: 1; height: ScreenUtil.w(24) }
            Rows { prefix: "visaAddressRow"; model: page.profile.addressRows }
        }
    }
}
