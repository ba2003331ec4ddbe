#pragma once

#include "presets/manager/KorPresetManager.h"
#include "presets/preferences/PresetBrowserState.h"
#include "ui/browser/DrawerHandle.h"
#include "ui/browser/PresetBrowserInfo.h"
#include "ui/browser/PresetBrowserLoading.h"
#include "ui/browser/PresetBrowserPresetList.h"
#include "ui/browser/PresetBrowserSkin.h"
#include "ui/browser/PresetBrowserTagsList.h"
#include "ui/browser/PresetBrowserToolBar.h"
#include "ui/browser/PresetBrowserViewport.h"

/** The panel over the lower part of the editor that finds, tags, favours, assigns and manages presets: toolbar
    on top, tags on the left, the current preset's info on the right, the preset list between them, three drawer
    handles, and a loading cover until the shared list has been read. Its geometry lives in the browser state,
    and so in the preferences. Message thread only. */
class PresetBrowser : public juce::Component,
                      public KorSkinElement<PresetBrowserSkin>,
                      public juce::FileDragAndDropTarget
{
public:
    PresetBrowser (KorPresetManager& manager, PresetBrowserState& state, MyPresetBrowserSkin* skin);
    ~PresetBrowser() override;

    void resized() override;
    void paintOverChildren (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void fileDragEnter (const juce::StringArray& paths, int x, int y) override;
    void fileDragExit (const juce::StringArray& paths) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

    /** The handles take the stored geometry, clamped to what this browser can show, then the browser lays out. */
    void applyBrowserState();
    /** Refilters and redraws every row, only while the browser is open. */
    void refreshPresetList (bool browserOpen);
    /** Stores the handles' geometry when it changed, and the browser handle's open flag. */
    void saveBrowserState();
    /** Takes the loading cover away once the shared list has been read. */
    void onPresetListChanged();

    bool isShowingLoadingCover() const { return loading.getParentComponent() == this; }

    KorPresetManager& manager;
    PresetBrowserState& state;

    PresetBrowserInfo info;
    PresetBrowserViewport infoViewport { &info };
    PresetBrowserTagsList tagsList;
    PresetBrowserViewport tagsViewport { &tagsList };
    PresetBrowserToolBar toolbar;
    PresetBrowserPresetList presetList;
    DrawerHandle tagsHandle { "tags-drawer", tagsViewport, DrawerKind::leftPanel };
    DrawerHandle infoHandle { "info-drawer", infoViewport, DrawerKind::rightPanel };
    DrawerHandle browserHandle { "presetBrowser-drawer", *this, DrawerKind::browserTop };
    PresetBrowserLoading loading;

    static constexpr int toolbarHeight = 36;

protected:
    void skinAvailable() override;

private:
    bool fileDragOver = false;

    TypedListener<void> filterListener;
    TypedListener<void> stateListener;
    TypedListener<bool> openListener;
    TypedListener<void> tagsHandleListener;
    TypedListener<void> infoHandleListener;
    TypedListener<void> browserHandleListener;
};
