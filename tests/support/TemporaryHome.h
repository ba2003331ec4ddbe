#pragma once

#include <juce_core/juce_core.h>

/** While it lives, the user's home and application-data folders lie in a new, empty folder. */
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
