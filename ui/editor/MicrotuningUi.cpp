/*
 * Shows and edits the root note, root frequency and Scala scale of a shared Microtuning model.
 * Edits reach the model through valueChanged(), the load button or a dropped file; the model's
 * changed broadcast comes back through refresh(), which rewrites the sliders, texts and button.
 * Whether the scale is named "Chromatic" decides both the button's caption and what a click on it
 * does. The two slider classes turn their values into text and back.
 */
#include "ui/editor/MicrotuningUi.h"

#include "ui/kit/KorLnF.h"

#include <cmath>

namespace
{
/** Halves to even, as the scale's root note is rounded. */
int nearestNote (float value)
{
    // Follows the current rounding mode, by default to the even number on a tie: 60.5 gives 60 and
    // 61.5 gives 62.
    return static_cast<int> (std::nearbyint (value));
}
} // namespace

//==============================================================================
RootNoteSlider::RootNoteSlider()
{
    setName ("Root Note");
    setRange (0.0, 127.0);
    sensitivity = 0.25f;
}

juce::String RootNoteSlider::noteName (int note)
{
    // Built once, on the first call. Octaves start at -1: note 60 has 60 % 12 = 0 and 60 / 12 - 1
    // = 4, so it reads C4, and 127 reads G9.
    static const juce::StringArray names = []
    {
        static const char* const pitchClasses[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        juce::StringArray list;
        for (int n = 0; n < 128; ++n)
            list.add (juce::String (pitchClasses[n % 12]) + juce::String (n / 12 - 1));
        return list;
    }();
    return note >= 0 && note < names.size() ? names[note] : juce::String();
}

juce::String RootNoteSlider::textFromValue()
{
    return noteName (static_cast<int> (value));
}

// Looks the text up among the 128 names after trimming and upper-casing it, so " a4" finds 69.
// Flats and plain numbers match no name and give -1, which lies outside the slider's range.
float RootNoteSlider::valueFromText (const juce::String& text)
{
    const auto wanted = text.trim().toUpperCase();
    for (int n = 0; n < 128; ++n)
        if (noteName (n) == wanted)
            return static_cast<float> (n);
    return -1.0f;
}

RootFreqSlider::RootFreqSlider()
{
    setName ("Root Frequency");
    setRange (10.0, 10000.0);
    sensitivity = 0.1f;
}

juce::String RootFreqSlider::textFromValue()
{
    return juce::String (value, 2) + "Hz";
}

// getFloatValue() reads the leading number and ignores what follows, so "440.00Hz" gives 440 back;
// text without a number gives 0.
float RootFreqSlider::valueFromText (const juce::String& text)
{
    return text.trim().getFloatValue();
}

//==============================================================================
MicroTuningLoadButton::MicroTuningLoadButton() : juce::Button ("MicroTuningLoadButton") {}

void MicroTuningLoadButton::resized()
{
    colourSlots.refreshAll();
    auto* lookAndFeel = KorLnF::of (*this);
    const auto corner = lookAndFeel != nullptr ? lookAndFeel->getCornerRadius() : 5.0f;
    const auto dim = colourSlots[54];
    // The cap keeps brightness within range: 0.5 becomes 0.7, while 0.8 would become 1.12 and is
    // held at 1.
    textColour = dim.withBrightness (std::min (1.0f, dim.getBrightness() * 1.4f));
    hoverTextColour = colourSlots[0];
    backgroundColour = colourSlots[31];
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (getLocalBounds().toFloat(), corner);
}

void MicroTuningLoadButton::paintButton (juce::Graphics& g, bool mouseOver, bool)
{
    g.setColour (backgroundColour);
    g.fillPath (backgroundPath);
    auto* lookAndFeel = KorLnF::of (*this);
    g.setFont (lookAndFeel != nullptr ? lookAndFeel->getDefaultTextSize() : 13.0f);
    g.setColour (mouseOver ? hoverTextColour : textColour);
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}

//==============================================================================
MicrotuningUi::MicrotuningUi (Microtuning& model) : tuning (model)
{
    // The sliders take the model's values before this object listens to them, so filling them in
    // does not reach valueChanged().
    rootNote.setValue (static_cast<float> (tuning.getRootNote()), true);
    rootFrequency.setValue (static_cast<float> (tuning.getRootFrequency()), true);

    setPaintingIsUnclipped (true);
    for (auto* child :
         std::initializer_list<juce::Component*> { &currentScale, &description, &loadButton, &rootNote, &rootFrequency,
                                                   &rootNoteHeading, &rootFrequencyHeading, &scalaHeading, &hint })
        addAndMakeVisible (*child);
    rootNote.addListener (this);
    rootFrequency.addListener (this);
    loadButton.setButtonText (tuning.getName() != "Chromatic" ? "Reset" : "Browse");
    loadButton.onClick = [this] { loadOrResetClicked(); };
    tuningListener = std::make_unique<TypedListener<void>> (tuning.changed, [this] { refresh(); });
}

MicrotuningUi::~MicrotuningUi()
{
    // Goes first, because its callback refreshes the sliders and labels and the model lives on
    // after the panel.
    tuningListener.reset();
    rootNote.removeListener (this);
    rootFrequency.removeListener (this);
}

void MicrotuningUi::resized()
{
    colourSlots.refreshAll();
    const auto w = getWidth(), h = getHeight(), a = w / 2;
    // A radial gradient around the panel's centre that fades to clear at the top edge; paint()
    // uses it only while a file is held over the panel.
    dropGradient =
        juce::ColourGradient (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x1a)), (float) a,
                              (float) h / 2.0f, juce::Colours::white.withAlpha (0.0f), (float) a, 0.0f, true);

    const std::array<std::pair<juce::Component*, juce::Component*>, 3> rows {
        { { &rootNoteHeading, &rootNote }, { &rootFrequencyHeading, &rootFrequency }, { &scalaHeading, &loadButton } }
    };
    juce::Path lines;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& [heading, control] = rows[i];
        // Rows are 30 apart from 24 down, so the third heading covers 84 to 104 and its line runs
        // at 94.5, on a pixel centre. With a as the middle, each line goes from a - 14.5 to a +
        // 14.5.
        heading->setBounds (0, 24 + 30 * (int) i, a - 25, 20);
        control->setBounds (a + 25, heading->getBounds().getCentreY() - 10, 90, 20);
        const auto y = static_cast<float> (heading->getBounds().getCentreY()) + 0.5f;
        lines.startNewSubPath (static_cast<float> (heading->getRight()) + 10.5f, y);
        lines.lineTo (static_cast<float> (control->getX()) - 10.5f, y);
    }
    connectorPath.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (connectorPath, lines);

    hint.setBounds (0, 114, w, 20);
    currentScale.setBounds (0, 144, w, 20);
    description.setBounds (0, 174, w, 20);
    description.setFontHeight (10.0f);
    updateScaleTexts();
    hint.setText ("Drag and Drop a .scl here");
}

