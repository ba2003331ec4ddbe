#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** Holds at most one child, created by `factory` when shown and deleted when hidden, so that the child
    always starts from the current state and costs nothing while hidden. The hider itself takes no
    clicks; its child does. */
template <typename Content>
class ComponentHider : public juce::Component
{
public:
    ComponentHider() { setInterceptsMouseClicks (false, true); }

    void show()
    {
        if (content != nullptr || ! factory)
            return;
        content = factory();
        if (content == nullptr)
            return;
        addAndMakeVisible (*content);
        content->setBounds (getLocalBounds());
    }

    /** Safe from inside the content's own handlers: the content is deleted once they have returned. */
    void hide()
    {
        if (content == nullptr)
            return;
        removeChildComponent (content.get());
        retired = std::move (content);
        juce::MessageManager::callAsync (
            [safeThis = juce::Component::SafePointer<ComponentHider> (this)]
            {
                if (safeThis != nullptr)
                    safeThis->retired.reset();
            });
    }

    bool isShowing() const noexcept { return content != nullptr; }
    Content* getContent() const noexcept { return content.get(); }

    void resized() override
    {
        if (content != nullptr)
            content->setBounds (getLocalBounds());
    }

    std::function<std::unique_ptr<Content>()> factory;

private:
    std::unique_ptr<Content> content;
    std::unique_ptr<Content> retired; ///< hidden, deleted once the call that hid it has returned
};
