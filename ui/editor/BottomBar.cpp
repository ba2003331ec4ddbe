/*
 * Builds the strip along the bottom of the editor: its version line, its clipping style button and
 * the bar that places them beside the preset controls, knobs and meter. StatusBar and
 * SondrelClipButton prepare text, colours and shapes in resized() and merely draw them in paint(),
 * so new text or colours show after the next resized(). BottomUIBar wires its children in the
 * constructor, positions them in resized() and turns clicks into calls on the processor or the
 * browser state. It registers its two modulation buttons with a highlighter it does not own and
 * takes them out again when destroyed.
 */
#include "ui/editor/BottomBar.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/Outlines.h"
#include "ui/modulation/amount/ModulationSources.h"

namespace
{
juce::Image picture (const Resources::Asset& asset)
{
    return embeddedPicture (asset);
}

// StatusBar::resized() looks this id up with findColour(), which asks the component and then its
// LookAndFeel, so one of them has to define it.
constexpr int statusTextColourId = 0x2229001;
} // namespace

//==============================================================================
StatusBar::StatusBar (int justificationFlags, float height)
    : fontHeight (height), justification (justificationFlags), versionText ("v1.0.1")
{
    // Without a clip region paint() has to stay inside the bounds by itself; resized() sees to
    // that by fitting the text to them.
    setPaintingIsUnclipped (true);
    setInterceptsMouseClicks (false, false);
}

// Calls resized() directly because the glyphs are laid out there; changing buildInfo alone would
// not alter what paint() draws. While the component has no width that call returns early, and the
// first real layout picks the text up.
void StatusBar::showBuildDate (bool show)
{
    buildInfo.clear();
    if (show)
        buildInfo = juce::String (", ") + __DATE__ + ", " + __TIME__;
    resized();
}

void StatusBar::resized()
{
    if (getWidth() < 1)
        return;
    colourSlots.refreshAll();
    textColour = findColour (statusTextColourId);
    glyphs.clear();
    // At most one line: text that is too wide is squeezed or shortened, not wrapped.
    glyphs.addFittedText (juce::Font (fontHeight), versionText + buildInfo, 0.0f, 0.0f, (float) getWidth(),
                          (float) getHeight(), juce::Justification (justification), 1);
    repaint();
}

void StatusBar::paint (juce::Graphics& g)
{
    g.setColour (textColour);
    glyphs.draw (g);
}

//==============================================================================
SondrelClipButton::SondrelClipButton (KorParam* clipParam) : BasicButton (*clipParam, false) {}

void SondrelClipButton::resized()
{
    colourSlots.refreshAll();
    const auto w = (float) getWidth(), h = (float) getHeight();
    // At the 28 by 28 pixels the bar gives this button, the margin m is 8.4, the icon box is 11.2
    // square and its middle line c lies at 14.
    const auto m = 0.3f * w, g = w - 2.0f * m, d = h - 2.0f * m, c = m + d / 2.0f;

    // The peak runs through the middle line to the top of the box, between the two halves of a
    // broken ceiling.
    juce::Path none;
    none.startNewSubPath (m, h - m);
    none.lineTo (m + g / 2.0f, m);
    none.lineTo (m + g, h - m);
    none.startNewSubPath (m, m);
    none.lineTo (m, c);
    none.lineTo (m + 0.2f * g, c);
    none.startNewSubPath (m + 0.8f * g, c);
    none.lineTo (m + g, c);
    none.lineTo (m + g, m);

    auto ceiling = [&] (juce::Path& p)
    {
        p.startNewSubPath (m, m);
        p.lineTo (m, c);
        p.lineTo (m + g, c);
        p.lineTo (m + g, m);
    };

    // The slanted sides stop at the ceiling, a quarter of the width in from each edge, so the peak
    // looks cut flat.
    juce::Path hard;
    ceiling (hard);
    hard.startNewSubPath (m + 0.25f * g, c);
    hard.lineTo (m, h - m);
    hard.startNewSubPath (m + 0.75f * g, c);
    hard.lineTo (m + g, h - m);

    juce::Path soft;
    ceiling (soft);
    // JUCE measures these angles clockwise from twelve o'clock, so 1.5 pi to 2.5 pi is the upper
    // half of the ellipse. Its centre sits on the bottom of the box and its height radius is d /
    // 2, so the crown just touches the ceiling at c.
    soft.addCentredArc (m + g / 2.0f, h - m, g / 2.0f, d / 2.0f, 0.0f, 1.5f * juce::MathConstants<float>::pi,
                        2.5f * juce::MathConstants<float>::pi, true);

    // The order has to match the values of the clipping style, because paint() picks the icon by
    // getShownStyle().
    icons = { strokedOutline (none), strokedOutline (hard), strokedOutline (soft) };
    discGradient = juce::ColourGradient (colourSlots[0].withAlpha ((juce::uint8) 0x1a), w / 2.0f, h / 2.0f,
                                         juce::Colours::transparentBlack, w, h / 2.0f, true);
    disc.clear();
    disc.addEllipse (0.0f, 0.0f, w, h);
    repaint();
}

