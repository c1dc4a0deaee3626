import QtQuick
import App
import App.features.trade

// The loading placeholder of the order lists: ten order-shaped skeleton rows.
Column {
    id: root
    objectName: "spotTraderListShimmer"
    width: parent ? parent.width : 375

    // Each bar and the row's line go through the shared shimmer.
    component Bar: IntoShimmer {
        Rectangle { width: parent.width; height: parent.height; radius: Math.min(2, height / 2); color: AppTheme.colors.blackWhiteA8 }
    }

    Repeater {
        model: 10
        delegate: Item {
            width: root.width
            height: 106
            Column {
                x: 16; y: 12
                spacing: 10
                Bar { width: 200; height: 18 }
                Bar { width: 200; height: 18 }
                Bar { width: 200; height: 18 }
            }
            Bar { x: parent.width - 116; y: 12; width: 100; height: 18 }
            Bar { x: parent.width - 66; y: 70; width: 50; height: 18 }
            Bar { x: 16; y: parent.height - 1; width: parent.width - 32; height: 1 }
        }
    }
}
