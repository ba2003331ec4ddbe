/*
 * Builds the row of modulation pillars and keeps one of them wide. The expanded slot is held by a
 * parameter: a watcher turns its changes into setExpandedSlot(), while expandSlot() applies the
 * change at once and then writes the parameter. resized() works out the bounds for each possible
 * choice, so that switching only looks up a row of that table. Copying and swapping slots is
 * passed on to Params.
 */
#include "ui/modulation/ExpandingModUI.h"

#include "ui/modulation/ModulatorKinds.h"

// The member expandedParam has to stay declared before expandedWatcher, whose initialiser
// dereferences it.
ExpandingModUI::ExpandingModUI (Params& p, ModulationHighlighter& highlighter, ModSlotSkin* skin)
    : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)),
      params (&p),
      expandedParam (p.editor.expandedModSlot),
      expandedWatcher (&expandedParam->plainSource(),
                       [this] { setExpandedSlot ((int) std::floor (expandedParam->plain() + 0.5)); })
{
    if (skin != nullptr)
        setSkin (skin);

    // Each pillar receives the power parameters of all eight slots, not just its own.
    std::array<KorParam*, 8> powers {};
    for (size_t s = 0; s < powers.size(); ++s)
        powers[s] = p.modSlot[s].power;

    const auto n = (int) p.modSlot.size();
    for (int s = 0; s < n; ++s)
    {
        auto pillar = std::make_unique<Modulation::ExpandingPillarSlot> (
            s, powers, *p.modSlot[(size_t) s].selectedModulator, p.colours, p.modulationSlotNames, highlighter,
            expandedParam);
        pillar->setCrossModButton (Modulator::SlotData { p, s }.amountButton ("X-Mod", p.modSlot[(size_t) s].crossMod));
        addAndMakeVisible (*pillar);
        // The table grows with the loop and ends as n by n empty rectangles; resized() fills them
        // in.
        layouts.assign ((size_t) (s + 1), std::vector<juce::Rectangle<float>> ((size_t) (s + 1)));
        // The kinds are appended before the first rebuild, so that it runs with the list filled.
        Modulator::appendKinds (pillar->getKinds(), p, s);
        pillar->rebuildModulatorUI();
        pillars.push_back (std::move (pillar));
    }
}

ExpandingModUI::~ExpandingModUI() = default;

void ExpandingModUI::resized()
{
    if (getWidth() <= 0)
        return;

    // Adopts the parameter's value, rounded to the nearest index (2.6 becomes 3), before the table
    // is recalculated.
    setExpandedSlot ((int) std::floor (expandedParam->plain() + 0.5));
    fullBounds = getLocalBounds().toFloat();
    const auto n = (int) pillars.size();
    // What the wide pillar leaves is shared equally: 1000 px and eight pillars give 742 / 7 = 106
    // each. Below 258 px this turns negative, and applyLayout() clamps the widths to zero.
    collapsedWidth = (fullBounds.getWidth() - expandedWidth) / (float) (n - 1);

    // Row e holds the layout with pillar e expanded, and column k the bounds of pillar k in it.
    for (int e = 0; e < n; ++e)
    {
        auto x = 0.0f;
        for (int k = 0; k < n; ++k)
        {
            const auto width = k == e ? expandedWidth : collapsedWidth;
            layouts[(size_t) e][(size_t) k] = { x, fullBounds.getY(), width, fullBounds.getHeight() };
            x += width;
        }
    }
    applyLayout();
}

void ExpandingModUI::applyLayout()
{
    if (expandedIndex < 0 || expandedIndex >= (int) layouts.size())
        return;
    const auto even = [] (float v) { return (int) std::nearbyint (v); };
    for (size_t k = 0; k < pillars.size(); ++k)
    {
        const auto r = layouts[(size_t) expandedIndex][k];
        pillars[k]->setBounds (even (r.getX()), even (r.getY()), std::max (0, even (r.getWidth())),
                               std::max (0, even (r.getHeight())));
    }
}

void ExpandingModUI::setExpandedSlot (int index)
{
    expandedIndex = juce::jlimit (0, (int) pillars.size() - 1, index);
    for (int k = 0; k < (int) pillars.size(); ++k)
    {
        auto& pillar = *pillars[(size_t) k];
        const auto wanted = k == expandedIndex;
        // Only pillars whose state changes are rebuilt, so a repeated call with the same index
        // merely applies the layout again.
        if (pillar.expanded == wanted)
            continue;
        // The flags are set before the rebuild and the layout calls, which therefore run in the
        // new state.
        pillar.expanded = wanted;
        pillar.getMenu().expanded = wanted;
        pillar.getMenu().resized();
        if (! wanted)
            pillar.getMenu().setPopupOpen (false);
        pillar.rebuildModulatorUI();
        // Called directly because setBounds() triggers it only when the size changes, and the new
        // modulator UI needs its bounds in any case.
        pillar.resized();
        pillar.repaint();
    }
    applyLayout();
}

void ExpandingModUI::expandSlot (int slot)
{
    setExpandedSlot (slot);
    // When the watcher reports this write, setExpandedSlot() finds the pillars already in the
    // wanted state.
    expandedParam->setPlainValueAsGesture ((float) slot);
}

void ExpandingModUI::copySlot (int from, int to)
{
    params->copyModulationSlot (from, to);
}

void ExpandingModUI::swapSlots (int a, int b)
{
    params->swapModulationSlots (a, b);
}
