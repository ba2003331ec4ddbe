/*
 * Holds the preferences of one plug-in instance as JSON, separate from the defaults that all
 * instances share. The instance starts empty and is filled from the defaults once they are loaded,
 * or from a restored state. Typed getters fall back to the setting's own default value, and
 * setters change just this instance until its values are explicitly saved as defaults. The lock
 * guards the JSON, and listeners are notified after it is released.
 */
#include "presets/preferences/PluginPreferences.h"

PluginPreferences::PluginPreferences() : defaultsListener (defaults->broadcaster, [this] { refreshFromDefaults(); })
{
    // Picks up defaults that another instance has already loaded; when they arrive later, the
    // listener fills the instance.
    refreshFromDefaults();
}

bool PluginPreferences::isEmpty (const json& value)
{
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}

int PluginPreferences::getInt (const PreferenceSetting<int>& setting) const
{
    const juce::ScopedLock sl (lock);
    // The setting's default serves an empty instance as well as a member that cannot be read as an
    // integer.
    return isEmpty (instance) ? setting.defaultValue
                              : readJsonInteger (instance, setting.key).value_or (setting.defaultValue);
}

int PluginPreferences::getInt (const PreferenceSetting<int>& setting, int lowest, int highest) const
{
    // The fallback value is clamped too. With limits 0 and 127, a stored 500 gives 127; lowest
    // must not exceed highest.
    return std::clamp (getInt (setting), lowest, highest);
}

bool PluginPreferences::getBool (const PreferenceSetting<bool>& setting) const
{
    const juce::ScopedLock sl (lock);
    return isEmpty (instance) ? setting.defaultValue
                              : readJsonBool (instance, setting.key).value_or (setting.defaultValue);
}

std::string PluginPreferences::getString (const PreferenceSetting<std::string>& setting) const
{
    const juce::ScopedLock sl (lock);
    return isEmpty (instance) ? setting.defaultValue
                              : readJsonString (instance, setting.key).value_or (setting.defaultValue);
}

json PluginPreferences::getJson (const PreferenceSetting<json>& setting) const
{
    const juce::ScopedLock sl (lock);

    // The key has to be checked first, because a lookup in a const object cannot add a missing
    // member.
    if (isEmpty (instance) || ! instance.is_object() || ! instance.contains (setting.key))
        return setting.defaultValue;

    return instance[setting.key];
}

template <typename Value>
void PluginPreferences::setMember (const std::string& key, Value&& value)
{
    {
        const juce::ScopedLock sl (lock);

        // A value set before the instance is filled is dropped without notice. Storing it would
        // make the instance non-empty, and refreshFromDefaults would then never bring in the other
        // members.
        if (isEmpty (instance) || ! instance.is_object())
            return;

        instance[key] = std::forward<Value> (value);
    }

    broadcaster.triggerAsyncUpdate();
}

void PluginPreferences::setInt (const PreferenceSetting<int>& setting, int value)
{
    setMember (setting.key, value);
}

void PluginPreferences::setBool (const PreferenceSetting<bool>& setting, bool value)
{
    setMember (setting.key, value);
}

void PluginPreferences::setString (const PreferenceSetting<std::string>& setting, const std::string& value)
{
    setMember (setting.key, value);
}

void PluginPreferences::setJson (const PreferenceSetting<json>& setting, const json& value)
{
    setMember (setting.key, value);
}

void PluginPreferences::refreshFromDefaults()
{
    {
        const juce::ScopedLock sl (lock);

        // Only an empty instance is filled, so later changes to the defaults do not overwrite its
        // values. getShared takes the shared lock inside this one; nesting them the other way
        // round elsewhere could deadlock.
        if (isEmpty (instance))
            instance = defaults->getShared();
    }

    // Fires even when the instance was kept, since the answer of differsFromDefaults may have
    // changed with the defaults.
    broadcaster.triggerAsyncUpdate();
}

bool PluginPreferences::equalIgnoringOrder (const json& a, const json& b)
{
    if (a.is_object() && b.is_object())
    {
        // With equal sizes, finding each key of a in b proves that both have the same keys. So
        // {"x":1,"y":2} equals {"y":2,"x":1}.
        if (a.size() != b.size())
            return false;

        for (const auto& [key, value] : a.items())
            if (! b.contains (key) || ! equalIgnoringOrder (value, b[key]))
                return false;

        return true;
    }

    if (a.is_array() && b.is_array())
    {
        if (a.size() != b.size())
            return false;

        // Only object members may change places; [1,2] and [2,1] differ.
        for (size_t i = 0; i < a.size(); ++i)
            if (! equalIgnoringOrder (a[i], b[i]))
                return false;

        return true;
    }

    return a == b; // numbers compare by value across their kinds; NaN never equals
}

bool PluginPreferences::differsFromDefaults() const
{
    const auto shared = defaults->getShared();
    const juce::ScopedLock sl (lock);

    if (! instance.is_object() || ! shared.is_object())
        return false;

    const auto instanceVersion = readJsonString (instance, "PluginVersion").value_or ("");
    const auto sharedVersion = readJsonString (shared, "PluginVersion").value_or ("");

    // When either version is missing, the objects are compared as they are, version member
    // included.
    if (instanceVersion.empty() || sharedVersion.empty())
        return ! equalIgnoringOrder (instance, shared);

    auto copy = instance;
    // Gives both sides the same version, so an instance saved under "1.0.0" does not differ from
    // "1.0.1" defaults for that reason alone.
    copy["PluginVersion"] = sharedVersion;
    return ! equalIgnoringOrder (copy, shared);
}

void PluginPreferences::revertToDefaults()
{
    const auto shared = defaults->getShared();

    // Defaults that are not loaded yet must not wipe the values the instance has.
    if (isEmpty (shared))
        return;

    {
        const juce::ScopedLock sl (lock);
        instance = shared;
    }

    broadcaster.triggerAsyncUpdate();
}

void PluginPreferences::saveAsDefaults()
{
    // Before this instance has any preferences there is nothing to save, and the file holds the user's.
    auto value = getStateCopy();

    if (! isEmpty (value))
        defaults->setAndSave (std::move (value));
}

void PluginPreferences::saveBrowserStateAsDefault (const PreferenceSetting<json>& setting)
{
    if (isEmpty (defaults->getShared()))
        return;

    // Saves this one member, so other changes made in the instance stay out of the defaults. If
    // the instance lacks the member, the setting's default value is written.
    defaults->setMemberAndSave (setting.key, getJson (setting));
}

json PluginPreferences::getStateCopy() const
{
    const juce::ScopedLock sl (lock);
    return instance;
}

void PluginPreferences::restoreFromState (const json& pluginPrefs)
{
    // An empty state leaves the instance as it is, so it can still be filled from the defaults.
    if (! pluginPrefs.is_object() || pluginPrefs.empty())
        return;

    {
        const juce::ScopedLock sl (lock);
        // Replaces everything instead of merging; members absent from the state read as their
        // settings' default values. Being non-empty now, the instance is no longer filled when the
        // defaults arrive.
        instance = pluginPrefs;
    }

    broadcaster.triggerAsyncUpdate();
}