void SondrelClipButton::paint (juce::Graphics& g)
{
    g.setGradientFill (discGradient);
    g.fillPath (disc);
    g.setColour (colourSlots[(isMouseOver() || isMouseButtonDown()) ? 2 : 0]);
    g.fillPath (icons[(size_t) getShownStyle()]);
}

//==============================================================================
BottomUIBar::BottomUIBar (Params& params, SondrelAudioProcessor& processorToUse,
                          ModulationHighlighter& highlighterToUse, ModSlotSkin* skin)
    : processor (&processorToUse),
      browserState (&processorToUse.getBrowserState()),
      highlighter (&highlighterToUse),
      browserGlow (picture (Resources::browserGlow), true, 0.5f),
      levelMeter (&params.voiceLive.output[0].level, &params.voiceLive.output[1].level,
                  &params.voiceLive.output[0].clipped, &params.voiceLive.output[1].clipped),
      meterLegend ({ "-inf", "-24", "-10", "0" }, 8.0f),
      background ({}, true, 0.5f),
      statusBar (juce::Justification::centred, 10.0f),
      mainOutKnob (*params.global.mainOut, &params.voiceLive.mainOut[0], &params.voiceLive.mainOut[1],
                   &params.knobRotation, false),
      dryWetKnob (*params.global.wet, &params.voiceLive.wet[0], &params.voiceLive.wet[1], &params.knobRotation, false),
      mainOutModulation (ModulationButton::stereo ("Main Out",
                                                   globalModulationSources (params, GlobalDestination::mainOut),
                                                   params.colours, params.modulationSlotNames)),
      dryWetModulation (ModulationButton::stereo ("Dry/Wet", globalModulationSources (params, GlobalDestination::wet),
                                                  params.colours, params.modulationSlotNames)),
      mainOutLock (*params.global.mainOut),
      dryWetLock (*params.global.wet),
      clipButton (params.global.clippingStyle),
      browseButton (&processorToUse)
{
    // The glow is hidden by giving it empty bounds, so resized() leaves its bounds alone. Open, it
    // spans x 145 to 474, behind the preset buttons that run from 183 to 444.
    browserOpenListener = std::make_unique<TypedListener<bool>> (
        browserState->openChanged, [this] (bool open)
        { browserGlow.setBounds (open ? juce::Rectangle<int> (145, 10, 329, 45) : juce::Rectangle<int>()); });

    // Clicks in the gaps go to whatever lies behind the bar; the children still get theirs.
    setInterceptsMouseClicks (false, true);

    for (int channel = 0; channel < 2; ++channel)
    {
        levelMeter.registerClipFlag (&params.voiceLive.output[(size_t) channel].clipped);
        for (auto& slot : params.filterLive)
        {
            levelMeter.registerClipFlag (&slot.inputMeter[(size_t) channel].clipped);
            levelMeter.registerClipFlag (&slot.outputMeter[(size_t) channel].clipped);
        }
    }

    // Added first, so it lies behind the other children.
    background.setImage (picture (Resources::bottomBar));
    addAndMakeVisible (background);

    if (skin != nullptr)
    {
        mainOutModulation->setSkin (skin);
        dryWetModulation->setSkin (skin);
    }

    // Added before the knobs, which overlap these buttons and therefore lie on top of them.
    addAndMakeVisible (*mainOutModulation);
    addAndMakeVisible (*dryWetModulation);
    addAndMakeVisible (mainOutLock);
    addAndMakeVisible (dryWetLock);
    addAndMakeVisible (statusBar);
    addAndMakeVisible (levelMeter);
    addAndMakeVisible (meterLegend);
    addAndMakeVisible (mainOutKnob);
    addAndMakeVisible (dryWetKnob);
    addAndMakeVisible (dryWetLabel);
    addAndMakeVisible (mainOutLabel);
    addAndMakeVisible (clipButton);
    addAndMakeVisible (browserGlow);
    addAndMakeVisible (browseButton);
    browseButton.addListener (this);
    previousButton.setAlwaysOnTop (true);
    addAndMakeVisible (previousButton);
    previousButton.addListener (this);
    nextButton.setAlwaysOnTop (true);
    addAndMakeVisible (nextButton);
    nextButton.addListener (this);

    // The highlighter gets raw pointers, so the destructor must remove them before the buttons are
    // deleted.
    highlighter->addButton (mainOutModulation.get());
    highlighter->addButton (dryWetModulation.get());

    addAndMakeVisible (initButton);
    initButton.addListener (this);
}

