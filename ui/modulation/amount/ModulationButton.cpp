/*
 * Shows how strongly each modulation slot drives one destination, as a row of small bars, and
 * opens a popup for editing the amounts on a click. The constructors reduce their arguments to one
 * ModulationSources record and collect the parameter values to watch. While the button has room to
 * show, an updater calls updateSlots(), which reads those values, decides which slots are active,
 * lays out the bars and repaints. Gradients come separately from skinAvailable(), and resized()
 * adjusts them, so skin and size may arrive in either order.
 */
#include "ui/modulation/amount/ModulationButton.h"

#include "ui/editor/popup/PopupDisplay.h"
#include "ui/modulation/amount/ModulationPopup.h"

#include <cmath>

const std::atomic<double> ModulationButton::unconnected { 0.0 };

namespace
{
/** A value differs from zero; a value that is not a number does too. */
bool nonZero (float value) noexcept
{
    return ! (value == 0.0f);
}
} // namespace

namespace
{
ModulationSources stereoSources (const ModulationButton::AmountPairs& amounts, int slotCount,
                                 const ModulationButton::PowerSwitches* power,
                                 const std::array<KorParamStereoMod*, ModulationSources::numSlots>& stereoModes,
                                 const ModulationButton::LiveValues& liveValues, KorParam* midSide)
{
    ModulationSources sources;
    // The count is limited before the cast, since a negative one would turn into a huge unsigned
    // number. Slots from slotCount upwards keep their default sources.
    for (size_t s = 0; s < (size_t) juce::jlimit (0, ModulationSources::numSlots, slotCount); ++s)
    {
        sources.amounts[s] = amounts[s];
        sources.stereoModes[s] = stereoModes[s];
    }
    if (power != nullptr)
        sources.power = *power;
    sources.liveValues = liveValues;
    sources.midSide = midSide;
    return sources;
}

ModulationSources monoSources (const std::array<KorParam*, ModulationSources::numSlots>& amounts, int slotCount,
                               const ModulationButton::PowerSwitches* power, int ownSlot,
                               const ModulationButton::LiveValues& liveValues)
{
    ModulationSources sources;
    // The button's own slot gets no amount, so a modulator is not offered as a source for itself.
    // The others carry the same parameter in both the left and right entry.
    for (size_t s = 0; s < (size_t) juce::jlimit (0, ModulationSources::numSlots, slotCount); ++s)
        if ((int) s != ownSlot)
            sources.amounts[s] = { amounts[s], amounts[s] };
    if (power != nullptr)
        sources.power = *power;
    sources.liveValues = liveValues;
    return sources;
}
} // namespace

// The unnamed int is ignored: the stereo form has no slot of its own and passes -1 on.
ModulationButton::ModulationButton (const juce::String& buttonName, const AmountPairs& amounts, int slotCount,
                                    const PowerSwitches* power, ModulationSlotColours& colourRecord,
                                    const std::array<juce::String, numSlots>& names, int,
                                    const std::array<KorParamStereoMod*, numSlots>& stereoModes,
                                    const LiveValues& liveValues, KorParam* midSide)
    : ModulationButton (buttonName, stereoSources (amounts, slotCount, power, stereoModes, liveValues, midSide),
                        colourRecord, names, false, -1)
{
}

ModulationButton::ModulationButton (const juce::String& buttonName, const std::array<KorParam*, numSlots>& amounts,
                                    int slotCount, const PowerSwitches* power, ModulationSlotColours& colourRecord,
                                    const std::array<juce::String, numSlots>& names, int own,
                                    const LiveValues& liveValues)
    : ModulationButton (buttonName, monoSources (amounts, slotCount, power, own, liveValues), colourRecord, names, true,
                        own)
{
}

std::unique_ptr<ModulationButton> ModulationButton::stereo (const juce::String& name, ModulationSources sources,
                                                            ModulationSlotColours& colours,
                                                            const std::array<juce::String, numSlots>& slotNames)
{
    return std::make_unique<ModulationButton> (name, sources, colours, slotNames, false, -1);
}

// Does the work of monoSources() for the full set of slots; an amount may be null, as the
// constructor leaves such a slot unconnected.
std::unique_ptr<ModulationButton>
ModulationButton::mono (const juce::String& name, const std::array<KorParam*, numSlots>& amounts,
                        std::optional<std::array<KorParam*, numSlots>> power, ModulationSlotColours& colours,
                        const std::array<juce::String, numSlots>& slotNames, int ownSlot,
                        const std::array<const std::atomic<float>*, numSlots>& liveValues)
{
    ModulationSources sources;
    for (size_t s = 0; s < (size_t) numSlots; ++s)
        if ((int) s != ownSlot)
            sources.amounts[s] = { amounts[s], amounts[s] };
    sources.power = power;
    sources.liveValues = liveValues;
    return std::make_unique<ModulationButton> (name, sources, colours, slotNames, true, ownSlot);
}

