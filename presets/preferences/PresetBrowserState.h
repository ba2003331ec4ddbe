#pragma once

#include "core/util/TypedBroadcaster.h"
#include "presets/manager/PresetListFilter.h"
#include "presets/preferences/PluginPreferences.h"

#include <string>

/** The preset browser's layout, kept while editors come and go and, through the preferences, across restarts:
    the panel's top edge, the two drawers, the row size and the sort order (which lives in the filter).
    Whether the browser is open is not stored. Message thread only. */
class PresetBrowserState
{
public:
    PresetBrowserState (PluginPreferences& preferences, PresetListFilter& filter);

    /** Stores the layout and the filter's sort order in the instance preferences. */
    void save();

    /** Takes the stored layout after every announcement of the preferences. */
    void load();

    void setOpen (bool shouldBeOpen);

    static PreferenceSetting<json> makeBrowserSetting() { return { "PresetBrowser", json() }; }

    //==============================================================================
    int browserY = 255;
    int tagsX = 200;
    bool tagsOpen = true;
    int infoX = 800;
    bool infoOpen = true;
    int presetSize = 1;
    bool open = false;

    /** What the stored values may be: the design is 960 by 514, and the bottom bar takes the last 46 pixels. */
    static constexpr int highestBrowserY = 514 - 46, highestX = 960, highestPresetSize = 2;

    const std::string browserYKey = "pBrws-Y";
    const std::string tagsXKey = "pBrwsTags-X";
    const std::string tagsOpenKey = "pBrwsTags-Open";
    const std::string infoXKey = "pBrwsInfo-X";
    const std::string infoOpenKey = "pBrwsInfo-Open";
    const std::string presetSizeKey = "pBrws-PresetSize";
    const std::string sortByKey = "pBrws-SortBy";
    const std::string sortAscendingKey = "pBrws-SortAsc";

    const PreferenceSetting<json> browserSetting = makeBrowserSetting();

    PluginPreferences& preferences;
    PresetListFilter& presetFilter;

    TypedBroadcaster<void> changed;
    TypedBroadcaster<bool> openChanged;

private:
    TypedListener<void> preferencesListener;

    JUCE_DECLARE_NON_COPYABLE (PresetBrowserState)
};
