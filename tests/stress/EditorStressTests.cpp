// The editor under a host's and a user's hands: opened, closed and rescaled while audio, MIDI and automation
// run; random clicks, drags, wheels and keys in every view; many instances made and destroyed; an instance
// closed while its preset, preference and filter work is still pending.

#include "presets/list/KorPresetList.h"
#include "tests/core/processor/ProcessorFixture.h"
#include "tests/presets/PresetTestSupport.h"
#include "tests/stress/StressSupport.h"
#include "ui/editor/SondrelAudioProcessorEditor.h"

#include <thread>

namespace
{
using namespace std::chrono_literals;

/** A processor with the real editor, prepared for 48 kHz and blocks of up to 512 samples. */
struct EditorInstance
{
    EditorInstance()
    {
        processor.setPlayConfigDetails (4, 2, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
    }

    SondrelAudioProcessor processor { createSondrelEditor };
};

/** What a host does meanwhile: audio blocks with notes and controllers on one thread, automation on another.

    They stop by themselves at `until`, the end of the test's time. What they set going (live values, frames
    painted, parameter notices) keeps the message queue filled, and a sanitizer's build may fall so far behind
    that the framework's dispatch never empties it and never returns to the test, which could then not see its
    time run out.
*/
class HostThreads
{
public:
    HostThreads (juce::AudioProcessor& processor, std::chrono::steady_clock::time_point untilTime)
        : until (untilTime),
          audio ([this, &processor] { playUntilStopped (processor); }),
          automation ([this, &processor] { automateUntilStopped (processor); })
    {
    }

    ~HostThreads()
    {
        stop = true;
        audio.join();
        automation.join();
    }

    std::atomic<bool> finiteThroughout { true };

private:
    void playUntilStopped (juce::AudioProcessor& processor)
    {
        juce::Random random (21);
        juce::AudioBuffer<float> buffer (4, 512);
        while (running())
        {
            const auto samples = 16 + random.nextInt (497);
            buffer.setSize (4, samples, false, false, true);
            fillWithSine (buffer, 4);
            juce::MidiBuffer midi;
            midi.addEvent (juce::MidiMessage::noteOn (1, 36 + random.nextInt (48), 0.7f), random.nextInt (samples));
            midi.addEvent (juce::MidiMessage::controllerEvent (1, random.nextInt (120), random.nextInt (128)), 0);
            midi.addEvent (juce::MidiMessage::pitchWheel (1, random.nextInt (16384)), samples - 1);
            if (random.nextInt (8) == 0)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), samples / 2);
            processor.processBlock (buffer, midi);
            if (! allFinite (buffer, 2))
                finiteThroughout = false;
            std::this_thread::yield();
        }
    }

    void automateUntilStopped (juce::AudioProcessor& processor)
    {
        juce::Random random (22);
        auto& parameters = processor.getParameters();
        while (running())
        {
            for (int i = 0; i < 20; ++i)
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
            std::this_thread::sleep_for (4ms);
        }
    }

    bool running() const { return ! stop.load() && std::chrono::steady_clock::now() < until; }

    const std::chrono::steady_clock::time_point until;
    std::atomic<bool> stop { false };
    std::thread audio, automation;
};

/** The editor in a window of its own, as a host shows it, so that events travel the whole way. */
struct ShownEditor
{
    explicit ShownEditor (juce::AudioProcessor& processor) : editor (processor.createEditorIfNeeded())
    {
        editor->setVisible (true);
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    }

    ~ShownEditor() { dismissEverythingOpen(); }

