import QtQuick
import App

// The drop list sheet's title: the title and an information icon that closes the sheet and asks
// for the explanation. An empty title leaves an empty box.
Row {
    id: root

    property string title

    objectName: "dropListDialogTitle"
    visible: root.title.length > 0
    spacing: ScreenUtil.w(4)

    Text {
        objectName: "dropListDialogTitleText"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.title
        color: AppTheme.colors.white78
        font.family: AppTheme.fontFamily
        font.weight: Font.DemiBold
        font.pointSize: ScreenUtil.spFont(18)
    }
    CustomInkWell {
        objectName: "dropListDialogInfo"
        anchors.verticalCenter: parent.verticalCenter
        width: info.width
        height: info.height
        onTap: Router.closeBottomSheet({ explain: true })
        ExImage { id: info; name: "icon_contract_title_new_tip" }
    }
}
