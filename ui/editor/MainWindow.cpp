/*
 * Builds the editor's main window, stacks its panels, places them at fixed coordinates and handles
 * the clicks that concern the window as a whole. The constructor wires the panels to the
 * processor's parameters; after that, two browser-state listeners call resized(), which splits the
 * height between the content area and the preset browser. The settings and the browser exclude
 * each other: openSettings() closes the browser, and the open listener closes the settings. Child
 * components report mouse presses to the window too, which lets a right click on a parameter's
 * widget open its MIDI popup.
 */
#include "ui/editor/MainWindow.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"

namespace
{
juce::Image picture (const Resources::Asset& asset)
{
    return embeddedPicture (asset);
}

// Returns true only so that it can run as a member initialiser: lookInstalled is declared after
// lookAndFeel and before the panels, which places this call between them.
bool installLook (MyLnF& lookAndFeel, ModulationSlotColours& colours)
{
    juce::Typeface::clearTypefaceCache();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    fillModulationSlotColours (colours, lookAndFeel);
    colours.zeroLineAlpha = 0.25f;
    colours.verticalGradients = true;
    return true;
}
} // namespace

// Members are built in the order the class declares them, not the order of this list. The tabs,
// for example, use selectedFilter, filterPower, orderMap and the chooser, so moving a declaration
// can hand out a member that does not exist yet.
MainWindow::MainWindow (SondrelAudioProcessor& processorToShow, Microtuning& microtuning)
    : processor (processorToShow),
      lookInstalled (installLook (lookAndFeel.get(), processorToShow.getParams().colours)),
      browserState (&processor.getBrowserState()),
      background (picture (Resources::mainBackground)),
      modUI (processor.getParams(), highlighter, &modSlotSkin.get()),
      orderMap { processor.getParams().global.filterOrder },
      selectedFilter { processor.getParams().filter[0].selectedFilter, processor.getParams().filter[1].selectedFilter,
                       processor.getParams().filter[2].selectedFilter },
      filterPower { processor.getParams().filter[0].power, processor.getParams().filter[1].power,
                    processor.getParams().filter[2].power },
      filterChooser (processor.getParams().catalogue(), processor.getParams().editor.selectedTab, selectedFilter.data(),
                     orderMap),
      bypassButton (*processor.getParams().global.power),
      presetBrowser (processor, *browserState, &browserSkin.get()),
      bottomBar (processor.getParams(), processor, highlighter, &modSlotSkin.get()),
      filterTabs (selectedFilter.data(), filterPower.data(), processor.getParams().editor.selectedTab,
                  processor.getParams().catalogue(), orderMap, filterChooser, processor.getParams()),
      filtersUI ({ &processor.getParams(), &highlighter, &microtuning, &processor.getSynth(), &modSlotSkin.get() },
                 processor.getParams().editor.selectedTab, &orderMap),
      routingButton (processor.getParams().global.filterRouting, processor.getParams().global.filterOrder,
                     &popupDisplay),
      panicButton (processor.getParams().global.panic),
      legatoButton (processor.getParams().global.voiceRetrig)
{
    setWantsKeyboardFocus (true);

    // A promise to cover every pixel, which paint() keeps by filling the whole window; JUCE draws
    // nothing behind an opaque component.
    setOpaque (true);

    addAndMakeVisible (background);
    addAndMakeVisible (contentArea);
    contentArea.setInterceptsMouseClicks (false, true);

    settingsHider.factory = [this, &microtuning]
    { return std::make_unique<SettingsScreen> (processor.getPreferences(), microtuning, std::string()); };
    settingsHider.setAlwaysOnTop (true);
    addAndMakeVisible (settingsHider);

    addAndMakeVisible (settingsHighlight);
    addAndMakeVisible (settingsButton);
    settingsButton.addListener (this);
    // Raised in this order, the highlight lies above the settings screen and the gear above the
    // highlight, so the gear can still be clicked to close the settings.
    settingsHighlight.setAlwaysOnTop (true);
    settingsButton.setAlwaysOnTop (true);

    presetBrowser.setAlwaysOnTop (true);
    addChildComponent (presetBrowser);

    bypassButton.setAlwaysOnTop (true);
    addAndMakeVisible (bypassButton);

    auto& undoManager = processor.getUndoManager();
    for (auto* button : { &undoButton, &redoButton })
    {
        button->addListener (this);
        button->setAlwaysOnTop (true);
        addAndMakeVisible (*button);
        undoManager.addChangeListener (button);
    }
    // Change messages report only later changes, so the starting state is read once by hand.
    undoButton.setEnabled (undoManager.canUndo());
    redoButton.setEnabled (undoManager.canRedo());

    bottomBar.setAlwaysOnTop (true);
    addAndMakeVisible (bottomBar);

    popupDisplay.setAlwaysOnTop (true);
    addAndMakeVisible (popupDisplay);

    contentArea.addAndMakeVisible (modUI);
    filtersUI.update (true);
    contentArea.addAndMakeVisible (filtersUI);
    // filtersUI is built after the chooser, so the link is set here, once both exist.
    filterChooser.filtersUI = &filtersUI;

    titleButton.loadTitleDrawables();
    contentArea.addAndMakeVisible (titleButton);
    browserChangedListener = std::make_unique<TypedListener<void>> (browserState->changed, [this] { resized(); });
    // closeSettings() does not touch the browser state, so this callback cannot set itself off.
    // When openSettings() closes the browser, open is false here and only the layout runs.
    browserOpenListener = std::make_unique<TypedListener<bool>> (browserState->openChanged,
                                                                 [this] (bool open)
                                                                 {
                                                                     // At most one of the browser and the settings
                                                                     // covers the window.
                                                                     if (open && settingsHider.isShowing())
                                                                         closeSettings();
                                                                     resized();
                                                                 });

    contentArea.addAndMakeVisible (filterTabs);
    contentArea.addAndMakeVisible (routingButton);
    contentArea.addAndMakeVisible (panicButton);
    contentArea.addAndMakeVisible (legatoButton);
    contentArea.addAndMakeVisible (filterChooser);

    wireTabModIndicators();

    // Runs after the children are added, because only those present now are covered; the true
    // argument extends the listening to everything nested in them, including the panels in
    // contentArea.
    for (auto* child : getChildren())
        child->addMouseListener (this, true);
    addMouseListener (&filterChooser, true);
}

