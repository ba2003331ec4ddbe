#pragma once

#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/KorSkinElement.h"

/** A chip of a flow of tags: it says how wide it wants to be at the chip height of 20. */
class TagComponent : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    TagComponent() : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)) {}

    virtual int getIdealWidth() = 0;

    static constexpr int chipHeight = 20;
};

/** The "+" chip: a click opens a field for a new tag, Return or a click on its round end enters it. */
class AddTagEditor : public TagComponent, private juce::TextEditor::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void tagEntered (const std::string& tag) = 0;
        virtual void tagEditorSizeChanged() = 0;
    };

    AddTagEditor (juce::TextEditor::LengthAndCharacterRestriction& restriction, Listener& listener);

    int getIdealWidth() override;
    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;

    void setEditing (bool shouldEdit);
    void submitTag (const juce::String& text);
    bool isEditing() const noexcept { return editing; }

    KorTextEditor field;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    juce::Path plusSmall, plusRound, pill, roundEnd;
    bool editing = false;
    Listener& listener;
};

/** Width of a text in a plain font of this height, rounded up. */
int textWidth (const juce::String& text, float fontHeight);
