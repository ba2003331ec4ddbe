/*
 * Lays out the preset browser as a toolbar above a tags pane, a preset list and an info pane, and
 * keeps the drawer geometry in step with the stored state. Data runs both ways: a change in the
 * state goes to the handles through applyBrowserState, and a handle that reports a move has its
 * values written back by saveBrowserState. The first direction uses setState, which doesn't fire
 * `moved`, so the two don't chase each other. The browser also handles preset keys and dropped
 * files, and covers its panes until the preset list has loaded.
 */
#include "ui/browser/PresetBrowser.h"

PresetBrowser::PresetBrowser (KorPresetManager& managerToUse, PresetBrowserState& stateToUse,
                              MyPresetBrowserSkin* skinToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      manager (managerToUse),
      state (stateToUse),
      info (managerToUse),
      tagsList (managerToUse),
      toolbar (managerToUse, stateToUse),
      presetList (managerToUse, stateToUse),
      filterListener (managerToUse.presetFilter.filterBroadcaster, [this] { onPresetListChanged(); }),
      stateListener (stateToUse.changed, [this] { applyBrowserState(); }),
      openListener (stateToUse.openChanged, [this] (bool open) { refreshPresetList (open); }),
      tagsHandleListener (tagsHandle.moved, [this] { saveBrowserState(); }),
      infoHandleListener (infoHandle.moved, [this] { saveBrowserState(); }),
      browserHandleListener (browserHandle.moved, [this] { saveBrowserState(); })
{
    if (skinToUse != nullptr)
        setSkin (skinToUse);

    addAndMakeVisible (presetList);
    addAndMakeVisible (infoViewport);
    infoViewport.setAlwaysOnTop (true);
    addAndMakeVisible (toolbar);
    addAndMakeVisible (tagsViewport);
    tagsViewport.setAlwaysOnTop (true);
    addAndMakeVisible (tagsHandle);
    addAndMakeVisible (infoHandle);
    addAndMakeVisible (browserHandle);

    // Handles lie over the panes' edges, which stay on top of the list.
    for (auto* handle : { &tagsHandle, &infoHandle, &browserHandle })
        handle->setAlwaysOnTop (true);

    // The cover is added after the handles and is also kept on top, so it hides them and the panes
    // until onPresetListChanged removes it. If the list is already loaded, no cover is shown.
    if (! manager.presetList->loaded.load (std::memory_order_relaxed))
    {
        addAndMakeVisible (loading);
        loading.setAlwaysOnTop (true);
    }

    setWantsKeyboardFocus (true);
    // The browser may have no size yet. In that case the panes are clamped against highestX, and
    // resized() returns early until real bounds arrive.
    applyBrowserState();
    refreshPresetList (state.open);
}

PresetBrowser::~PresetBrowser()
{
    // The browser can be destroyed before the list has loaded, while the cover is still up.
    loading.stopAnimation();
}

void PresetBrowser::skinAvailable()
{
    setColour (juce::CaretComponent::caretColourId, skin->textColour);

    // The handles start with their own default colours and a transparent grip, so the grip lines
    // first show once a skin has been applied here.
    for (auto* handle : { &tagsHandle, &infoHandle, &browserHandle })
        handle->setColours (skin->drawerColour, skin->drawerArrowColour,
                            PresetBrowserSkin::darkened (skin->drawerColour));
}

void PresetBrowser::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (w <= 1)
        return;

    // The two values differ in kind: for the tags it is the pane's width, for the info pane the x
    // of its left edge. At a width of 900, positions of 200 and 700 give two panes 200 wide and a
    // list 500 wide between them.
    const auto tagsPos = tagsHandle.getPosition();
    const auto infoPos = infoHandle.getPosition();

    toolbar.setBounds (0, 0, w, toolbarHeight);
    infoViewport.setBounds (infoPos, toolbarHeight, w - infoPos, h - toolbarHeight);
    tagsViewport.setBounds (0, toolbarHeight, tagsPos, h - toolbarHeight);

    // Subtracting 20, half the handle's height, centres it on the pane. In a very low browser the
    // toolbar's height is the lower limit, so the handles don't ride up over the toolbar.
    const auto c = std::max (toolbarHeight, tagsViewport.getY() + tagsViewport.getHeight() / 2 - 20);
    tagsHandle.setBounds (tagsPos, c, 16, 40);
    infoHandle.setBounds (infoPos - 16, c, 16, 40);

    // The list fills what the side panes leave, so both viewports need their new bounds first.
    presetList.setBounds (tagsViewport.getRight(), toolbarHeight, infoViewport.getX() - tagsViewport.getRight(),
                          h - toolbarHeight);
    browserHandle.setBounds (w / 2 - 20, 1, 40, 16);
    loading.setBounds (0, toolbarHeight, w, h - toolbarHeight);
}

