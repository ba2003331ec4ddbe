# Generated with the artwork by tools/artwork: each embedded file, after the name it has in Resources.h.
set(SONDREL_RESOURCE_FILES
    mainBackground images/MainBackground.png
    settingsBackground images/SettingsBackground.png
    chooserBackground images/ChooserBackground.png
    bottomBar images/BottomBar.png
    browserGlow images/BrowserGlow.png
    tabStripLeft images/TabStripLeft.png
    tabStripMiddle images/TabStripMiddle.png
    tabStripRight images/TabStripRight.png
    tabFaceLeft images/TabFaceLeft.png
    tabFaceMiddle images/TabFaceMiddle.png
    tabFaceRight images/TabFaceRight.png
    nameBox images/NameBox.png
    nameBoxLit images/NameBoxLit.png
    settingsCorner images/SettingsCorner.png
    routingHover images/RoutingHover.png
    sliderBackground images/SliderBackground.png
    sliderIdle images/SliderIdle.png
    bipolarScale images/BipolarScale.png
    sliderThumb images/SliderThumb.png
    titleSvg images/Title.svg
    iconSave icons/Save.path
    iconFolder icons/Folder.path
    iconFavourite icons/Favourite.path
    iconPrevious icons/Previous.path
    iconNext icons/Next.path
    iconUndo icons/Undo.path
    iconRedo icons/Redo.path
    iconDelete icons/Delete.path
    iconSearch icons/Search.path
    iconInitialise icons/Initialise.path
    tabDragOutline icons/TabDragOutline.path
    robotoRegular fonts/Roboto-Regular.ttf
)
