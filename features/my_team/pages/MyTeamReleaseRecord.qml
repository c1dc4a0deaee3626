import QtQuick
import App

// "/myTeam/main/releaseRecord": the type and date filters over ten sample releases; the filters
// only remember the choice for their next opening.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamReleaseRecord"
    controllerType: "MyTeamReleaseRecordState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject st: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamReleaseRecordAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_record")
            backCallback: function() { Router.back() }
        }
    }

    component Filter: Row {
        property string label
        signal tapped()
        spacing: ScreenUtil.w(2)
        StyledText { text: parent.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(6); height: ScreenUtil.w(6); sourceSize.width: ScreenUtil.w(6); source: "qrc:/assets/images/my_team/my_team_below_img.svg" }
        TapHandler { onTapped: parent.tapped() }
    }

    Row {
        id: filters
        x: ScreenUtil.w(16); y: ScreenUtil.h(20); spacing: ScreenUtil.w(25)
        Filter {
            objectName: "myTeamReleaseType"
            label: Lt.text("type")
            onTapped: MyDialogs.showBottomSheet(Qt.resolvedUrl("../widget/LeftSingleCheckWidget.qml"), { "owner": page.st }, ScreenUtil.h(200))
        }
        Filter {
            objectName: "myTeamReleaseDate"
            label: Lt.text("copytrade_date_time")
            onTapped: page.st.getTimeWidget()
        }
    }
    ListView {
        objectName: "myTeamReleaseList"
        anchors.top: filters.bottom; anchors.topMargin: ScreenUtil.h(20); anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.st ? page.st.items : []
        delegate: ReleaseRecordItemWidget {
            required property var modelData
            x: ScreenUtil.w(16); width: ListView.view.width - ScreenUtil.w(32)
            row: modelData
        }
    }
}
