/*
 * Draws the small live displays of a filter panel: captions, a resonance glow, a two-sided level
 * meter and a MIDI light. A timer or an update() call reads a parameter or an atomic, compares it
 * with the value last seen and goes on only if it differs. resized() fetches the colours and,
 * where the size matters, lays out what paint() then merely fills. The MIDI light works in two
 * stages instead: its listener callback sets a flag, a polling client collects it, and a second
 * timer runs the fade.
 */
#include "ui/editor/FilterPanelDisplays.h"

#include "ui/kit/KorLnF.h"

#include <cmath>

namespace
{
// Rounds halves upwards, so 2.5 gives 3 and -2.5 gives -2. NaN and infinity give 0, and the clamp
// keeps the cast to int within range, since converting an out-of-range double is undefined.
int roundIndex (double value) noexcept
{
    const auto rounded = std::floor (value + 0.5);
    return std::isfinite (rounded) ? static_cast<int> (std::clamp (rounded, -1.0e6, 1.0e6)) : 0;
}

// Each shape needs at least one point, because the first is read before the loop. The shapes
// become closed sub-paths of a single path, so one fill draws them together.
juce::Path roundedOutline (std::initializer_list<std::initializer_list<juce::Point<float>>> shapes)
{
    juce::Path path;
    for (const auto& shape : shapes)
    {
        auto point = shape.begin();
        path.startNewSubPath (*point);
        for (++point; point != shape.end(); ++point)
            path.lineTo (*point);
        path.closeSubPath();
    }
    return path.createPathWithRoundedCorners (1.0f);
}

// Maps 0 to 1 onto 0 to 255, for example 0.5 to 128. The negated test also sends NaN to 0, which a
// plain "x <= 0" would let through to the cast.
juce::uint8 alphaOf (float x) noexcept
{
    if (! (x > 0.0f))
        return 0;
    if (x >= 1.0f)
        return 255;
    return static_cast<juce::uint8> (std::nearbyint (255.0f * x));
}
} // namespace

//==============================================================================
SondrelDynamicLabel::SondrelDynamicLabel (KorParam* type, const FilterCatalogue* catalogueToUse, int justificationFlags)
    : filterType (type),
      catalogue (catalogueToUse),
      lastType (roundIndex (type->plain())),
      justification (justificationFlags)
{
    // The text is still empty here: textFor() is pure virtual and cannot be called until the
    // derived label exists, which is why refreshText() has to follow.
    setInterceptsMouseClicks (false, false);
}

void SondrelDynamicLabel::refreshText()
{
    text = textFor (catalogue->entryForType (lastType));
    resized();
}

void SondrelDynamicLabel::timerCallback()
{
    // Comparing rounded types means that 2.9 and 3.1 count as the same algorithm and cause no new
    // layout.
    const auto type = roundIndex (filterType->plain());
    if (type == lastType)
        return;
    lastType = type;
    text = textFor (catalogue->entryForType (type));
    resized();
}

// Also called directly when the text changes, because the glyphs are cached here and paint() just
// draws them. The 13-point size serves when no KorLnF is found, and the final 1.0 keeps a long
// caption from being squeezed horizontally.
void SondrelDynamicLabel::resized()
{
    colourSlots.refreshAll();
    glyphs.clear();
    auto* lookAndFeel = KorLnF::of (*this);
    const juce::Font font (lookAndFeel != nullptr ? lookAndFeel->getDefaultTextSize() : 13.0f);
    glyphs.addFittedText (font, text, 0.0f, 0.0f, static_cast<float> (getWidth()), static_cast<float> (getHeight()),
                          juce::Justification (justification), 1, 1.0f);
    repaint();
}

void SondrelDynamicLabel::paint (juce::Graphics& g)
{
    g.setColour (colourSlots[126]);
    glyphs.draw (g);
}

//==============================================================================
ResonanceVisual::ResonanceVisual (const std::atomic<double>* live) : liveResonance (live)
{
    setInterceptsMouseClicks (false, false);
}

