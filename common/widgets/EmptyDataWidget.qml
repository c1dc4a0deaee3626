import QtQuick
import App

// The standard empty-list placeholder: picture, message ("No Data Available" by default) and an
// optional action, between two gaps.
Column {
    id: root

    property var topSpace: undefined
    property var bottomSpace: undefined
    property string image
    property var imageSize: undefined
    property var message: undefined
    property Component action: null

    objectName: "emptyDataWidget"
    width: parent ? parent.width : implicitWidth

    Item {
        width: 1
        height: root.topSpace !== undefined ? root.topSpace : ScreenUtil.h(70)
    }

    Loader {
        objectName: "emptyDataImage"
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: root.image.length > 0 ? givenImage : tableImage
    }

    Item {
        width: 1
        height: ScreenUtil.h(8)
    }

    TokenText {
        objectName: "emptyDataMessage"
        x: ScreenUtil.w(32)
        width: root.width - 2 * ScreenUtil.w(32)
        token: "regular14textSecondary"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.message !== undefined && root.message !== null ? root.message : Lt.text("no_data")
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        active: root.action !== null
        sourceComponent: root.action
    }

    Item {
        width: 1
        height: root.bottomSpace !== undefined ? root.bottomSpace : ScreenUtil.h(70)
    }

    Component {
        id: givenImage

        ThemedImage {
            source: root.image
            width: root.imageSize !== undefined ? root.imageSize : ScreenUtil.w(100)
            height: width
        }
    }

    Component {
        id: tableImage

        ExImage {
            name: "icon_no_data"
        }
    }
}
