#pragma once

#include "core/util/BoundedJson.h"
#include "core/util/TypedBroadcaster.h"
#include "presets/preferences/DefaultPluginPreferences.h"
#include "presets/preferences/PreferenceSetting.h"

#include <juce_core/juce_core.h>

#include <string>

/** One instance's own copy of the preferences. It takes the shared preferences while it has none of its own,
    travels in the saved state under "pluginPrefs", and changes the shared file only through "Save as default".

    Getters and setters run on the message thread; the two saved-state functions may run on any host thread.
    Every write announces on `broadcaster`, asynchronously on the message thread.
*/
class PluginPreferences
{
public:
    PluginPreferences();
    ~PluginPreferences() = default;

    int getInt (const PreferenceSetting<int>& setting) const;
    bool getBool (const PreferenceSetting<bool>& setting) const;
    std::string getString (const PreferenceSetting<std::string>& setting) const;
    json getJson (const PreferenceSetting<json>& setting) const;

    /** getInt, limited to lowest..highest: stored values come from files and states. */
    int getInt (const PreferenceSetting<int>& setting, int lowest, int highest) const;

    /** Each is lost while the instance has no preferences yet. */
    void setInt (const PreferenceSetting<int>& setting, int value);
    void setBool (const PreferenceSetting<bool>& setting, bool value);
    void setString (const PreferenceSetting<std::string>& setting, const std::string& value);
    void setJson (const PreferenceSetting<json>& setting, const json& value);

    /** Takes the shared preferences when this instance has none; announces either way. */
    void refreshFromDefaults();

    /** Whether this instance differs from the shared preferences, ignoring the version that wrote them. */
    bool differsFromDefaults() const;
    void revertToDefaults();
    void saveAsDefaults();

    /** Copies one member (the browser layout) into the shared preferences and merges it into the file. */
    void saveBrowserStateAsDefault (const PreferenceSetting<json>& setting);

    //==============================================================================
    /** A copy of the instance preferences for a saved state; null while there are none. Any thread. */
    json getStateCopy() const;

    /** Takes a saved state's "pluginPrefs" member when it is a non-empty object, and announces. Any thread. */
    void restoreFromState (const json& pluginPrefs);

    static constexpr const char* stateKey = "pluginPrefs";

    /** Two JSON values with the same members and equal values, whatever the order of their members. */
    static bool equalIgnoringOrder (const json& a, const json& b);
    static bool isEmpty (const json& value);

    juce::SharedResourcePointer<DefaultPluginPreferences> defaults;
    TypedBroadcaster<void> broadcaster;

private:
    template <typename Value>
    void setMember (const std::string& key, Value&& value);

    mutable juce::CriticalSection lock; // the saved state reaches the instance JSON from host threads
    json instance;
    TypedListener<void> defaultsListener;

    JUCE_DECLARE_NON_COPYABLE (PluginPreferences)
};