// Builds three nested ellipses with a radial gradient for each. Half the height serves as centre
// and radius, so glow and ellipse line up in a square component. At 40 by 40, c is 20 and the
// inner ellipse is inset by 9, giving a radius of 11, the same as its gradient.
void ResonanceVisual::resized()
{
    if (getHeight() == 0)
        return;
    colourSlots.refreshAll();
    baseColour = colourSlots[0];
    hotColour = colourSlots[60];

    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight()), c = h / 2.0f;
    const auto ellipse = [w, h, c] (float k)
    {
        juce::Path path;
        path.addEllipse (k * c, k * c, std::max (0.0f, w - 2.0f * k * c), std::max (0.0f, h - 2.0f * k * c));
        return path;
    };
    innerPath = ellipse (0.45f);
    middlePath = ellipse (0.2f);
    outerPath = ellipse (0.0f);

    const auto clear = baseColour.withAlpha (0.0f);
    innerGlow = juce::ColourGradient (baseColour, c, c, baseColour, 0.45f * c, c, true);
    // Adds a third stop between centre and edge. update() addresses the stops by index and depends
    // on this order.
    innerGlow.addColour (0.6, clear);
    middleGlow = juce::ColourGradient (clear, c, c, baseColour, 0.2f * c, c, true);
    middleGlow.addColour (0.7, clear);
    outerGlow = juce::ColourGradient (clear, c, c, baseColour, 0.0f, c, true);
    outerGlow.addColour (0.8, clear);

    // The gradients have just been rebuilt with placeholder alphas, so the live value must be
    // applied even if it has not changed.
    update (true);
    repaint();
}

bool ResonanceVisual::update (bool force)
{
    const auto v = static_cast<float> (liveResonance->load (std::memory_order_relaxed));
    if (! force && v == lastValue)
        return false;
    lastValue = v;
    // Before the first layout there are no stops to colour. The value is noted, and resized()
    // applies the live one later.
    if (innerGlow.getNumColours() < 3)
        return true;

    // Up to 1, the value drives opacity through a; above 1, d drives the shift to the hot colour
    // and reaches full heat at 1.2. The powers make the outer rings lag: at 0.5 the centre has
    // alpha 128 and the three edges 32, 4 and 0. At 1.1, d is 0.5 and the edges are 50, 25 and
    // about 6 percent hot.
    const auto a = std::min (1.0f, v);
    const auto d = 5.0f * (std::max (1.0f, v) - 1.0f);
    const auto base = v > 1.0f ? hotColour : baseColour;
    const auto towards = [this] (float proportion)
    { return baseColour.interpolatedWith (hotColour, std::clamp (proportion, 0.0f, 1.0f)); };
    const auto colour1 = towards (d), colour2 = towards (d * d), colour3 = towards (d * d * d * d);

    // Stops in order: centre, middle, edge.
    innerGlow.setColour (0, base.withAlpha (alphaOf (a)));
    innerGlow.setColour (1, base.withAlpha (static_cast<juce::uint8> (0)));
    innerGlow.setColour (2, colour1.withAlpha (alphaOf (a * a * a)));
    middleGlow.setColour (1, colour2.withAlpha (static_cast<juce::uint8> (0)));
    middleGlow.setColour (2, colour2.withAlpha (alphaOf (std::pow (a, 6.0f))));
    outerGlow.setColour (1, colour3.withAlpha (static_cast<juce::uint8> (0)));
    outerGlow.setColour (2, colour3.withAlpha (alphaOf (std::pow (a, 12.0f))));
    return true;
}

void ResonanceVisual::paint (juce::Graphics& g)
{
    // Largest first, so that the smaller glows blend on top.
    g.setGradientFill (outerGlow);
    g.fillPath (outerPath);
    g.setGradientFill (middleGlow);
    g.fillPath (middlePath);
    g.setGradientFill (innerGlow);
    g.fillPath (innerPath);
}

//==============================================================================
MiniCVMeter::MiniCVMeter (const std::atomic<float>* left, const std::atomic<float>* right)
    : levelLeft (left), levelRight (right)
{
    // Without clipping, the icons are not cut off at the component's edge. They are drawn unscaled
    // and span 11 by 7 units, so the bounds should be at least that large.
    setPaintingIsUnclipped (true);
    setRepaintsOnMouseActivity (false);
    leftIcon = roundedOutline ({ { { 0, 0 },
                                   { 0, 7 },
                                   { 5, 7 },
                                   { 5, 4 },
                                   { 3, 4 },
                                   { 3, 5 },
                                   { 2, 5 },
                                   { 2, 2 },
                                   { 3, 2 },
                                   { 3, 3 },
                                   { 5, 3 },
                                   { 5, 0 } } });
    rightIcon = roundedOutline (
        { { { 6, 0 }, { 6, 4 }, { 8, 7 }, { 9, 7 }, { 11, 4 }, { 11, 0 }, { 9, 0 }, { 9, 4 }, { 8, 4 }, { 8, 0 } } });
    lastLeft = levelLeft->load (std::memory_order_relaxed);
    lastRight = levelRight->load (std::memory_order_relaxed);
    repaint();
}

