#pragma once

#include "core/processor/SondrelAudioProcessor.h"
#include "ui/browser/PresetBrowser.h"
#include "ui/editor/BottomBar.h"
#include "ui/editor/ComponentHider.h"
#include "ui/editor/FilterMenu.h"
#include "ui/editor/FilterPanel.h"
#include "ui/editor/FilterRouting.h"
#include "ui/editor/FilterTabs.h"
#include "ui/editor/HeaderButtons.h"
#include "ui/editor/MidiLearn.h"
#include "ui/editor/SettingsScreen.h"
#include "ui/editor/popup/PopupDisplay.h"
#include "ui/kit/KorLnF.h"
#include "ui/kit/ModSlotSkin.h"
#include "ui/kit/ProductButtons.h"
#include "ui/modulation/ExpandingModUI.h"

/** The whole user interface at its design size of 960 x 514: it builds every panel, fixes their stacking
    order and layout, carries the popup layer and shows the settings and the preset browser. The editor
    scales it with a transform, so its own layout always works in design units. */
/** Opens the MIDI-learn popup for the parameter of the widget under a right click, in the window's popup layer. */
void showMidiCCPopup (const juce::MouseEvent& event, SondrelAudioProcessor& processor, PopupDisplay& display);

class MainWindow : public juce::Component,
                   public PopupDisplayLauncher,
                   public juce::Button::Listener,
                   public juce::DragAndDropContainer
{
public:
    MainWindow (SondrelAudioProcessor& processor, Microtuning& microtuning);
    ~MainWindow() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&) override;

    void openSettings();
    void closeSettings();
    bool settingsShowing() const noexcept { return settingsHider.isShowing(); }
    SettingsScreen* getSettingsScreen() const noexcept { return settingsHider.getContent(); }

    /** Gives each filter tab's modulation dots the amounts of every filter destination. */
    void wireTabModIndicators();

    SondrelSettingsButton& getSettingsButton() noexcept { return settingsButton; }
    SondrelUndoRedoButton& getUndoButton() noexcept { return undoButton; }
    SondrelUndoRedoButton& getRedoButton() noexcept { return redoButton; }
    FilterMenu& getFilterChooser() noexcept { return filterChooser; }
    FilterTabs& getFilterTabs() noexcept { return filterTabs; }
    FilterRoutingButton& getRoutingButton() noexcept { return routingButton; }
    FiltersUI& getFiltersUI() noexcept { return filtersUI; }
    BottomUIBar& getBottomBar() noexcept { return bottomBar; }
    ModulationHighlighter& getHighlighter() noexcept { return highlighter; }
    PresetBrowser& getPresetBrowser() noexcept { return presetBrowser; }

private:
    SondrelAudioProcessor& processor;
    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::SharedResourcePointer<MyModSlotSkin> modSlotSkin;
    juce::SharedResourcePointer<MyPresetBrowserSkin> browserSkin;
    /** Set before any child is built: the look-and-feel and the slot colours that every child reads. */
    const bool lookInstalled;
    PresetBrowserState* browserState;
    BgImage background;
    ModulationHighlighter highlighter; // before everything whose amount buttons it lights
    ExpandingModUI modUI;
    FilterOrderMap orderMap;
    std::array<KorParam*, 3> selectedFilter;
    std::array<KorParam*, 3> filterPower;
    FilterMenu filterChooser;
    ComponentHider<SettingsScreen> settingsHider;
    SondrelSettingsButton settingsButton;
    SettingsButtonHighlight settingsHighlight { settingsButton };
    BypassButton bypassButton;
    SondrelUndoRedoButton undoButton { "Undo", true };
    SondrelUndoRedoButton redoButton { "Redo", false };
    juce::Component contentArea;
    PresetBrowser presetBrowser;
    BottomUIBar bottomBar;
    FilterTabs filterTabs;
    FiltersUI filtersUI;
    MulticolorTitleButton titleButton;
    FilterRoutingButton routingButton;
    PanicButton panicButton;
    LegatoButton legatoButton;
    std::unique_ptr<TypedListener<void>> browserChangedListener;
    std::unique_ptr<TypedListener<bool>> browserOpenListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
