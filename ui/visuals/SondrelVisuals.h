#pragma once

#include "core/params/KorParam.h"
#include "ui/kit/ParamComponent.h"
#include "ui/visuals/FilterVisualPainter.h"

/** The picture class of a filter type number; types without one get an empty picture. */
std::unique_ptr<FilterVisualBase> createFilterVisual (int type);

/**
    The picture inside the cutoff knob: follows the slot's "Selected Filter" parameter and gives each
    type its own visual and painter. It lets every mouse gesture through to the knob beneath. The glow
    takes colour slot 0, self-oscillation slot 60.
*/
class SondrelVisuals : public ParamComponent
{
public:
    /** What the product palette gives colour slots 0 and 60: the glow and self-oscillation. */
    static constexpr juce::uint32 defaultColour1 = 0xff6ee4f3, defaultColour2 = 0xffff4c4c;
    static constexpr int glowSlot = 0, selfOscillationSlot = 60;

    SondrelVisuals (KorParam* selectedFilter, const FilterVisualParams& params);
    ~SondrelVisuals() override;

    /** The poll: rebuilds the visual when the rounded type changed, or when forced. Never asks for a
        repaint of its own; the painter repaints itself. */
    bool update (bool force) override;

    /** Takes the colours from the colour slots and sizes the painter. */
    void resized() override;

    int currentType() const noexcept { return type; }
    FilterVisualPainter* painter() const noexcept { return visualPainter.get(); }

    /** floor (plain + 0.5), held so that no value can reach past the type numbers. */
    static int typeOf (double plainValue) noexcept;

private:
    void rebuildVisual (int newType);

    KorParam* selectedFilter = nullptr;
    FilterVisualParams params;
    int type = 0;
    std::unique_ptr<FilterVisualPainter> visualPainter;
};