    static void dismissEverythingOpen()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        deliverPendingMessages();
    }

    /** Presses, drags and lets go, turns the wheel or types somewhere at random. */
    void randomGesture (juce::Random& random)
    {
        auto* peer = editor->getPeer();
        ASSERT_NE (peer, nullptr);
        const auto bounds = editor->getLocalBounds().toFloat();
        const auto at = [&] {
            return juce::Point<float> (random.nextFloat() * bounds.getWidth(), random.nextFloat() * bounds.getHeight());
        };
        const auto time = [] { return juce::Time::currentTimeMillis(); };
        const auto source = juce::MouseInputSource::InputSourceType::mouse;
        const auto pressure = juce::MouseInputSource::defaultPressure;
        const auto orientation = juce::MouseInputSource::defaultOrientation;
        const juce::ModifierKeys keys[] {
            {}, juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier
        };
        const auto held = keys[random.nextInt (4)];

        switch (random.nextInt (5))
        {
            case 0: // a click, left or right, now and then a double click
            case 1:
            {
                const auto button = random.nextInt (4) == 0 ? juce::ModifierKeys::rightButtonModifier
                                                            : juce::ModifierKeys::leftButtonModifier;
                const auto point = at();
                for (int click = 0; click < (random.nextInt (5) == 0 ? 2 : 1); ++click)
                {
                    peer->handleMouseEvent (source, point, held.withFlags (button), pressure, orientation, time());
                    peer->handleMouseEvent (source, point, held, pressure, orientation, time());
                }
                break;
            }
            case 2: // a drag
            {
                auto point = at();
                const auto down = held.withFlags (juce::ModifierKeys::leftButtonModifier);
                peer->handleMouseEvent (source, point, down, pressure, orientation, time());
                for (int step = 0; step < 8; ++step)
                {
                    point += { random.nextFloat() * 60.0f - 30.0f, random.nextFloat() * 60.0f - 30.0f };
                    peer->handleMouseEvent (source, point, down, pressure, orientation, time());
                }
                peer->handleMouseEvent (source, point, held, pressure, orientation, time());
                break;
            }
            case 3: // the wheel
            {
                juce::MouseWheelDetails wheel { 0.0f, random.nextFloat() - 0.5f, false, false, false };
                peer->handleMouseWheel (source, at(), time(), wheel);
                break;
            }
            default: // a key to whatever has the focus
            {
                const int codes[] { 'a',
                                    'z',
                                    '0',
                                    '7',
                                    '.',
                                    '-',
                                    juce::KeyPress::returnKey,
                                    juce::KeyPress::escapeKey,
                                    juce::KeyPress::deleteKey,
                                    juce::KeyPress::backspaceKey,
                                    juce::KeyPress::tabKey,
                                    juce::KeyPress::spaceKey,
                                    juce::KeyPress::upKey,
                                    juce::KeyPress::downKey,
                                    juce::KeyPress::leftKey,
                                    juce::KeyPress::rightKey,
                                    juce::KeyPress::homeKey };
                const auto code = codes[random.nextInt ((int) std::size (codes))];
                peer->handleKeyPress (juce::KeyPress (code, held, code < 128 ? (juce::juce_wchar) code : 0));
                break;
            }
        }
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

bool playsFinite (juce::AudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (4, 512);
    fillWithSine (buffer, 4);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return allFinite (buffer, 2);
}

SondrelAudioProcessorEditor& sondrelEditor (ShownEditor& shown)
{
    return dynamic_cast<SondrelAudioProcessorEditor&> (*shown.editor);
}
} // namespace

TEST (EditorUnderStress, OpenedClosedAndRescaledWhileAudioMidiAndAutomationRun)
{
    EditorInstance instance;
    juce::Random random (31);
    {
        RoundBudget budget (16, 30s);
        HostThreads host (instance.processor, budget.deadline());

        while (budget.next())
        {
            ShownEditor shown (instance.processor);
            for (const auto scale : { 75, 150, 100, 200 })
            {
                if (random.nextBool())
                    continue;
                instance.processor.getPreferences().setInt ({ "scale", 100 }, scale);
                deliverPendingMessages();
                ASSERT_GT (shown.editor->getWidth(), 0);
            }
            for (int i = 0; i < 10; ++i)
                shown.randomGesture (random);
            deliverPendingMessages();
        }

        EXPECT_TRUE (host.finiteThroughout.load());
    }
    EXPECT_EQ (instance.processor.getActiveEditor(), nullptr);
}

