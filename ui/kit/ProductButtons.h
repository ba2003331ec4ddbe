#pragma once

#include "ui/kit/Buttons.h"

/** The power button of the whole effect: " Power" at 1 processes, at 0 bypasses. */
class BypassButton : public BasicButton
{
public:
    explicit BypassButton (KorParam& power);

    juce::String getTooltip() override { return "Bypass"; }
    void resized() override;
    void paint (juce::Graphics&) override;

private:
    juce::Path iconPath;
};

/** The undo or redo arrow, enabled while the undo manager has something to undo or redo. The owner
    registers it with the undo manager and turns its clicks into undo or redo. */
class SondrelUndoRedoButton : public juce::Button, public juce::ChangeListener
{
public:
    SondrelUndoRedoButton (const juce::String& name, bool isUndo);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    bool isUndo;
    juce::Path iconPath;
    ColorSlotTable colourSlots { this };
};

/** Marks the title buttons. */
class IconTitleButton
{
public:
    virtual ~IconTitleButton() = default;
};

/** The product title, drawn from the compiled-in wordmark. It has no click action. */
class MulticolorTitleButton : public juce::Button, public IconTitleButton
{
public:
    MulticolorTitleButton();

    /** Reads the wordmark; once, after construction. */
    void loadTitleDrawables();
    /** Places the title; from the owner's layout. */
    void layoutTitle();

    void paintButton (juce::Graphics&, bool, bool) override;

    bool hasTitle() const noexcept { return normalDrawable != nullptr; }

private:
    float titleMargin = 1.0f;
    std::shared_ptr<juce::Drawable> normalDrawable, pressedDrawable;
    ColorSlotTable colourSlots { this };
};

/** A cross that closes panels and popups. */
class CloseButton : public juce::Button
{
public:
    CloseButton();

    juce::String getTooltip() override { return "Close"; }

    /** The cross's distance from the button's edges, in pixels; 3 unless the owner asks for another. */
    void setInset (float newInset)
    {
        inset = newInset;
        resized();
        repaint();
    }

    void resized() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    ColorSlotTable colourSlots { this };
    float inset = 3.0f;
    juce::Path crossPath;
};

/** The small lock beside a control: shows, and toggles, whether presets leave the parameter alone. */
class PresetLockButton : public juce::Component,
                         public juce::TooltipClient,
                         public KorParam::LockListener,
                         public juce::AsyncUpdater
{
public:
    explicit PresetLockButton (KorParam& param);
    ~PresetLockButton() override;

    void mouseDown (const juce::MouseEvent&) override;
    /** From any thread that changes the lock. */
    void lockChanged() override;
    void handleAsyncUpdate() override;
    juce::String getTooltip() override;

    void resized() override;
    void paint (juce::Graphics&) override;

    bool showsLocked() const noexcept { return locked; }

private:
    void buildIcons();

    ColorSlotTable colourSlots { this };
    KorParam& param;
    bool locked = false;
    std::array<juce::Path, 2> icons;   ///< unlocked, locked
    std::array<juce::Colour, 2> tints; ///< unlocked, locked
};