void PresetBrowser::applyBrowserState()
{
    // The stored geometry comes from files: each pane keeps within what its drawer allows, and the list between
    // them keeps some width.
    const auto width = getWidth() > 1 ? getWidth() : PresetBrowserState::highestX;
    // At a width of 1000, a stored tagsX of 450 becomes 300 and a stored infoX of 400 becomes 700.
    // At a width of 500 with the tags at 300, infoX can't go below 300, so the panes don't
    // overlap.
    const auto tagsX = std::clamp (state.tagsX, 0, DrawerHandle::maxOpenSize);
    const auto infoX = std::clamp (state.infoX, std::max (tagsX, width - DrawerHandle::maxOpenSize), width);

    tagsHandle.setState (tagsX, state.tagsOpen);
    infoHandle.setState (infoX, state.infoOpen);
    browserHandle.setState (state.browserY, state.open);
    // setState lays nothing out, so the new positions would not show without this call.
    resized();
}

void PresetBrowser::refreshPresetList (bool browserOpen)
{
    // A closed browser skips the filtering; the call made on opening catches up.
    if (! browserOpen)
        return;

    manager.presetFilter.refilter();
    manager.presetBroadcaster.triggerAsyncUpdate();
    resized();
}

void PresetBrowser::saveBrowserState()
{
    // The open positions are compared, not the current ones, so a closed drawer is stored with the
    // size it will reopen at. A value that was clamped on loading also counts as a difference and
    // is written back at the next handle move.
    if (browserHandle.getOpenPosition() != state.browserY || tagsHandle.getOpenPosition() != state.tagsX
        || infoHandle.getOpenPosition() != state.infoX || tagsHandle.isOpen() != state.tagsOpen
        || infoHandle.isOpen() != state.infoOpen)
    {
        state.browserY = browserHandle.getOpenPosition();
        state.tagsX = tagsHandle.getOpenPosition();
        state.infoX = infoHandle.getOpenPosition();
        state.tagsOpen = tagsHandle.isOpen();
        state.infoOpen = infoHandle.isOpen();
        state.save();
    }

    // The browser's own open flag isn't part of the check above, so it is passed on every time,
    // after the geometry is up to date.
    state.setOpen (browserHandle.isOpen());
}

void PresetBrowser::onPresetListChanged()
{
    // This runs on every filter change, so it does nothing while the list is still loading or once
    // the cover has gone.
    if (isShowingLoadingCover() && manager.presetList->loaded.load (std::memory_order_relaxed))
    {
        loading.stopAnimation();
        removeChildComponent (&loading);
    }
}

//==============================================================================
bool PresetBrowser::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // With a modifier held the arrows aren't handled here, and returning false leaves the key to
    // the parent components.
    const auto plain = ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown();
    const auto code = key.getKeyCode();

    if (plain && (code == juce::KeyPress::rightKey || code == juce::KeyPress::downKey))
    {
        manager.loadNextPreset();
        return true;
    }

    if (plain && (code == juce::KeyPress::leftKey || code == juce::KeyPress::upKey))
    {
        manager.loadPreviousPreset();
        return true;
    }

    const auto onlyCtrl = mods.isCtrlDown() && ! mods.isShiftDown() && ! mods.isAltDown();
    if (onlyCtrl && (code == 'a' || code == 'A'))
    {
        manager.selectAll();
        repaint();
        return true;
    }

    return false;
}

bool PresetBrowser::isInterestedInFileDrag (const juce::StringArray& paths)
{
    for (const auto& path : paths)
    {
        const juce::File file (path);
        // One matching file is enough to accept the whole drag, and filesDropped then passes on
        // every path, including those that don't match.
        if (file.hasFileExtension ("zip") || file.hasFileExtension (KorPresetList::presetExtension))
            return true;
    }

    return false;
}

void PresetBrowser::fileDragEnter (const juce::StringArray&, int, int)
{
    fileDragOver = true;
    repaint();
}

void PresetBrowser::fileDragExit (const juce::StringArray&)
{
    fileDragOver = false;
    repaint();
}

void PresetBrowser::filesDropped (const juce::StringArray& paths, int, int)
{
    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (juce::File (path));

    manager.importPresetFiles (files);
    // A drop ends the drag too, so the overlay is switched off here as well as in fileDragExit.
    fileDragOver = false;
    repaint();
}

void PresetBrowser::paintOverChildren (juce::Graphics& g)
{
    // The overlay is drawn after the children because they would cover it in paint(). The skin may
    // be null, as the constructor accepts none.
    if (fileDragOver && skin != nullptr)
        skin->drawFileDragOverlay (g, getLocalBounds());
}