// Each tab receives the amounts of every filter slot, together with its own position and the order
// map. A pair of filter and modulation slot contributes six plain amounts and one per slider, each
// with left and right values and a stereo mode.
void MainWindow::wireTabModIndicators()
{
    auto& params = processor.getParams();
    for (int position = 0; position < 3; ++position)
    {
        auto& indicator = filterTabs.getTab (position).modIndicator;
        indicator.position = position;
        indicator.slotColours = &params.colours;
        indicator.orderMap = &orderMap;
        for (int s = 0; s < ParamCounts::modulationSlots; ++s)
            indicator.slotPower[(size_t) s] = params.modSlot[(size_t) s].power;

        for (int f = 0; f < ParamCounts::filterSlots; ++f)
        {
            const auto& filter = params.filter[(size_t) f];
            for (int s = 0; s < ParamCounts::modulationSlots; ++s)
            {
                const auto add = [&] (Destination destination)
                {
                    indicator.addAmount (f, s, filter.amount (destination, s, Side::left),
                                         filter.amount (destination, s, Side::right),
                                         filter.stereoMode (destination, s));
                };
                for (auto destination : { Destination::inputGain, Destination::cutoff, Destination::resonance,
                                          Destination::outputGain, Destination::pan, Destination::wet })
                    add (destination);

                const auto sliders = filter.sliders();
                const std::array<Destination, 4> sliderDestinations { Destination::sliderA, Destination::sliderB,
                                                                      Destination::sliderC, Destination::sliderD };
                // Slider i belongs to destination i, so the filter may list at most four sliders.
                for (size_t i = 0; i < sliders.size(); ++i)
                    indicator.addSliderAmount (f, s, filter.amount (sliderDestinations[i], s, Side::left),
                                               filter.amount (sliderDestinations[i], s, Side::right),
                                               filter.stereoMode (sliderDestinations[i], s), sliders[i]);
            }
        }
        indicator.update (true);
    }
}

// A drag can end away from any tab, so all three are cleared without asking where it was dropped.
void MainWindow::dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&)
{
    for (int position = 0; position < 3; ++position)
        filterTabs.getTab (position).clearDragState();
}

