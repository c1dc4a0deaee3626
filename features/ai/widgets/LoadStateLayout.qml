import QtQuick
import App
import App.features.ai

// Shows the content by a load state (LoadState): loading (skeleton rows, or the given skeleton),
// the content, the empty view or the error view.
Item {
    id: root

    property int state: LoadState.State_Loading
    property Component content: null
    property Component skeleton: null
    property string emptyText: Lt.text("no_data")

    objectName: "loadStateLayout"

    Loader {
        objectName: "loadStateContent"
        anchors.fill: parent
        active: root.state === LoadState.State_Success
        sourceComponent: root.content
    }
    Loader {
        anchors.fill: parent
        active: root.state === LoadState.State_Loading
        sourceComponent: root.skeleton !== null ? root.skeleton : rows
    }
    Component {
        id: rows
        // The loader sizes this frame; the bars keep 16 from either side.
        Item {
            Column {
                objectName: "loadStateSkeleton"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                spacing: ScreenUtil.w(10)
                topPadding: ScreenUtil.h(12) + ScreenUtil.w(10)
                bottomPadding: ScreenUtil.h(12)
                Repeater {
                    model: 10
                    SkeletonWidget { objectName: "loadStateSkeletonBar"; width: parent.width; height: ScreenUtil.h(76) }
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: "loadStateEmpty"
        anchors.centerIn: parent
        visible: root.state === LoadState.State_Empty
        message: root.emptyText
    }
    ErrorDataWidget {
        objectName: "loadStateError"
        anchors.centerIn: parent
        visible: root.state === LoadState.State_Error
    }
}