TEST (EditorUnderStress, RandomClicksDragsWheelsAndKeysInEveryView)
{
    EditorInstance instance;
    juce::Random random (32);
    ShownEditor shown (instance.processor);
    auto& window = sondrelEditor (shown).getMainWindow();

    const std::pair<const char*, std::function<void()>> views[] {
        { "the main view",
          [&]
          {
              window.closeSettings();
              instance.processor.getBrowserState().setOpen (false);
          } },
        { "the settings", [&] { window.openSettings(); } },
        { "the preset browser", [&] { instance.processor.getBrowserState().setOpen (true); } },
    };

    for (const auto& [name, open] : views)
    {
        RoundBudget budget (400, 25s);
        HostThreads host (instance.processor, budget.deadline());
        while (budget.next())
        {
            // Back to the view from time to time: a gesture may well have left it.
            if (budget.roundsDone() % 40 == 1)
            {
                ShownEditor::dismissEverythingOpen();
                open();
                deliverPendingMessages();
            }
            shown.randomGesture (random);
            if (budget.roundsDone() % 10 == 0)
                deliverPendingMessages();
        }
        ShownEditor::dismissEverythingOpen();

        // Still whole: it paints, and the sound stayed finite.
        EXPECT_FALSE (shown.editor->createComponentSnapshot (shown.editor->getLocalBounds()).isNull()) << name;
        EXPECT_TRUE (host.finiteThroughout.load()) << name;
    }
}

TEST (EditorUnderStress, ManyInstancesMadeAndDestroyedInAnyOrderAndOnHostThreads)
{
    juce::Random random (33);
    std::vector<std::unique_ptr<EditorInstance>> instances;
    std::vector<std::unique_ptr<ShownEditor>> editors;
    RoundBudget budget (40, 40s);

    while (budget.next())
    {
        if (instances.size() < 8 && (instances.empty() || random.nextInt (3) != 0))
        {
            // A host may build an instance on a thread of its own; the editor comes on the message thread.
            std::unique_ptr<EditorInstance> made;
            if (random.nextBool())
                std::thread ([&] { made = std::make_unique<EditorInstance>(); }).join();
            else
                made = std::make_unique<EditorInstance>();
            editors.push_back (random.nextBool() ? std::make_unique<ShownEditor> (made->processor) : nullptr);
            instances.push_back (std::move (made));
        }
        else
        {
            const auto index = (size_t) random.nextInt ((int) instances.size());
            editors.erase (editors.begin() + (std::ptrdiff_t) index);
            instances.erase (instances.begin() + (std::ptrdiff_t) index);
        }

        for (auto& instance : instances)
            ASSERT_TRUE (playsFinite (instance->processor));
        deliverPendingMessages();
    }

    editors.clear();
    instances.clear();
    deliverPendingMessages();
}

TEST (EditorUnderStress, AnInstanceClosedWithWorkPendingLeavesItsSavesWholeOnDisk)
{
    const juce::StringArray names { "Pending One", "Pending Two", "Pending Three" };
    {
        juce::Random random (34);
        EditorInstance instance;
        auto shown = std::make_unique<ShownEditor> (instance.processor);
        juce::SharedResourcePointer<KorPresetList> list;
        ASSERT_TRUE (waitUntil ([&] { return list->loaded.load(); }));

        // Filters being built, presets being saved and exported, preferences being written, visuals painting:
        // then the editor and the instance go at once.
        for (int slot = 0; slot < 3; ++slot)
            PreparedProcessor::set (
                *instance.processor.getParams().filter[slot].selectedFilter,
                instance.processor.getParams().catalogue().menuEntries[(size_t) random.nextInt (25)].typeId);
        for (const auto& name : names)
            instance.processor.addPreset (name);
        instance.processor.selectAll();
        instance.processor.getPreferences().setInt ({ "scale", 100 }, 150);
        instance.processor.getPreferences().saveAsDefaults();
        for (int i = 0; i < 5; ++i)
            shown->randomGesture (random);
        shown.reset();
    }

    // The last holder of the list has gone; its queued saves still ran before it went.
    for (const auto& name : names)
    {
        const auto file = presetsFolder().getChildFile (name + ".preset");
        ASSERT_TRUE (file.existsAsFile()) << name;
        const auto read = KorPreset::fromFileText (file.loadFileAsString().toStdString());
        EXPECT_FALSE (read->corrupt) << name;
        EXPECT_EQ (read->name, name.toStdString());
    }
    deliverPendingMessages();
}
