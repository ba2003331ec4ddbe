#include "ui/editor/MainWindow.h"

#include "resources/Resources.h"

namespace
{
juce::Image picture (const Resources::Asset& asset)
{
    return juce::ImageCache::getFromMemory (asset.data, asset.size);
}
} // namespace

MainWindow::MainWindow (SondrelAudioProcessor& processorToShow, Microtuning&)
    : processor (processorToShow),
      browserState (&processor.getBrowserState()),
      background (picture (Resources::mainBackground)),
      bypassButton (*processor.getParams().global.power),
      panicButton (processor.getParams().global.panic),
      legatoButton (processor.getParams().global.voiceRetrig)
{
    // The look-and-feel and the slot colours come first: every child reads them as it is laid out.
    juce::Typeface::clearTypefaceCache();
    setWantsKeyboardFocus (true);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
    auto& colours = processor.getParams().colours;
    fillModulationSlotColours (colours, lookAndFeel.get());
    colours.zeroLineAlpha = 0.25f;
    colours.verticalGradients = true;

    setOpaque (true);

    addAndMakeVisible (background);
    addAndMakeVisible (contentArea);
    contentArea.setInterceptsMouseClicks (false, true);

    addAndMakeVisible (settingsHighlight);
    addAndMakeVisible (settingsButton);
    settingsButton.addListener (this);
    settingsHighlight.setAlwaysOnTop (true);
    settingsButton.setAlwaysOnTop (true);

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
    undoButton.setEnabled (undoManager.canUndo());
    redoButton.setEnabled (undoManager.canRedo());

    popupDisplay.setAlwaysOnTop (true);
    addAndMakeVisible (popupDisplay);

    titleButton.loadTitleDrawables();
    contentArea.addAndMakeVisible (titleButton);
    contentArea.addAndMakeVisible (panicButton);
    contentArea.addAndMakeVisible (legatoButton);

    for (auto* child : getChildren())
        child->addMouseListener (this, true);
}

MainWindow::~MainWindow()
{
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
    contentArea.setBounds (0, 0, w, h);
    titleButton.layoutTitle();
    undoButton.setBounds (847, 14, 16, 10);
    redoButton.setBounds (890, 14, 16, 10);
    panicButton.setBounds (433, 228, 17, 17);
    legatoButton.setBounds (938, 237, 17, 17);
}

void MainWindow::buttonClicked (juce::Button* button)
{
    if (button == &undoButton)
        processor.getUndoManager().undo();
    else if (button == &redoButton)
        processor.getUndoManager().redo();
}