ModulationButton::ModulationButton (const juce::String& buttonName, ModulationSources sourcesToUse,
                                    ModulationSlotColours& colourRecord,
                                    const std::array<juce::String, numSlots>& names, bool isMono, int own)
    : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)),
      slots ((size_t) numSlots),
      name (buttonName),
      monoForm (isMono),
      sources (sourcesToUse),
      colours (colourRecord),
      slotNames (names),
      ownSlot (isMono ? own : -1)
{
    setName (buttonName);

    for (int s = 0; s < numSlots; ++s)
    {
        auto& state = slots[(size_t) s];
        // The own slot, like a null parameter, keeps the sources its state starts with.
        // updateSlots() loads through them without a test, so those defaults must point at a real
        // value.
        if (s == ownSlot)
            continue;

        const auto& pair = sources.amounts[(size_t) s];
        if (pair[0] != nullptr)
            watched.push_back (state.amountLeftSource = &pair[0]->plainSource());
        // In the mono form the second entry repeats the first, and watching it would list the same
        // value twice.
        if (! monoForm && pair[1] != nullptr)
            watched.push_back (state.amountRightSource = &pair[1]->plainSource());
        if (sources.power.has_value() && (*sources.power)[(size_t) s] != nullptr)
            watched.push_back (state.powerSource = &(*sources.power)[(size_t) s]->plainSource());
    }

    if (! monoForm)
        for (int s = 0; s < numSlots; ++s)
            if (auto* mode = sources.stereoModes[(size_t) s])
                watched.push_back (slots[(size_t) s].stereoModeSource = &mode->plainSource());

    setRepaintsOnMouseActivity (true);
    updateSlots();

    // The watcher starts last, once everything it calls back into exists.
    followShowing();
}

void ModulationButton::followShowing()
{
    // A button on its own still watches; one that its parent hides or gives no room does not.
    const auto idle = getParentComponent() != nullptr && (! isVisible() || getBounds().isEmpty());
    // The updater exists exactly while the button is not idle, so equality means that nothing has
    // to change. A new button without a parent starts watching at once, stops when it joins a
    // parent with empty bounds, and starts again when resized() gives it room.
    if (idle == (updater == nullptr))
        return;

    if (idle)
    {
        updater.reset();
        return;
    }
    updater = std::make_unique<MultiParamUpdater<double>> (watched, [this] { updateSlots(); });
    // Values may have moved while nothing was watching, so they are read afresh instead of waiting
    // for the next change.
    updateSlots();
}

void ModulationButton::visibilityChanged()
{
    followShowing();
}

void ModulationButton::parentHierarchyChanged()
{
    followShowing();
}

ModulationButton::~ModulationButton()
{
    // The callback uses this object, so the updater goes first, while the slots and paths it
    // touches still exist.
    updater.reset();
}

void ModulationButton::skinAvailable()
{
    for (int s = 0; s < numSlots; ++s)
    {
        const auto top = skin->slotColour (s);
        const auto bottom = skin->secondColour (s);
        // Never above the gradient's start at 3, even if the skin arrives before the button has a
        // height.
        const auto bottomY = (float) juce::jmax (getHeight() - 3, 3);
        auto& state = slots[(size_t) s];

        state.strongGradient = juce::ColourGradient::vertical (top.withAlpha ((juce::uint8) 0xb2), 3.0f,
                                                               bottom.withAlpha ((juce::uint8) 0xb2), bottomY);
        // The saturation is set to 0.3 here, not multiplied by it.
        state.faintGradient =
            juce::ColourGradient::vertical (top.withAlpha ((juce::uint8) 0x40).withSaturation (0.3f), 3.0f,
                                            bottom.withAlpha ((juce::uint8) 0x40).withSaturation (0.3f), bottomY);
        state.plainGradient = juce::ColourGradient::vertical (top, 3.0f, bottom, bottomY);
    }
    repaint();
}

