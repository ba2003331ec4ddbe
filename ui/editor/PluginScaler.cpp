#include "ui/editor/PluginScaler.h"

#include <algorithm>

PluginScaler::PluginScaler (PluginPreferences& preferencesToUse, juce::AudioProcessorEditor& editorToScale,
                            juce::Component& contentToScale)
    : preferences (preferencesToUse), editor (editorToScale), content (contentToScale)
{
    editor.setSize (designWidth, designHeight);
    editor.addKeyListener (this);
    editor.addComponentListener (this);
    preferencesListener = std::make_unique<TypedListener<void>> (preferences.broadcaster, [this] { applyScale(); });
}

PluginScaler::~PluginScaler()
{
    stopTimer();
    preferencesListener.reset();
    editor.removeComponentListener (this);
    editor.removeKeyListener (this);
    chooser.reset();
}

void PluginScaler::componentChildrenChanged (juce::Component& component)
{
    if (&component == &editor && editor.getIndexOfChildComponent (&content) >= 0)
        applyScale();
}

void PluginScaler::applyScale()
{
    // A stored scale below the smallest step is shown at that step but remembered as read, so that the keys
    // step from the middle; only the top is bounded, so that a hand-edited file cannot ask for a giant window.
    const auto percent = std::min (preferences.getInt (scaleSetting), highestScale);
    if (percent == appliedScale)
        return;

    appliedScale = percent;
    const auto factor = static_cast<float> (std::max (percent, lowestScale)) / 100.0f;
    content.setTransform (juce::AffineTransform::scale (factor));
    askedSize = { static_cast<int> (static_cast<float> (designWidth) * factor),
                  static_cast<int> (static_cast<float> (designHeight) * factor) };
    editor.setSize (askedSize.x, askedSize.y);
    content.setSize (designWidth, designHeight);
    watchTheSize();
}

void PluginScaler::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    if (&component == &editor && wasResized)
        watchTheSize();
}

void PluginScaler::watchTheSize()
{
    // Long enough for a host to lay its window out once more, and for the framework to hear of it.
    watchUntil = juce::Time::getMillisecondCounter() + 2000;
    if (! isTimerRunning())
        startTimer (100);
}

void PluginScaler::timerCallback()
{
    if (juce::Time::getMillisecondCounter() > watchUntil || appliedScale == 0)
    {
        stopTimer();
        return;
    }

    // The editor given another size by the host's wrapper, or its window made too small for it by the host, behind
    // the wrapper's back (a window larger than the editor may hold more than the editor: it is left alone).
    auto* peer = editor.getPeer();
    const auto editorHasAnother = editor.getWidth() != askedSize.x || editor.getHeight() != askedSize.y;
    const auto area =
        peer != nullptr ? peer->getComponent().getLocalArea (&editor, editor.getLocalBounds()) : juce::Rectangle<int>();
    const auto windowIsTooSmall =
        peer != nullptr
        && (peer->getBounds().getWidth() < area.getRight() || peer->getBounds().getHeight() < area.getBottom());
    if (! editorHasAnother && ! windowIsTooSmall)
        return;

    // A host that gives another size every time keeps it, rather than making us ask for ever.
    constexpr int mostReasksPerSecond = 4;
    const auto now = juce::Time::getMillisecondCounter();
    if (now - reasksSince > 1000)
    {
        reasksSince = now;
        recentReasks = 0;
    }
    if (++recentReasks > mostReasksPerSecond)
        return;

    if (editorHasAnother)
        editor.setSize (askedSize.x, askedSize.y); // the wrapper passes it on to the host and the window
    else if (peer != nullptr)                      // tells the framework of the size as it gives it to the window
        peer->setBounds (peer->getBounds().withSize (area.getRight(), area.getBottom()), false);
}

void PluginScaler::setScale (int percent)
{
    preferences.setInt (scaleSetting, percent);
}

int PluginScaler::currentStep() const noexcept
{
    const auto found = std::find (scaleSteps.begin(), scaleSteps.end(), appliedScale);
    return found == scaleSteps.end() ? 2 : static_cast<int> (found - scaleSteps.begin());
}

bool PluginScaler::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto modifiers = key.getModifiers();
    if (! modifiers.isCtrlDown() || modifiers.isShiftDown() || modifiers.isAltDown())
        return false;

    const auto code = key.getKeyCode();
    const auto character = key.getTextCharacter();
    const auto is = [code, character] (juce::juce_wchar wanted) { return code == (int) wanted || character == wanted; };
    const auto lastStep = static_cast<int> (scaleSteps.size()) - 1;

    if (is ('=') || is ('+'))
    {
        setScale (scaleSteps[(size_t) std::min (currentStep() + 1, lastStep)]);
        return true;
    }
    if (is ('-'))
    {
        setScale (scaleSteps[(size_t) std::max (currentStep() - 1, 0)]);
        return true;
    }
    if (is ('`'))
    {
        captureScreen();
        return true;
    }
    return false;
}

std::array<juce::Image, PluginScaler::screenshots.size()> PluginScaler::renderScreenshots() const
{
    std::array<juce::Image, screenshots.size()> images;
    const juce::Rectangle<int> area (0, 0, content.getWidth(), content.getHeight());
    for (size_t i = 0; i < screenshots.size(); ++i)
        images[i] = content.createComponentSnapshot (area, true, screenshots[i].factor);
    return images;
}

void PluginScaler::writeScreenshots (const juce::File& folder,
                                     const std::array<juce::Image, screenshots.size()>& images)
{
    for (const auto& shot : screenshots)
    {
        const auto file = folder.getChildFile (shot.fileName);
        if (file.existsAsFile())
            file.deleteFile();
    }

    juce::PNGImageFormat png;
    for (size_t i = 0; i < screenshots.size(); ++i)
    {
        juce::FileOutputStream stream (folder.getChildFile (screenshots[i].fileName), 16384);
        if (! stream.openedOk())
            continue;
        // A file that could not be deleted (open in a viewer, say) is written over, never appended to.
        stream.setPosition (0);
        stream.truncate();
        png.writeImageToStream (images[i], stream);
        stream.flush();
    }
}

void PluginScaler::captureScreen()
{
    auto images = renderScreenshots();
    chooser = std::make_unique<juce::FileChooser> ("Select folder to save screenshots", juce::File(), juce::String());
    const auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories
                       | juce::FileBrowserComponent::warnAboutOverwriting;
    chooser->launchAsync (flags,
                          [images] (const juce::FileChooser& finished)
                          {
                              const auto results = finished.getResults();
                              if (! results.isEmpty())
                                  writeScreenshots (results.getFirst(), images);
                          });
}
