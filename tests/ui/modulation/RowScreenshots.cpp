/*
 * Builds a whole modulation row on a dark backdrop and writes PNG pictures of it at one and two
 * times, for each modulator kind and for a name edit and an open popup. It asserts nothing, and
 * skips when no folder is named. The stages share one row and one parameter set, and later
 * pictures rely on what earlier stages left behind, so their order matters. Each stage sets
 * parameters or live values, rebuilds pillars whose kind changed, and calls save(), which first
 * runs refresh() over the component tree because no message loop runs here to fire the timers.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/ParamComponent.h"
#include "ui/modulation/ExpandingModUI.h"
#include "ui/modulation/MetaKnobPanel.h"

namespace
{
// Gives the row a drag container among its parents, as it has inside the editor, and an opaque
// ground for the snapshot.
struct Backdrop : juce::Component, juce::DragAndDropContainer
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }
};

/** What the polling timers would have shown by now. */
void refresh (juce::Component& component)
{
    // A component may be of both types, so both casts are tried. When update() returns true a new
    // layout follows, and that comes before the children are visited, so that they refresh at
    // their final size.
    if (auto* polled = dynamic_cast<ParamComponent*> (&component))
        if (polled->update (true))
            polled->resized();
    if (auto* timed = dynamic_cast<TimerComponent*> (&component))
        timed->timerCallback();
    for (auto* child : component.getChildren())
        refresh (*child);
}

void save (juce::Component& component, float scale, const juce::File& file)
{
    refresh (component);
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, scale);
    // FileOutputStream appends to a file that exists, so an older picture has to go first or the
    // new PNG would end up behind its data.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace

