/*
 * Watches the selected filter type and swaps in a matching picture with a painter of its own. The
 * poll in update() rounds the parameter through typeOf() and calls rebuildVisual() on a change,
 * which builds the visual with createFilterVisual(). Colours and size arrive separately through
 * resized(), and the painters work from the params member held here.
 */
#include "ui/visuals/SondrelVisuals.h"

#include "ui/visuals/ClassicVisuals.h"
#include "ui/visuals/CombVisuals.h"
#include "ui/visuals/DecimateVisuals.h"
#include "ui/visuals/DelayVisuals.h"
#include "ui/visuals/PictureVisuals.h"

#include <cmath>

// Numbers without a case, such as 5 or the -1 from typeOf(), get the empty picture, so the result
// is never null.
std::unique_ptr<FilterVisualBase> createFilterVisual (int type)
{
    switch (type)
    {
        case 0: return std::make_unique<SVFVisualizer>();
        case 1: return std::make_unique<LadderVisualizer>();
        case 2: return std::make_unique<EvilVisualizer>();
        case 3: return std::make_unique<ButterVisualizer>();
        case 4: return std::make_unique<BrickwallVisualizer>();
        case 6: return std::make_unique<SimpleEqVisualizer>();
        case 7: return std::make_unique<ClearGlassVisualizer>();
        case 8: return std::make_unique<RipplesVisualizer>();
        case 9: return std::make_unique<DoubleSlitVisualizer>();
        case 10: return std::make_unique<ContraryBandsVisualizer>();
        case 12: return std::make_unique<VowelVisual>();
        case 16: return std::make_unique<PhaserVisualizer>();
        case 19: return std::make_unique<DodorozodVisual>();
        case 24: return std::make_unique<CombVisual>();
        case 25: return std::make_unique<HiCombVisual>();
        case 26: return std::make_unique<RobocombVisual>();
        case 27: return std::make_unique<StringsVisual>();
        case 32: return std::make_unique<DecimateVisual>();
        case 33: return std::make_unique<BarberPoleVisual>(); // reachable by the type parameter, though no filter
        case 34: return std::make_unique<CoilsVisual>();
        case 35: return std::make_unique<SpaceVisualizer>();
        case 36: return std::make_unique<VozivevorVisual>();
        case 41: return std::make_unique<GranularTempoDelayVisual>();
        case 42: return std::make_unique<PingPongVisual>();
        case 45: return std::make_unique<PitchDelayVisual>();
        case 46: return std::make_unique<ReverseDelayVisual>();
        default: return std::make_unique<EmptyVisualizer>();
    }
}

SondrelVisuals::SondrelVisuals (KorParam* selectedFilterToUse, const FilterVisualParams& paramsToUse)
    : selectedFilter (selectedFilterToUse), params (paramsToUse)
{
    setInterceptsMouseClicks (false, false);
    // Forced, because type starts at 0 and a selected type 0 would otherwise look unchanged and
    // leave no painter.
    update (true);
}

SondrelVisuals::~SondrelVisuals()
{
    // The timer stops first, so no poll can build a new painter during teardown.
    stopTimer();
    visualPainter.reset();
}

int SondrelVisuals::typeOf (double plainValue) noexcept
{
    // 11.5 becomes 12 and 12.4 stays 12. Negative results, values from 1000 up and NaN fail the
    // test and give -1, so the cast only sees numbers that fit an int.
    const auto t = std::floor (plainValue + 0.5);
    return t >= 0.0 && t < 1000.0 ? (int) t : -1;
}

bool SondrelVisuals::update (bool force)
{
    // Without a parameter the type is 0.
    const auto t = typeOf (selectedFilter != nullptr ? selectedFilter->plain() : 0.0);

    if (force || t != type)
    {
        type = t;
        rebuildVisual (t);
    }

    return false;
}

void SondrelVisuals::rebuildVisual (int newType)
{
    auto next = std::make_unique<FilterVisualPainter> (createFilterVisual (newType), params);
    // Detaches the old painter before the assignment below destroys it.
    removeAllChildren();
    visualPainter = std::move (next);
    visualPainter->setVisible (true);
    addAndMakeVisible (*visualPainter);
    // A type change leaves this component's size alone, so resized() would not run to size the new
    // painter.
    visualPainter->setBounds (getLocalBounds());
}

void SondrelVisuals::resized()
{
    // Slots are refreshed before they are read, and the colours stored before the painter is
    // sized, since resizing it requests a frame.
    colourSlots.refreshAll();
    params.colour1 = colourSlots[glowSlot].getARGB();
    params.colour2 = colourSlots[selfOscillationSlot].getARGB();

    if (visualPainter != nullptr)
        visualPainter->setBounds (getLocalBounds());
}