void MicrotuningUi::paint (juce::Graphics& g)
{
    if (fileDragOver)
    {
        g.setGradientFill (dropGradient);
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
    }
    g.setColour (colourSlots[55].withAlpha (static_cast<juce::uint8> (0x4c)));
    g.fillPath (connectorPath);
}

void MicrotuningUi::updateScaleTexts()
{
    currentScale.setText ("Current scale loaded: " + tuning.getName());
    description.setText (tuning.getDescription());
}

void MicrotuningUi::refresh()
{
    // Clamped to the sliders' ranges, as the model's values may lie outside them.
    rootNote.setValue (static_cast<float> (std::clamp (tuning.getRootNote(), 0, 127)), false);
    rootFrequency.setValue (static_cast<float> (std::clamp (tuning.getRootFrequency(), 10.0, 10000.0)), false);
    updateScaleTexts();
    loadButton.setButtonText (tuning.getName() != "Chromatic" ? "Reset" : "Browse");
    repaint();
}

int MicrotuningUi::rootNoteToLoad() const
{
    return nearestNote (rootNote.getValue());
}

void MicrotuningUi::valueChanged (NonParamTextSlider*)
{
    // Both values are written whichever slider moved.
    tuning.setRootNote (rootNoteToLoad());
    tuning.setRootFrequency (static_cast<double> (rootFrequency.getValue()));
}

void MicrotuningUi::loadOrResetClicked()
{
    if (tuning.getName() != "Chromatic")
    {
        tuning.resetAndRetune();
        refresh();
        return;
    }
    // Kept in a member because the chooser must live until its asynchronous callback has run.
    scaleChooser = std::make_unique<juce::FileChooser> ("Please select a .scl file", juce::File(), "*.scl");
    const auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                       | juce::FileBrowserComponent::warnAboutOverwriting;
    scaleChooser->launchAsync (
        flags,
        [safeThis = juce::Component::SafePointer<MicrotuningUi> (this)] (const juce::FileChooser& chooser)
        {
            // A cancelled dialog gives no results, and the panel may be gone by the time the
            // callback runs.
            if (safeThis == nullptr || chooser.getResults().isEmpty())
                return;
            safeThis->tuning.loadScale (chooser.getResult(), safeThis->rootNoteToLoad());
        });
}

bool MicrotuningUi::isInterestedInFileDrag (const juce::StringArray& files)
{
    if (files.isEmpty())
        return false;
    const juce::File file (files[0]);
    if (! file.existsAsFile())
        return false;
    // Only the first file counts. Without a backslash lastIndexOfChar() gives -1 and the whole
    // path is kept. The comparison is case-sensitive, so "just.scl" is accepted and "just.SCL"
    // refused.
    const auto& path = files[0];
    const auto afterBackslash = path.substring (path.lastIndexOfChar ('\\') + 1);
    const auto dot = afterBackslash.lastIndexOfChar ('.');
    return dot >= 0 && afterBackslash.substring (dot) == ".scl";
}

void MicrotuningUi::fileDragEnter (const juce::StringArray&, int, int)
{
    fileDragOver = true;
    repaint();
}

void MicrotuningUi::fileDragExit (const juce::StringArray&)
{
    fileDragOver = false;
    repaint();
}

void MicrotuningUi::filesDropped (const juce::StringArray& files, int, int)
{
    // A drop ends the drag too, so the highlight is cleared here as well as in fileDragExit().
    fileDragOver = false;
    repaint();
    if (! files.isEmpty())
        tuning.loadScale (juce::File (files[0]), rootNoteToLoad());
}
