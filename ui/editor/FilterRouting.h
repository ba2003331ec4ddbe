#pragma once

#include "ui/editor/popup/PopupDisplay.h"
#include "ui/kit/ParamComponent.h"

#include <array>
#include <memory>
#include <vector>

/** The five routing diagrams, in their own units, with the digits of an order set into their circles. */
class RoutingDiagrams
{
public:
    static constexpr int numModes = 5;

    RoutingDiagrams();

    /** A mode 0 to 4 with the slot numbers of an order 0 to 5. */
    juce::Path pathFor (int mode, int order) const;

    const std::array<juce::Rectangle<float>, 3>& circlesOf (int mode) const { return circles[(size_t) mode]; }

private:
    void build();

    std::array<juce::Path, numModes> connectors;
    std::array<std::array<juce::Rectangle<float>, 3>, numModes> circles;
};

/** The routing diagram at the top right of the tabs: the chevrons step the routing, the diagram opens the
    menu of all five. */
class FilterRoutingButton : public ParamComponent
{
public:
    FilterRoutingButton (KorParam* routing, KorParam* filterOrder, PopupDisplay* popupDisplay);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    int getHoverZone() const noexcept { return hoverZone; }
    const juce::Rectangle<float>& getDiagramArea() const noexcept { return diagramArea; }

private:
    void rebuildDiagram();

    KorParam* routing;
    KorParam* filterOrder;
    PopupDisplay* popupDisplay;
    int lastRouting = 0, lastOrder = 0;
    int hoverZone = -1; ///< -1 away, 0 the diagram, 1 left of it, 2 right of it
    bool menuShown = false;
    juce::Image hoverImage;
    juce::Path diagramPath, leftChevron, rightChevron;
    juce::Rectangle<float> diagramArea;
    RoutingDiagrams diagrams;
    juce::Colour chevronColour, activeColour, diagramColour, diagramHoverColour;
};

/** One mode of the routing menu; a press chooses it. */
class FilterRoutingOption : public BaseColoredComponent
{
public:
    FilterRoutingOption (KorParam* routing, int optionValue, juce::Path diagram);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    const int optionValue;
    bool selected = false;
    bool hovered = false;

private:
    KorParam* routing;
    juce::Path diagramPath, backgroundPath, outlinePath;
    juce::Colour dimmedColour;
};

/** The popup of all five routing modes with the order current when it opened; the current mode is marked. */
class FilterRoutingMenu : public ParamComponent
{
public:
    FilterRoutingMenu (KorParam* routing, int order);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    FilterRoutingOption& getOption (int index) { return *options[(size_t) index]; }

private:
    KorParam* routing;
    int order;
    int lastRouting = 0;
    std::vector<std::unique_ptr<FilterRoutingOption>> options;
    RoutingDiagrams diagrams;
    juce::Path outerPath, innerPath;
    juce::Rectangle<float> innerArea;
};
