#pragma once

#include "core/util/TypedBroadcaster.h"
#include "presets/preferences/PluginPreferences.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

/** Shows the editor's content, which is laid out at one design size, at the scale that the "scale"
    preference gives: the content is transformed and the host's editor window sized to match.
    Ctrl with "=" or "+" and Ctrl with "-" step the scale; Ctrl with the grave accent saves screenshots of
    the content at six sizes into a folder that the user picks. Message thread only.

    The editor keeps the size that it asked for: when it is given another, or its window is left smaller (a host
    that lays out the window by a size it recorded, say), it asks for its own again, so that the window follows. */
class PluginScaler : public juce::KeyListener, public juce::ComponentListener, private juce::Timer
{
public:
    static constexpr int designWidth = 960;
    static constexpr int designHeight = 514;

    /** The scale shown, in percent: a stored scale below the lowest is shown at the lowest (and remembered as
        read); one above the highest is held there, since preferences come from files and states. */
    static constexpr int lowestScale = 50;
    static constexpr int highestScale = 400;

    static constexpr std::array<int, 5> scaleSteps { 50, 75, 100, 150, 200 };

    /** The screenshot sizes, as factors of the design size, and the file that each is written to. */
    struct Screenshot
    {
        float factor;
        const char* fileName;
    };
    static constexpr std::array<Screenshot, 6> screenshots { { { 0.5f, "half_size.png" },
                                                               { 0.75f, "75percent_size.png" },
                                                               { 1.0f, "full_size.png" },
                                                               { 1.5f, "150percent_size.png" },
                                                               { 2.0f, "double_size.png" },
                                                               { 4.0f, "Quad_size.png" } } };

    /** `content` need not be built yet: it is only stored. The scale is first applied when the content
        becomes a child of the editor. */
    PluginScaler (PluginPreferences& preferences, juce::AudioProcessorEditor& editor, juce::Component& content);
    ~PluginScaler() override;

    /** Applies the stored scale when it differs from the one applied last. */
    void applyScale();

    /** Stores a new scale; it takes effect when the preferences announce the change. */
    void setScale (int percent);

    int getAppliedScale() const noexcept { return appliedScale; }

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    void componentChildrenChanged (juce::Component& component) override;
    void componentMovedOrResized (juce::Component& component, bool wasMoved, bool wasResized) override;

    /** Snapshots of the content at each screenshot size, drawn at the design size whatever the scale. */
    std::array<juce::Image, screenshots.size()> renderScreenshots() const;

    /** Writes the snapshots into `folder`, replacing files of the same names; a file that cannot be
        opened is skipped. */
    static void writeScreenshots (const juce::File& folder, const std::array<juce::Image, screenshots.size()>& images);

    /** Takes the snapshots now and asks for the folder to write them to. */
    void captureScreen();

private:
    int currentStep() const noexcept;
    /** For a while after each change of size, checks that the editor and its window have the size asked for. */
    void watchTheSize();
    void timerCallback() override;

    PluginPreferences& preferences;
    const PreferenceSetting<int> scaleSetting { "scale", 100 };
    juce::AudioProcessorEditor& editor;
    juce::Component& content;
    int appliedScale = 0;
    juce::Point<int> askedSize;
    int recentReasks = 0;
    juce::uint32 reasksSince = 0;
    juce::uint32 watchUntil = 0;
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<TypedListener<void>> preferencesListener;

    JUCE_DECLARE_NON_COPYABLE (PluginScaler)
};