void ModulationButton::updateSlots()
{
    // Records whether some slot is switched on, with or without an amount. paint() needs it to
    // show the icon, and mouseDown() to open the popup.
    anyPowered = false;

    for (auto& state : slots)
    {
        // Rounded to the nearest whole mode, as truncation would turn 1.9999 into 1.
        state.mode = (int) std::floor (state.stereoModeSource->load (std::memory_order_relaxed) + 0.5);
        state.amountLeft = (float) state.amountLeftSource->load (std::memory_order_relaxed);
        auto isNonZero = nonZero (state.amountLeft);
        // Mode 2 is the one with an independent right amount. There a slot counts as active even
        // if its left amount is zero.
        if (state.mode == 2)
        {
            state.amountRight = (float) state.amountRightSource->load (std::memory_order_relaxed);
            isNonZero = isNonZero || nonZero (state.amountRight);
        }
        // Without a set of power switches the slots all count as switched on.
        const auto powered = ! sources.power.has_value() || state.powerSource->load (std::memory_order_relaxed) > 0.5;
        state.active = isNonZero && powered;
        anyPowered = anyPowered || powered;
    }

    layOut();
    repaint();
}

void ModulationButton::layOut()
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    const auto M = (float) barHeight;
    int n = 0;
    for (const auto& state : slots)
        n += state.active ? 1 : 0;

    const auto vpad = (H - M) / 2.0f;
    // This comes to half of barHeight, so an amount of 1 or -1 just reaches the end of the track.
    const auto half = H / 2.0f - vpad;
    // Tracks are 2 px wide and 4 px apart, so n of them take 4n - 2. x starts one step early
    // because the loop advances before placing: with W = 40 and n = 3 it is 11, and the tracks
    // stand at 15, 19 and 23, centred.
    auto x = W / 2.0f - (float) (4 * n - 2) / 2.0f - 4.0f;

    auto backgroundArea = juce::Rectangle<float> (0.0f, 0.0f, W, H);
    if (rightAligned)
    {
        backgroundArea = { W - (float) (4 * n + 4), 0.0f, (float) (4 * n + 4), H };
        // Moves the row 3 px inside the background: with W = 40 and n = 3 the background starts at
        // 24 and the first track at 27.
        x += W / 2.0f - (float) (2 * n) - 2.0f;
    }

    background.clear();
    if (drawBackground)
        background.addRoundedRectangle (backgroundArea, 3.0f);

    groupTrack.clear();
    const auto trackArea = rightAligned ? backgroundArea.reduced (3.0f, vpad)
                                        : juce::Rectangle<float> (x + 4.0f, vpad, (float) (4 * n - 2), M);
    groupTrack.addRoundedRectangle (trackArea, 1.2f);

    for (auto& state : slots)
    {
        if (! state.active)
            continue;

        x += 4.0f;
        state.slotTrack = { x, vpad, 2.0f, M };
        auto a = -state.amountLeft * half;
        // y grows downwards, so a positive amount is negated to point up. Mode 1 mirrors the left
        // amount for the right side, mode 2 uses the right amount itself; in other modes b is not
        // used.
        const auto b = state.mode == 1 ? state.amountLeft * half : -state.amountRight * half;

        if (state.mode == 1 || state.mode == 2)
        {
            // The bar covers both sides and the centre line. With half = 8, left 0.5 and right
            // -0.25 give a = -4 and b = 2, a bar 6 px high.
            auto lo = juce::jmin (a, b, 0.0f);
            auto hi = juce::jmax (a, b, 0.0f);
            // Amounts too small to fill a pixel either way get a 2 px bar around the centre, so an
            // active slot stays visible.
            if (-1.0f < lo && hi < 1.0f && ! (a == 0.0f && b == 0.0f))
            {
                lo = -1.0f;
                hi = 1.0f;
            }
            state.valueBar = { x, H / 2.0f + lo, 2.0f, hi - lo };
        }
        else
        {
            // A single amount is likewise widened to one whole pixel, keeping its direction.
            if (0.0f < std::abs (a) && std::abs (a) < 1.0f)
                a = a < 0.0f ? -1.0f : 1.0f;
            state.valueBar = { x, H / 2.0f + juce::jmin (a, 0.0f), 2.0f, std::abs (a) };
        }
    }
}

void ModulationButton::resized()
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    const auto cx = W / 2.0f;
    const auto cy = H / 2.0f;
    // The icon's middle stroke reaches h either side of the centre and the outer two 3 px less.
    // With barHeight 16 that is 12 px and 6 px, before the rounded caps add 1 px at each end.
    const auto h = (float) barHeight / 2.0f - 2.0f;

    juce::Path strokes;
    strokes.startNewSubPath (cx - 4.0f, cy - (h - 3.0f));
    strokes.lineTo (cx - 4.0f, cy + (h - 3.0f));
    strokes.startNewSubPath (cx, cy - h);
    strokes.lineTo (cx, cy + h);
    strokes.startNewSubPath (cx + 4.0f, cy - (h - 3.0f));
    strokes.lineTo (cx + 4.0f, cy + (h - 3.0f));
    icon.clear();
    juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (icon, strokes);

    // The icon is 10 px wide around the centre, so this shift puts its right edge 4 px from the
    // button's.
    if (rightAligned)
        icon.applyTransform (
            juce::AffineTransform::translation (W / 2.0f - icon.getBounds().getWidth() / 2.0f - 4.0f, 0.0f));

    // Moves just the end points, so colours set by an earlier skinAvailable() survive a change of
    // size.
    for (auto& state : slots)
        for (auto* gradient : { &state.strongGradient, &state.faintGradient, &state.plainGradient })
            gradient->point2 = { 0.0f, H - 3.0f };

    // The layout depends on the size, so it is redone even when followShowing() finds nothing to
    // switch.
    updateSlots();
    followShowing();
}

