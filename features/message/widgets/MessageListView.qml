import QtQuick
import App

// The paged list of one notice kind: pull down to refresh, up for the next page, the empty
// placeholder; each row a MessageItemWidget that opens its letter.
PagingListWidget {
    id: view

    objectName: "messageListView"

    itemBuilder: Component {
        MessageItemWidget {
            onTapped: view.controller.toDetailAt(index)
        }
    }
}