void MiniCVMeter::timerCallback()
{
    // The raw levels are kept; leftColour() and rightColour() clamp them when painting.
    const auto left = levelLeft->load (std::memory_order_relaxed), right = levelRight->load (std::memory_order_relaxed);
    if (left == lastLeft && right == lastRight)
        return;
    lastLeft = left;
    lastRight = right;
    repaint();
}

void MiniCVMeter::resized()
{
    colourSlots.refreshAll();
    unlitColour = colourSlots[1];
    litColour = colourSlots[0];
}

void MiniCVMeter::paint (juce::Graphics& g)
{
    g.setColour (leftColour());
    g.fillPath (leftIcon);
    g.setColour (rightColour());
    g.fillPath (rightIcon);
}

//==============================================================================
MidiIndicator::MidiIndicator (MidiEventMessenger* messengerToUse) : messenger (messengerToUse)
{
    setInterceptsMouseClicks (false, false);
    // The client's callback runs checkArrivals(), which does the component work that
    // midiMessageReceived() must leave alone.
    arrivals = std::make_unique<GlobalTimerClient> ([this] { checkArrivals(); }, false);
    // Last: from here on the audio thread may call in.
    if (messenger != nullptr)
        messenger->addListener (this);
}

MidiIndicator::~MidiIndicator()
{
    // Unsubscribe first, so that no new message is delivered to an object being torn down. The
    // polling client goes next because its callback uses this object and can restart the fade
    // timer, which is stopped last.
    if (messenger != nullptr)
        messenger->removeListener (this);
    arrivals.reset();
    stopTimer();
}

void MidiIndicator::midiMessageReceived (const juce::MidiMessage&)
{
    // Relaxed order is enough, as no other data travels with the flag. Several messages between
    // two polls merge into one flash.
    arrived.store (true, std::memory_order_relaxed);
}

void MidiIndicator::visibilityChanged()
{
    // There is no client early in construction or late in destruction. While polling is stopped
    // the flag stays set, so a message that came in while hidden lights the icon once it is shown.
    if (arrivals == nullptr)
        return;
    if (isShowing())
        arrivals->start();
    else
        arrivals->stop();
}

void MidiIndicator::checkArrivals()
{
    // Reading and clearing in one atomic step keeps a message that lands in between from being
    // lost.
    if (! arrived.exchange (false, std::memory_order_relaxed))
        return;
    // A new arrival during a fade starts it again from full brightness.
    level = 1.0f;
    repaint();
    startTimer (16);
}

void MidiIndicator::timerCallback()
{
    // Steps of 0.05 at 16 ms make a fade of roughly a third of a second. The test comes before the
    // subtraction, so the level finishes a little below zero and paint() clamps it.
    if (level <= 0.0f)
        stopTimer();
    level -= 0.05f;
    repaint();
}

void MidiIndicator::resized()
{
    colourSlots.refreshAll();
    unlitColour = colourSlots[1];
    litColour = colourSlots[0];
    // The shape has a fixed size, so it is built once and reused on later layouts.
    if (icon.isEmpty())
        icon = roundedOutline ({ { { 0, 0 }, { 0, 7 }, { 3, 7 }, { 3, 4 }, { 2, 4 }, { 2, 0 } },
                                 { { 5, 0 }, { 5, 4 }, { 4, 4 }, { 4, 7 }, { 7, 7 }, { 7, 4 }, { 6, 4 }, { 6, 0 } },
                                 { { 9, 0 }, { 9, 4 }, { 8, 4 }, { 8, 7 }, { 11, 7 }, { 11, 0 } } });
}

void MidiIndicator::paint (juce::Graphics& g)
{
    g.setColour (unlitColour.interpolatedWith (litColour, std::clamp (level, 0.0f, 1.0f)));
    g.fillPath (icon);
}