// The browser state and the undo manager belong to the processor and outlast the window, so
// everything registered with them is withdrawn here. The callbacks capture this and go first.
MainWindow::~MainWindow()
{
    browserOpenListener.reset();
    browserChangedListener.reset();
    auto& undoManager = processor.getUndoManager();
    undoManager.removeChangeListener (&undoButton);
    undoManager.removeChangeListener (&redoButton);
}

void MainWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111922));
}

void MainWindow::resized()
{
    const auto w = getWidth(), h = getHeight();

    popupDisplay.setBounds (0, 0, w, h);
    background.setBounds (0, 0, w, h);
    background.setAlwaysOnTop (false);
    settingsButton.setBounds (9, 7, 24, 24);
    settingsHighlight.setBounds (0, 0, 55, 37);
    bypassButton.setBounds (923, 4, 31, 31);
    modUI.setBounds (1, 255, 958, 214);
    settingsHider.setBounds (0, 0, w, h);
    bottomBar.setBounds (0, h - 53, w, 53);

    if (browserState->open)
    {
        // The browser ends 46 above the bottom edge, 7 below the top of the 53-high bar, which is
        // stacked in front. At height 514 a browserY of 300 gives the browser 300 to 468 and the
        // content 0 to 300; a browserY of 600 is limited to 468, which leaves the browser no
        // height.
        const auto y = juce::jlimit (0, h - 46, browserState->browserY);
        presetBrowser.setVisible (true);
        presetBrowser.setBounds (0, y, w, h - 46 - y);
        // Shrinking the area crops the panels in it rather than moving them, as they keep the
        // bounds set below.
        contentArea.setBounds (0, 0, w, y);
    }
    else
    {
        presetBrowser.setVisible (false);
        contentArea.setBounds (0, 0, w, h);
    }
    titleButton.layoutTitle();
    undoButton.setBounds (847, 14, 16, 10);
    redoButton.setBounds (890, 14, 16, 10);
    panicButton.setBounds (433, 228, 17, 17);
    legatoButton.setBounds (938, 237, 17, 17);
    filtersUI.setBounds (0, 28, w, 222);
    filterTabs.setBounds (0, 0, 695, 54);
    routingButton.setBounds (662, 0, 146, 36);
    filterChooser.openArea = { 0, 33, w, 223 };
}

void showMidiCCPopup (const juce::MouseEvent& event, SondrelAudioProcessor& processor, PopupDisplay& display)
{
    auto* component = event.eventComponent;
    if (component == nullptr || ! display.isVisible())
        return;
    const auto index = static_cast<int> (component->getProperties().getWithDefault ("pIndex", -1));
    const auto& parameters = processor.getParameters();
    // A widget without the property gives -1 and is ignored, as is an index past the list. The
    // clicked component's parents are not searched.
    if (index < 0 || index >= parameters.size())
        return;
    auto* parameter = dynamic_cast<KorParam*> (parameters[index]);
    if (parameter == nullptr)
        return;
    auto popup = std::make_unique<MIDIccPopup> (*parameter, processor);
    // Centres the popup on the click: one 131 wide moves left by 65. The width has to be read
    // before the popup is moved away below.
    const auto position = event.getPosition() - juce::Point<int> (popup->getWidth() / 2, 0);
    display.showPopup ("MidiCC" + juce::String (index), std::move (popup), position, component);
}

void MainWindow::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && ! event.mods.isCtrlDown())
        showMidiCCPopup (event, processor, popupDisplay);
}

void MainWindow::openSettings()
{
    settingsHider.show();
    bottomBar.getStatusBar().showBuildDate (true);
    // With a notification, JUCE would send a click to the listeners, and buttonClicked() would
    // close the settings again.
    settingsButton.setToggleState (true, juce::dontSendNotification);
    browserState->setOpen (false);
}

void MainWindow::closeSettings()
{
    settingsHider.hide();
    bottomBar.getStatusBar().showBuildDate (false);
    settingsButton.setToggleState (false, juce::dontSendNotification);
}

void MainWindow::buttonClicked (juce::Button* button)
{
    if (button == &settingsButton)
    {
        if (settingsHider.isShowing())
            closeSettings();
        else
            openSettings();
    }
    else if (button == &undoButton)
        processor.getUndoManager().undo();
    else if (button == &redoButton)
        processor.getUndoManager().redo();
}
