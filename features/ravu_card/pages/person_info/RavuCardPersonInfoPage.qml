import QtQuick
import App
import App.features.account

// "/ravuCard/personInfo": the cardholder's avatar and name, then the phone (masked), e-mail and
// delivery address of the card application, read-only.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardPersonInfoPage"
    controllerType: "ravuCardPersonInfoController"

    appBar: Component { AppToolbar { title: Lt.text("ravu_card_userprofile_title"); showBottomLine: false } }

    component TitleValue: Item {
        property string title
        property string value
        width: parent.width
        height: Math.max(t.height, v.height) + ScreenUtil.w(16)
        StyledText { id: t; y: ScreenUtil.w(8); text: parent.title; color: AppTheme.colors.textSecondary }
        StyledText { id: v; y: ScreenUtil.w(8); anchors.right: parent.right; width: parent.width * 0.6; horizontalAlignment: Text.AlignRight; wrapMode: Text.Wrap; text: parent.value; weight: "medium"; color: AppTheme.colors.textPrimary }
    }

    Rectangle {
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(12)
        width: parent.width - ScreenUtil.w(32)
        height: box.height + ScreenUtil.w(32)
        radius: ScreenUtil.r(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Column {
            id: box
            x: ScreenUtil.w(16); y: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            // The only gaps are the two 8s around the rows; the rows carry their own padding.
            Row {
                spacing: ScreenUtil.w(8)
                CircleUserAvatar {
                    objectName: "ravuPersonAvatar"
                    width: ScreenUtil.w(32); height: ScreenUtil.w(32)
                    imageUrl: page.ctl ? page.ctl.headImg : ""
                }
                StyledText {
                    id: userName
                    objectName: "ravuPersonName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: box.width - ScreenUtil.w(40)
                    elide: Text.ElideRight
                    text: page.ctl ? page.ctl.userName : ""
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
            }
            Item { width: 1; height: ScreenUtil.w(8) }
            TitleValue { objectName: "ravuPersonPhone"; title: Lt.text("ravu_card_pre_mobile"); value: page.ctl ? page.ctl.phoneText : "-" }
            TitleValue { objectName: "ravuPersonEmail"; title: Lt.text("ravu_card_personal_email"); value: page.ctl ? page.ctl.emailText : "-" }
            TitleValue { objectName: "ravuPersonAddress"; title: Lt.text("ravu_apply_progress_receive_addr"); value: page.ctl ? page.ctl.addressText : "-" }
            Item { width: 1; height: ScreenUtil.w(8) }
            Rectangle {
                objectName: "ravuPersonTip"
                width: parent.width
                height: tip.height + ScreenUtil.w(16)
                radius: ScreenUtil.r(6)
                color: AppTheme.colors.inputInfoColor
                Row {
                    x: ScreenUtil.w(8); y: ScreenUtil.w(8)
                    spacing: ScreenUtil.w(4)
                    StyledText { text: "*"; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                    StyledText { id: tip; width: box.width - ScreenUtil.w(32); wrapMode: Text.Wrap; text: Lt.text("ravu_card_profile_tip"); pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                }
            }
        }
    }
}
