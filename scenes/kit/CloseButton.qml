import QtQuick

IconButton {
    objectName: "close"
    picture: "ui/close"
    color: Theme.danger
    Accessible.name: "Close"
}
