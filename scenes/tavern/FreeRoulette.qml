RouletteSheet {
    title: "Free spin"
    note: "This one is on the house!"
    closable: false
}