/** Renders the row for looking at, when a folder is named in SONDREL_MODULATION_SHOTS_DIR. */
TEST (RowScreenshots, RowAtOneAndTwoTimes)
{
    // The skip comes before any global state is touched, so a run without the folder leaves the
    // default look and feel alone.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_MODULATION_SHOTS_DIR", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "no folder for screenshots";

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
    juce::SharedResourcePointer<MyModSlotSkin> skin;
    ParameterSet set;
    fillModulationSlotColours (set.params.colours, lookAndFeel.get());
    set.params.colours.zeroLineAlpha = 0.25f;
    set.params.colours.verticalGradients = true;
    // Slots take their own index as kind, except that slot 1 becomes a second meta knob (0), slot
    // 3 takes kind 2 and slot 4 kind 1. This gives the kinds 0, 0, 2, 2, 1, 5, 6, 7, with slot 2
    // switched off. normalise() turns the kind number into the 0 to 1 value that setValue() takes.
    for (int s = 0; s < 8; ++s)
    {
        auto& slot = set.params.modSlot[(size_t) s];
        slot.power->setValue (s == 2 ? 0.0f : 1.0f);
        slot.selectedModulator->setValue (slot.selectedModulator->normalise (s == 1 ? 0 : s == 3 ? 2 : s == 4 ? 1 : s));
    }
    // Meta knobs in both forms, with the live output running ahead of the knob.
    set.params.modSlot[0].metaKnob.knob->setValue (0.6f);
    set.params.modulationLive[0].metaKnobOutput.store (0.8);
    set.params.modSlot[1].metaKnob.polarity->setValue (1.0f);
    set.params.modSlot[1].metaKnob.knob->setValue (0.3f);
    set.params.modulationLive[1].metaKnobOutput.store (-0.1);

    Backdrop backdrop;
    backdrop.setSize (960, 216);
    ModulationHighlighter highlighter;
    // The row is declared after everything it is built with, so it is destroyed first.
    ExpandingModUI row (set.params, highlighter, &skin.get());
    backdrop.addAndMakeVisible (row);
    row.setBounds (1, 1, 958, 214);

    const juce::File dir (folder);
    dir.createDirectory();
    // The scale goes into the name as a percentage, so this writes row-100.png and row-200.png.
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("row-" + juce::String ((int) (scale * 100)) + ".png"));

    // The ADSR in both forms.
    set.params.modSlot[3].power->setValue (1.0f);
    // Slot 3 has held kind 2 since the loop above and shows the compact form; slot 2 was off until
    // now and becomes the expanded one.
    row.setExpandedSlot (2);
    set.params.modSlot[2].power->setValue (1.0f);
    set.params.modSlot[2].selectedModulator->setValue (set.params.modSlot[2].selectedModulator->normalise (2));
    row.getPillar (2).rebuildModulatorUI();
    row.getPillar (2).resized();
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("adsr-" + juce::String ((int) (scale * 100)) + ".png"));
    // The follower in both forms, with its input level moving.
    set.params.modulationLive[4].follower.level.store (0.6f);
    set.params.modulationLive[5].follower.level.store (0.3f);
    set.params.modSlot[5].selectedModulator->setValue (set.params.modSlot[5].selectedModulator->normalise (1));
    row.getPillar (5).rebuildModulatorUI();
    row.setExpandedSlot (4);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("follower-" + juce::String ((int) (scale * 100)) + ".png"));
    // MIDI / CV in both forms.
    set.params.modSlot[6].midi.source->setValue (set.params.modSlot[6].midi.source->normalise (7));
    set.params.modSlot[7].midi.source->setValue (set.params.modSlot[7].midi.source->normalise (3));
    for (const int s : { 6, 7 })
    {
        set.params.modSlot[(size_t) s].selectedModulator->setValue (
            set.params.modSlot[(size_t) s].selectedModulator->normalise (3));
        row.getPillar (s).rebuildModulatorUI();
    }
    row.setExpandedSlot (6);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("midi-" + juce::String ((int) (scale * 100)) + ".png"));
    // The sequencer in both forms, playing.
    for (const int s : { 4, 5 })
    {
        auto& seq = set.params.modSlot[(size_t) s].sequencer;
        for (size_t k = 0; k < 16; ++k)
            seq.steps[k]->setValue (0.5f + 0.45f * std::sin ((float) k * 0.7f + (float) s));
        seq.shape->setValue (s == 4 ? 0.3f : 0.6f);
        set.params.modulationLive[(size_t) s].sequencerPosition.store (-0.2f);
        set.params.modSlot[(size_t) s].selectedModulator->setValue (
            set.params.modSlot[(size_t) s].selectedModulator->normalise (4));
        row.getPillar (s).rebuildModulatorUI();
    }
    row.setExpandedSlot (4);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("sequencer-" + juce::String ((int) (scale * 100)) + ".png"));
    // The random generator in both forms.
    for (const int s : { 2, 3 })
    {
        auto& slot = set.params.modSlot[(size_t) s];
        slot.power->setValue (1.0f);
        slot.random.rate->setValue (s == 2 ? 0.3f : 0.6f);
        slot.random.glide->setValue (0.5f);
        set.params.modulationLive[(size_t) s].randomStepCount.store (4);
        slot.selectedModulator->setValue (slot.selectedModulator->normalise (5));
        row.getPillar (s).rebuildModulatorUI();
    }
    row.setExpandedSlot (2);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("random-" + juce::String ((int) (scale * 100)) + ".png"));
    // The oscillator in both forms: a square and the noise band.
    for (const int s : { 6, 7 })
    {
        auto& slot = set.params.modSlot[(size_t) s];
        slot.oscillator.shape->setValue (s == 6 ? 0.8f : 0.5f);
        slot.oscillator.table->setValue (s == 7 ? 1.0f : 0.0f);
        slot.selectedModulator->setValue (slot.selectedModulator->normalise (6));
        row.getPillar (s).rebuildModulatorUI();
    }
    row.setExpandedSlot (6);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("oscillator-" + juce::String ((int) (scale * 100)) + ".png"));
    row.setExpandedSlot (7);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("oscillator-noise-" + juce::String ((int) (scale * 100)) + ".png"));
    // The pitch detector in both forms, hearing a 440 Hz sine.
    auto& live = set.params.pitchDetectorLive;
    // These live values are not held per slot, so one set feeds both pitch panels. 440 Hz is
    // exactly note 69, hence 0 cents.
    live.detectedFrequency.store (440.0f);
    live.nearestNote.store (69);
    live.nearestNoteCents.store (0);
    live.meter.level.store (0.2f);
    live.gate.store (true);
    for (const int s : { 6, 7 })
    {
        auto& slot = set.params.modSlot[(size_t) s];
        slot.selectedModulator->setValue (slot.selectedModulator->normalise (7));
        row.getPillar (s).rebuildModulatorUI();
    }
    row.setExpandedSlot (7);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("pitch-" + juce::String ((int) (scale * 100)) + ".png"));
    row.setExpandedSlot (0);

    // The meta knob's name being edited: all of it selected.
    if (auto* meta = dynamic_cast<Modulator::MetaKnobUI*> (row.getPillar (0).getContainer().getContent()))
    {
        Mouse mouse (meta->nameLabel);
        mouse.doubleClick ({ 20.0f, 5.0f });
        for (const auto scale : { 1.0f, 2.0f })
            save (backdrop, scale, dir.getChildFile ("meta-name-" + juce::String ((int) (scale * 100)) + ".png"));
        // Escape closes the editor without taking its text, so that it is gone from the popup
        // picture below.
        if (auto* editor = dynamic_cast<juce::TextEditor*> (meta->nameLabel.getChildComponent (0)))
            meta->nameLabel.textEditorEscapeKeyPressed (*editor);
    }

    row.getPillar (0).getMenu().setPopupOpen (true);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("popup-" + juce::String ((int) (scale * 100)) + ".png"));
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
