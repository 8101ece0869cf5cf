import QtQuick

GameLabel {
    size: Theme.headingSize
    color: node && node.color ? node.color : Theme.gold
    font.family: Theme.titleFont
    font.bold: true
    fontSizeMode: Text.HorizontalFit
}
