/*
 * Moves the browser layout between its own fields, the sort order held by the filter and one JSON
 * object in the instance preferences. Every preference write is announced, so a save comes back
 * here as a load on the message thread, as does a restored state. Loading limits what it reads and
 * then announces `changed`. Whether the browser is open stays out of that loop and has its own
 * broadcaster.
 */
#include "presets/preferences/PresetBrowserState.h"

PresetBrowserState::PresetBrowserState (PluginPreferences& preferencesToUse, PresetListFilter& filter)
    : preferences (preferencesToUse),
      presetFilter (filter),
      preferencesListener (preferences.broadcaster, [this] { load(); })
{
}

void PresetBrowserState::save()
{
    json value = json::object();
    value[browserYKey] = browserY;
    value[tagsXKey] = tagsX;
    value[tagsOpenKey] = tagsOpen;
    value[infoXKey] = infoX;
    value[infoOpenKey] = infoOpen;
    value[presetSizeKey] = presetSize;
    value[sortByKey] = presetFilter.sortBy;
    value[sortAscendingKey] = presetFilter.sortAscending;
    preferences.setJson (browserSetting, value);
}

void PresetBrowserState::load()
{
    const auto value = preferences.getJson (browserSetting);

    // With no stored layout the setting's null default arrives here: the current fields stay and
    // nothing is announced.
    if (! value.is_object() || value.empty())
        return;

    // Stored values come from files and saved states: each is limited to what the browser can show.
    const auto readInt = [&value] (const std::string& key, int current, int highest)
    { return std::clamp (readJsonInteger (value, key).value_or (current), 0, highest); };

    // A stored 9000 becomes 468 and a stored -5 becomes 0; a member that cannot be read keeps the
    // current value.
    browserY = readInt (browserYKey, browserY, highestBrowserY);
    tagsX = readInt (tagsXKey, tagsX, highestX);
    tagsOpen = readJsonBool (value, tagsOpenKey).value_or (tagsOpen);
    infoX = readInt (infoXKey, infoX, highestX);
    infoOpen = readJsonBool (value, infoOpenKey).value_or (infoOpen);
    presetSize = readInt (presetSizeKey, presetSize, highestPresetSize);

    // Any number, cut toward zero (a boolean is not a sort key); the filter sorts any other key by name.
    const auto storedSortBy = readJsonNumber (value, sortByKey, -1.0e6, 1.0e6);
    const auto sortBy = storedSortBy.has_value() ? static_cast<int> (*storedSortBy) : presetFilter.sortBy;
    const auto sortAscending = readJsonBool (value, sortAscendingKey).value_or (presetFilter.sortAscending);

    // The load that follows a save usually finds the filter's own order, so it costs no refilter.
    if (sortBy != presetFilter.sortBy || sortAscending != presetFilter.sortAscending)
    {
        presetFilter.sortBy = sortBy;
        presetFilter.sortAscending = sortAscending;
        presetFilter.refilter();
    }

    changed.triggerAsyncUpdate();
}

void PresetBrowserState::setOpen (bool shouldBeOpen)
{
    if (shouldBeOpen == open)
        return;

    open = shouldBeOpen;
    openChanged.sendUpdateAsync (open);
    changed.triggerAsyncUpdate();
}