BottomUIBar::~BottomUIBar()
{
    highlighter->removeButton (mainOutModulation.get());
    highlighter->removeButton (dryWetModulation.get());
    browserOpenListener.reset();
}

// Only the background and the height of the status line follow the bar's size; the other positions
// are fixed pixels.
void BottomUIBar::resized()
{
    const auto w = getWidth(), h = getHeight();
    background.setBounds (0, 0, w, h);
    statusBar.setBounds (795, h - 14, 125, 10);
    levelMeter.setBounds (802, 21, 118, 20);
    meterLegend.setBounds (783, 17, 148, 10);

    auto centre = [] (juce::Component& c, int width, int height, int x, int y)
    {
        c.setSize (width, height);
        c.setCentrePosition (x, y);
    };
    centre (mainOutKnob, 54, 54, 720, 32);
    centre (mainOutLabel, 62, 14, 655, 32); // wider than its well, so that "MAIN OUT" is not cut in the real font
    centre (dryWetKnob, 54, 54, 568, 32);

    // Reads the knob's bounds, so the knob has to be placed first. The dry/wet knob lies at (541,
    // 5) and is 54 square, which puts its button at (541, 31) with a size of 54 by 24.
    auto underKnob = [] (ModulationButton& button, juce::Component& knob)
    {
        const auto b = knob.getBounds();
        button.setBounds (b.getX() + b.getWidth() / 2 - 27, b.getY() + b.getHeight() / 2 - 1, 54, 24);
        button.popupOffset = { 0, -280 };
    };
    underKnob (*dryWetModulation, dryWetKnob);
    underKnob (*mainOutModulation, mainOutKnob);

    centre (dryWetLabel, 50, 14, 506, 32);
    dryWetLock.setBounds (594, 22, 20, 20);
    mainOutLock.setBounds (746, 22, 20, 20);
    centre (clipButton, 28, 28, 939, 31);
    browseButton.setBounds (212, 8, 184, 44);
    // Set before setBounds(), so that a layout triggered by that call already sees the inset.
    initButton.iconInset = 7.0f;
    initButton.setBounds (183, 8, 29, 45);
    previousButton.setBounds (396, 8, 24, 45);
    nextButton.setBounds (420, 8, 24, 45);
}

void BottomUIBar::buttonClicked (juce::Button* button)
{
    if (button == &previousButton)
        processor->loadPreviousPreset();
    else if (button == &nextButton)
        processor->loadNextPreset();
    else if (button == &browseButton)
        browserState->setOpen (! browserState->open);
    else if (button == &initButton)
    {
        // Without an init preset in the list the click does nothing.
        if (auto init = presetList->initPreset)
            processor->loadPreset (*init);
    }
}