void ModulationButton::paint (juce::Graphics& g)
{
    const bool anyActive = std::any_of (slots.begin(), slots.end(), [] (const SlotState& s) { return s.active; });

    if (! anyActive)
    {
        // With no slot switched on, the button draws nothing at all, and mouseDown() ignores
        // clicks to match.
        if (! anyPowered)
            return;

        if (ownSlot >= 0 && ! customColour.has_value())
        {
            g.setColour (juce::Colour (0x33050506));
            g.fillPath (background);
        }

        const auto over = isMouseOverOrDragging();
        auto colour = over ? juce::Colour (0x66cbd1e1) : juce::Colour (0x22cbd1e1);
        if (customColour.has_value())
            colour = over ? *customColour : customColour->withAlpha ((juce::uint8) 0x54);
        g.setColour (colour);
        g.fillPath (icon);
        return;
    }

    if (ownSlot >= 0)
    {
        g.setColour (juce::Colour (0x33050506));
        g.fillPath (background);
    }

    // Until a skin has arrived the gradients hold no slot colours, so the bars wait for it.
    if (skin == nullptr)
        return;

    // The clip rounds the outer corners of the row as a whole; the saved state lifts it again on
    // return.
    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (groupTrack);
    for (int s = 0; s < numSlots; ++s)
    {
        const auto& state = slots[(size_t) s];
        if (! state.active)
            continue;

        g.setGradientFill (highlighted ? state.strongGradient : state.faintGradient);
        g.fillRect (state.slotTrack);
        g.setColour (highlighted ? juce::Colours::white : state.plainGradient.getColour (0));
        g.fillRect (state.valueBar);
    }
}

void ModulationButton::mouseEnter (const juce::MouseEvent&)
{
    highlighted = true;
    repaint();
}

void ModulationButton::mouseExit (const juce::MouseEvent&)
{
    highlighted = false;
    repaint();
}

juce::Point<int> ModulationButton::popupOrigin (int pw, int ph) const
{
    const auto W = getWidth();
    const auto H = getHeight();
    // Coordinates are relative to the button. Without a set position the popup is centred below
    // it: W = 40, H = 20 and pw = 200 give (-80, 20).
    auto anchor = popupPosition.value_or (juce::Point<int> ((W - pw) / 2, H)) + popupOffset;

    // Shifts the anchor, including the default one, according to which point of the popup it
    // stands for: 2 is the top right corner, 3 the centre and 4 the middle of the top edge.
    // Placement 0 is like 4 but lower by the button's height, and other values leave the anchor as
    // the top left corner.
    switch (popupPlacement)
    {
        case 0: anchor += { -pw / 2, H }; break;
        case 2: anchor.x -= pw; break;
        case 3: anchor += { -pw / 2, -ph / 2 }; break;
        case 4: anchor.x -= pw / 2; break;
        default: break;
    }
    return anchor;
}

void ModulationButton::setDestinationName (const juce::String& newName)
{
    // mouseDown() reads this copy for each popup it builds, so the next one opened carries the new
    // name.
    name = newName;
    setName (newName);
}

void ModulationButton::mouseDown (const juce::MouseEvent&)
{
    if (! anyPowered)
        return;

    auto popup = std::make_unique<ModulationPopup> (name, sources, colours, slotNames, ownSlot, monoForm);

    // A destination with no slot to offer opens nothing: an empty popup would only hide the editor.
    if (popup->getShownCount() == 0)
        return;

    // If no launcher is found, the popup just built is freed on return and nothing opens.
    auto* launcher = findPopupDisplayLauncher (*this);
    if (launcher == nullptr)
        return;

    // The size is read before the call because arguments are evaluated in no fixed order, and
    // popup could already have been moved from.
    const auto origin = popupOrigin (popup->getWidth(), popup->getHeight());
    launcher->popupDisplay.showPopup (name, std::move (popup), origin, this);
}
