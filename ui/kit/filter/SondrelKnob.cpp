/*
 * Draws a round filter knob with ticks, a dented ring, a pointer dot and two arcs that run to live
 * values, along with its ring of clickable labels and a small button icon. On each timer call,
 * update() reads the parameter, the live values and the filter type, renews the cached numbers and
 * paths, and records whether only the arcs moved. The repaint reaches LayeredImage through
 * invalidate(), and its paint() calls the knob's paint() back with layersToPaint set. Angles are
 * radians clockwise from up, and the scale runs from -135 to 135 degrees.
 */
#include "ui/kit/filter/SondrelKnob.h"

#include "ui/kit/KorLnF.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

// Halves round upwards: 2.5 gives 3 and -0.5 gives 0. A NaN or an infinity gives 0, and the clamp
// keeps the cast within the range of an int.
int roundIndex (double value) noexcept
{
    const auto rounded = std::floor (value + 0.5);
    return std::isfinite (rounded) ? static_cast<int> (std::clamp (rounded, -1.0e6, 1.0e6)) : 0;
}

/** Sine of an angle given in half-turns, by the parabolic approximation with one correction step. */
float parabolicSine (float halfTurns) noexcept
{
    // The parabola fits only -1 to 1, so the angle is wrapped first: 2.25 half-turns become 0.25.
    // fmod() keeps the sign of its input, hence the 2 added to a negative result.
    auto u = std::fmod (halfTurns + 1.0f, 2.0f);
    if (u < 0.0f)
        u += 2.0f;
    u -= 1.0f; // -1..1
    // For 0.25 half-turns the parabola gives 0.75, and the correction below brings it to about
    // 0.708, against a true sine of 0.707. At 0 and 0.5 the correction adds nothing.
    auto s = 4.0f * u * (1.0f - std::abs (u));
    return s + 0.224008f * s * (std::abs (s) - 1.0f);
}

/** A point at an angle (radians, clockwise from up) and radius about a centre, with the parabolic sine. */
juce::Point<float> approxPolar (float cx, float cy, float radius, float angle) noexcept
{
    const auto halfTurns = angle / pi;
    return { cx + radius * parabolicSine (halfTurns), cy - radius * parabolicSine (halfTurns + 0.5f) };
}

juce::Point<float> polar (float cx, float cy, float radius, float angle) noexcept
{
    return { cx + radius * std::sin (angle), cy - radius * std::cos (angle) };
}

juce::Path stroked (const juce::Path& path, float width, float accuracy = 1.0f)
{
    juce::Path outline;
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, path, {}, accuracy);
    return outline;
}

const FilterCatalogueEntry& entryOf (const FilterCatalogue& catalogue, int type)
{
    return catalogue.entryForType (type);
}
} // namespace

//==============================================================================
/** The knob's buffered picture, composed of two layers. What changes only with the value, the type, the size,
    the colours or the pointer (shadow, ring, ticks, text) is kept in an image of its own; when only the live
    values move, that image is copied and just the arcs and the dot are drawn over it. Drawing every layer
    afresh would give the same pixels: the copy holds exactly what the first draws would have left. */
class SondrelKnob::LayeredImage : public juce::CachedComponentImage
{
public:
    explicit LayeredImage (SondrelKnob& owner) : knob (owner) {}

    void paint (juce::Graphics& g) override
    {
        const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
        const auto bounds = knob.getLocalBounds();
        const auto imageBounds = bounds * scale;
        if (imageBounds.isEmpty())
            return;

        // The scale is compared as well as the size, because two scales can round to the same
        // number of pixels. New images start out transparent and stale.
        if (composed.isNull() || composed.getBounds() != imageBounds || scale != imageScale)
        {
            composed = juce::Image (juce::Image::ARGB, imageBounds.getWidth(), imageBounds.getHeight(), true);
            unmoving = juce::Image (juce::Image::ARGB, imageBounds.getWidth(), imageBounds.getHeight(), true);
            imageScale = scale;
            unmovingValid = composedValid = false;
        }

        // A shown child (the value editor) must lie over the arcs, so then everything is drawn in one go.
        const auto layered = std::none_of (knob.getChildren().begin(), knob.getChildren().end(),
                                           [] (const juce::Component* child) { return child->isVisible(); });
        if (! layered)
            unmovingValid = false;

        if (! composedValid)
        {
            if (layered)
            {
                if (! unmovingValid)
                    draw (unmoving, Layers::unmoving, scale);
                copyPixels (unmoving, composed);
                // Nothing is cleared here, since the copied unmoving layers have to stay beneath
                // the arcs and the dot.
                draw (composed, Layers::moving, scale, false);
            }
            else
            {
                draw (composed, Layers::all, scale);
            }
            unmovingValid = layered;
            composedValid = true;
        }

        // draw() tells paintEntireComponent() to ignore the component's alpha, so it is applied
        // here, once, as the opacity of the image.
        g.setColour (juce::Colours::black.withAlpha (knob.getAlpha()));
        // The factors come from the two sizes and not from 1 / scale, because an image has whole
        // pixels: a width of 75 at scale 1.25 gets 94 pixels, not 93.75, and is drawn back at 75 /
        // 94.
        g.drawImageTransformed (
            composed,
            juce::AffineTransform::scale (
                static_cast<float> (bounds.getWidth()) / static_cast<float> (imageBounds.getWidth()),
                static_cast<float> (bounds.getHeight()) / static_cast<float> (imageBounds.getHeight())),
            false);
    }

    bool invalidateAll() override
    {
        unmovingValid = composedValid = false;
        return true;
    }

    // The area is ignored: a repaint of any part makes the whole composed picture stale. The
    // unmoving layers survive only while timerCallback() holds repaintingLiveArcs true. Returning
    // true lets the repaint carry on to the screen.
    bool invalidate (const juce::Rectangle<int>&) override
    {
        composedValid = false;
        if (! knob.repaintingLiveArcs)
            unmovingValid = false;
        return true;
    }

    void releaseResources() override
    {
        composed = {};
        unmoving = {};
    }

private:
    // Runs the knob's paint pass into `image`, in component coordinates scaled to pixels. The
    // setter restricts SondrelKnob::paint() to `layers` and restores the former choice on return.
    void draw (juce::Image& image, Layers layers, float scale, bool clearFirst = true)
    {
        if (clearFirst)
            image.clear (image.getBounds());
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        const juce::ScopedValueSetter<Layers> only (knob.layersToPaint, layers);
        knob.paintEntireComponent (g, true);
    }

    // Both images must have the same size and format, as paint() creates them. Rows are copied
    // singly because the distance between rows in memory may exceed the bytes in use.
    static void copyPixels (const juce::Image& from, juce::Image& to)
    {
        const juce::Image::BitmapData source (from, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData target (to, juce::Image::BitmapData::writeOnly);
        const auto rowBytes = static_cast<size_t> (source.width * source.pixelStride);
        for (int y = 0; y < source.height; ++y)
            std::memcpy (target.getLinePointer (y), source.getLinePointer (y), rowBytes);
    }

    SondrelKnob& knob;
    juce::Image composed, unmoving;
    float imageScale = 0.0f;
    bool unmovingValid = false, composedValid = false;
};

//==============================================================================
SondrelKnob::SondrelKnob (KorParam& p, const FilterCatalogue& catalogueToUse, KorParam& type,
                          const std::atomic<double>* a, const std::atomic<double>* b, const std::atomic<bool>* rotation,
                          Microtuning& tuning, bool resonance, bool isCompact)
    : BasicKnob (p, rotation),
      liveA (a),
      liveB (b),
      resonanceRole (resonance),
      compact (isCompact),
      catalogue (catalogueToUse),
      filterType (type),
      currentType (roundIndex (type.plain())),
      microtuning (tuning)
{
    setPaintingIsUnclipped (true);
    setCachedComponentImage (new LayeredImage (*this));
    if (resonanceRole)
        roundGesture = std::make_unique<CtrlGestSondrelResRound> (1.25f, 0.125f);
    update (true);
    // A new tuning can change the text while the parameter's value stands still. update() returns
    // early in that case, so the text is fetched here.
    tuningListener = std::make_unique<TypedListener<void>> (microtuning.changed,
                                                            [this]
                                                            {
                                                                valueText = param.getCurrentValueAsText();
                                                                repaint();
                                                            });
}

SondrelKnob::~SondrelKnob()
{
    // The callback captures `this`, so it is dropped before the rest of the knob is torn down.
    tuningListener.reset();
}

// Position 0 gives -135 degrees, 0.5 straight up and 1 gives 135 degrees. Nothing is clamped, so a
// position outside 0 to 1 runs past the ends.
float SondrelKnob::angleFor (float position) noexcept
{
    return -0.75f * pi + 1.5f * pi * position;
}

// Works inwards from the edge, each radius building on an earlier one, so the order matters. With
// a centre of 60 and not compact, the ticks run from 35 to 32, the ring from 26 to 19, and the
// dent reaches 21.5.
void SondrelKnob::layoutRadii()
{
    const auto c = centre;
    tickOuterRadius = compact ? c - 21.0f : c - 25.0f;
    tickInnerRadius = tickOuterRadius - (compact ? 2.0f : 3.0f);
    outerRadius = tickInnerRadius - (compact ? 5.0f : 6.0f);
    innerRadius = outerRadius - (compact ? 5.0f : 7.0f);
    notchRadius = outerRadius - (compact ? 3.5f : 4.5f);
    ringWidth = outerRadius - innerRadius;
}

// Needs layoutRadii() first, because the gradient runs from the ring's top to its bottom, with the
// four colours at 0, 0.33, 0.66 and 1.
void SondrelKnob::refreshColours()
{
    constexpr std::array<int, 4> ids { 0x2226006, 0x2226007, 0x2226008, 0x2226009 };
    for (size_t i = 0; i < ids.size(); ++i)
        bodyColours[i] = findColour (ids[i]);
    bodyGradient = juce::ColourGradient (bodyColours[0], centre, centre - outerRadius, bodyColours[3], centre,
                                         centre + outerRadius, false);
    bodyGradient.addColour (0.33, bodyColours[1]);
    bodyGradient.addColour (0.66, bodyColours[2]);
    textColour = colourSlots[126];
}

void SondrelKnob::setTickCount (int count, int selfOscCount)
{
    count = std::max (0, count);
    tickStrokeWidth = compact || count > 49 ? 1.5f : 2.0f;
    tickPaths.resize ((size_t) count);
    // Ticks with a higher index than this get the second colour pair. With 31 ticks and a
    // selfOscCount of 5 it is 25, which leaves ticks 26 to 30; with 0 no tick qualifies.
    selfOscStart = count - selfOscCount - 1;
    numTicks = count;
    valueChanged();
    repaint();
}

bool SondrelKnob::update (bool force)
{
    const auto a = static_cast<float> (liveA->load (std::memory_order_relaxed));
    const auto b = static_cast<float> (liveB->load (std::memory_order_relaxed));
    const auto v = static_cast<float> (param.plain());
    const auto type = roundIndex (filterType.plain());

    auto* resonance = resonanceRole ? dynamic_cast<KorParamFilterRes*> (&param) : nullptr;
    // The maximum follows the type on the engine's side, which may land after the type itself.
    const auto maximum = resonance != nullptr ? resonance->getLimitEnd() : 1.0f;
    const auto maximumChanged = resonanceRole && maximum != resonanceMax;

    const auto typeChanged = type != currentType;
    if (force || typeChanged || maximumChanged)
    {
        currentType = type;
        const auto& entry = entryOf (catalogue, type);
        if (resonanceRole)
        {
            resonanceMax = maximum;
            setTickCount (entry.resonanceTickCount, entry.selfResonanceTicks);
        }
        else
        {
            setTickCount (entry.cutoffTickCount, 0);
        }
    }

    // A change of type alone ends here: setTickCount() has already rebuilt the ticks and asked for
    // a repaint.
    if (! force && ! maximumChanged && a == cachedLiveA && b == cachedLiveB && v == cachedValue)
        return false;

    cachedLiveA = a;
    cachedLiveB = b;
    auto text = param.getCurrentValueAsText();
    // The text belongs to the unmoving layers, so a different text rules out the short path even
    // when the value is the same.
    onlyLiveArcsChanged = ! force && ! typeChanged && ! maximumChanged && v == cachedValue && text == valueText;
    if (onlyLiveArcsChanged)
    {
        updateLiveArcs();
        return true;
    }

    cachedValue = v;
    // With a maximum of 0.8, a value of 0.6 gives 0.75, and 0.9 is held at 1. A maximum of 0 gives
    // position 0 and avoids the division.
    cachedNormalised = resonanceMax > 0.0f ? std::min (v, resonanceMax) / resonanceMax : 0.0f;
    valueText = std::move (text);
    valueChanged();
    return true;
}

void SondrelKnob::timerCallback()
{
    // Taken before update() replaces the paths, because the screen must also be wiped where the
    // arcs used to be.
    const auto beforeA = areaOf (liveArcA), beforeB = areaOf (liveArcB);
    const auto liveBeforeA = cachedLiveA, liveBeforeB = cachedLiveB;
    if (! update (false))
        return;
    if (! onlyLiveArcsChanged)
    {
        repaint();
        return;
    }
    // Only the arcs moved: the screen is redrawn where each moving arc was and is, and the knob's picture keeps
    // its unmoving layers.
    const juce::ScopedValueSetter<bool> arcsOnly (repaintingLiveArcs, true);
    if (cachedLiveA != liveBeforeA)
        repaint (beforeA.getUnion (areaOf (liveArcA)));
    if (cachedLiveB != liveBeforeB)
        repaint (beforeB.getUnion (areaOf (liveArcB)));
}

juce::Rectangle<int> SondrelKnob::areaOf (const juce::Path& arc)
{
    // A margin of a pixel for the edges that antialiasing touches.
    const auto bounds = arc.getBounds();
    // An empty path gives an empty rectangle, which adds nothing to the unions in timerCallback().
    return bounds.isEmpty() ? juce::Rectangle<int>() : bounds.getSmallestIntegerContainer().expanded (1);
}

void SondrelKnob::valueChanged()
{
    const auto c = centre;
    const auto p = cachedNormalised;
    const auto a = angleFor (p);

    const auto n = numTicks;
    for (int i = 0; i < n; ++i)
    {
        const auto t = n > 1 ? static_cast<float> (i) / static_cast<float> (n - 1) : 0.0f;
        // The signed distance to the pointer, full from 1 / 22.5 of the sweep (about 0.044)
        // onwards. Ticks further off keep their whole lean, opposite on the pointer's two sides.
        // Nearer ones straighten and grow by e, which is 2.5 at the pointer and about 0.76 at a
        // distance of 0.02.
        const auto k = std::clamp (22.5f * (p - t), -1.0f, 1.0f);
        const auto lean = tickLean * k;
        const auto e = 2.5f * (1.0f - std::abs (k)) * (1.0f - std::abs (k));
        const auto angle = angleFor (t);
        juce::Path line;
        line.startNewSubPath (approxPolar (c, c, tickOuterRadius + e, angle - pi * lean));
        line.lineTo (approxPolar (c, c, tickInnerRadius - 2.0f * e, angle + pi * lean));
        tickPaths[(size_t) i] = stroked (line, tickStrokeWidth);
    }

    // The ring, with a smooth dent at the pointer and round ends a notch beyond the sweep.
    const auto w = notchWidth, q = ringWidth / 2.0f, m = innerRadius + q;
    // The extra notchWidth at each end makes room for the dent. At position 0 the dent begins
    // exactly at `start`, so the first arc shrinks to nothing and does not run backwards.
    const auto start = -0.75f * pi - w, end = 0.75f * pi + w;
    const auto at = [c] (float radius, float angle) { return polar (c, c, radius, angle); };
    ringPath.clear();
    // One continuous outline: outer edge, dent, outer edge, end cap, inner edge, start cap. Only
    // this arc opens a sub-path; each later piece has to begin where the one before it stopped.
    ringPath.addCentredArc (c, c, outerRadius, outerRadius, 0.0f, start, a - w, true);
    ringPath.cubicTo (at (outerRadius, a - w / 2.0f), at (notchRadius, a - w / 2.0f), at (notchRadius, a));
    ringPath.cubicTo (at (notchRadius, a + w / 2.0f), at (outerRadius, a + w / 2.0f), at (outerRadius, a + w));
    ringPath.addCentredArc (c, c, outerRadius, outerRadius, 0.0f, a + w, end);
    const auto endCentre = at (m, end);
    // The caps are half circles about the middle of the ring's width. Rotated by the end angle, 0
    // points outwards and pi inwards, so this one leads from the outer edge to the inner.
    ringPath.addCentredArc (endCentre.x, endCentre.y, q, q, end, 0.0f, pi);
    ringPath.addCentredArc (c, c, innerRadius, innerRadius, 0.0f, end, start);
    const auto startCentre = at (m, start);
    ringPath.addCentredArc (startCentre.x, startCentre.y, q, q, start, pi, 2.0f * pi);
    ringPath.closeSubPath();

    const auto dot = at (innerRadius - 4.5f, a);
    dotPath.clear();
    dotPath.addEllipse (dot.x - 3.0f, dot.y - 3.0f, 6.0f, 6.0f);
    dotOutlinePath = stroked (dotPath, 1.0f);
    updateLiveArcs();
}

void SondrelKnob::updateLiveArcs()
{
    const auto c = centre;
    const auto a = angleFor (cachedNormalised);
    const auto arc = [&] (float live, float radius)
    {
        juce::Path path;
        const auto to = angleFor (resonanceMax > 0.0f ? live / resonanceMax : 0.0f);
        // A live value at the pointer, or one that is not finite, leaves the path empty. With a
        // maximum of 0.8, a live 0.4 ends straight up; the arc may run either way from the
        // pointer.
        if (std::isfinite (to) && to != a)
        {
            path.addCentredArc (c, c, radius, radius, 0.0f, a, to, true);
            return stroked (path, 1.0f);
        }
        return path;
    };
    liveArcA = arc (cachedLiveA, innerRadius - 3.0f);
    liveArcB = arc (cachedLiveB, innerRadius - 6.0f);
}

void SondrelKnob::resized()
{
    colourSlots.refreshAll();
    // The centre serves for both x and y, so the knob is taken to be as high as it is wide. Radii,
    // then colours, then paths must follow in this order.
    centre = static_cast<float> (getWidth()) / 2.0f;
    layoutRadii();
    refreshColours();

    const auto ic = static_cast<int> (centre);
    textBox = { ic - 25, ic + (resonanceRole ? 33 : 46), 50, 12 };
    textEditor.setBounds (textBox);
    if (auto* lookAndFeel = KorLnF::of (*this))
        textEditor.setFont (juce::Font (lookAndFeel->getDefaultTextSize()));
    const auto editor = textEditor.getBounds();
    textArea = juce::Rectangle<int> (editor.getX() + (editor.getWidth() - editor.getWidth() / 2) / 2, editor.getY(),
                                     editor.getWidth() / 2, editor.getHeight());
    gestureArea = getLocalBounds();

    hitPath.clear();
    hitPath.addEllipse (getLocalBounds().toFloat());
    valueChanged();
    repaint();
}

void SondrelKnob::paint (juce::Graphics& g)
{
    if (layersToPaint != Layers::moving)
        paintUnmovingLayers (g);
    if (layersToPaint != Layers::unmoving)
        paintMovingLayers (g);
}

void SondrelKnob::paintUnmovingLayers (juce::Graphics& g)
{
    g.setColour (shadowColour.withAlpha (static_cast<juce::uint8> (0x1a)));
    g.fillPath (ringPath, juce::AffineTransform::translation (0.0f, 2.0f));
    g.setColour (shadowColour.withAlpha (static_cast<juce::uint8> (0x33)));
    g.fillPath (ringPath, juce::AffineTransform::translation (0.0f, 1.0f));
    g.setGradientFill (bodyGradient);
    g.fillPath (ringPath);

    const auto hot = isMouseOverOrDragging() && hoverState == 0;
    const auto p = cachedNormalised;
    const auto n = numTicks;
    for (int i = 0; i < n; ++i)
    {
        const auto t = n > 1 ? static_cast<float> (i) / static_cast<float> (n - 1) : 0.0f;
        // The glow reaches 1 / 15 of the sweep, about 0.067, to either side. A tick exactly at the
        // pointer does not count as passed but has glow 1: full brightness, no saturation, alpha
        // 0.91 (232). One far ahead gets brightness 0.8, saturation 0.5 and alpha 0.11 (28).
        const auto k = std::clamp (15.0f * (t - p), -1.0f, 1.0f);
        const auto glow = (1.0f - std::abs (k)) * (1.0f - std::abs (k));
        const auto passed = p > t;
        const auto base = i > selfOscStart ? colourSlots[hot ? 62 : 60] : colourSlots[hot ? 2 : 0];
        auto colour = base.withBrightness (std::min (1.0f, (passed ? 1.0f : 0.8f) + glow))
                          .withSaturation (passed ? base.getSaturation() : std::max (0.0f, 0.5f - 0.8f * glow));
        const auto alpha = passed ? 1.0f : 0.8f * glow + 0.11f;
        colour = colour.withAlpha (static_cast<juce::uint8> (std::clamp (juce::roundToInt (alpha * 255.0f), 0, 255)));
        if (hot)
            colour = colour.brighter (0.4f);
        g.setColour (colour);
        g.fillPath (tickPaths[(size_t) i]);
    }

    if (! isEditorShowing())
    {
        const auto overText = hoverState == 1 && ! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
        g.setColour (overText ? colourSlots[0] : textColour);
        g.setFont (textEditor.getFont());
        g.drawText (valueText, textEditor.getBounds(), juce::Justification::centred, true);
    }
}

void SondrelKnob::paintMovingLayers (juce::Graphics& g)
{
    g.setColour (colourSlots[0]);
    g.fillPath (liveArcA);
    g.fillPath (liveArcB);
    // The dot comes after the arcs because it lies across both: it spans innerRadius - 7.5 to
    // innerRadius - 1.5, and they run at - 3 and - 6.
    g.setColour (juce::Colours::white);
    g.fillPath (dotPath);
    g.setColour (juce::Colours::black);
    g.fillPath (dotOutlinePath);
}

bool SondrelKnob::hitTest (int x, int y)
{
    return hitPath.contains (static_cast<float> (x), static_cast<float> (y), 1.0f);
}

//==============================================================================
SondrelRadialKnobLegend::SondrelRadialKnobLegend (KorParam& p, KorParam& type, const FilterCatalogue& catalogueToUse)
    : param (p), filterType (type), currentType (roundIndex (type.plain())), catalogue (catalogueToUse)
{
    loadLabels();
    setRepaintsOnMouseActivity (true);
}

void SondrelRadialKnobLegend::loadLabels()
{
    const auto& entry = entryOf (catalogue, currentType);
    labels = resonanceMode ? entry.resonanceScaleTexts : entry.cutoffScaleTexts;
}

void SondrelRadialKnobLegend::setResonanceMode()
{
    resonanceMode = true;
    loadLabels();
    needsRefresh = true;
}

// The number that findSelected() compares with the label positions. In resonance mode it is the
// share of the current maximum, so half the maximum gives 0.5, and a maximum of 0 gives 0.
double SondrelRadialKnobLegend::readValue() const noexcept
{
    if (resonanceMode)
        if (auto* resonance = dynamic_cast<const KorParamFilterRes*> (&param))
        {
            const auto maximum = resonance->getLimitEnd();
            return maximum > 0.0f ? std::clamp (param.plain() / maximum, 0.0, 1.0) : 0.0;
        }
    return param.plain();
}

// The plain value that belongs to the last label; mouseDown() multiplies a label's position by it.
float SondrelRadialKnobLegend::top() const noexcept
{
    if (resonanceMode)
        if (auto* resonance = dynamic_cast<const KorParamFilterRes*> (&param))
            return resonance->getLimitEnd();
    return param.getRange().endFloat;
}

void SondrelRadialKnobLegend::findSelected()
{
    selectedIndex = -1;
    const auto n = labels.size();
    // Only an exact match selects a label: with five labels, 0.25 selects index 1 and 0.3 none.
    // The division is done in float, as in mouseDown(), before widening. Fewer than two labels
    // select nothing.
    for (int i = 0; i < n && n > 1; ++i)
        if (static_cast<double> (static_cast<float> (i) / static_cast<float> (n - 1)) == cachedValue)
            selectedIndex = i;
}

bool SondrelRadialKnobLegend::update (bool force)
{
    const auto v = readValue();
    const auto type = roundIndex (filterType.plain());
    // resized() fits the label boxes to the new texts and asks for its own repaint, so an unforced
    // change of type may still return false below.
    if (force || needsRefresh || type != currentType)
    {
        currentType = type;
        loadLabels();
        resized();
        needsRefresh = false;
        if (force)
        {
            cachedValue = v;
            findSelected();
            return true;
        }
    }
    if (v != cachedValue)
    {
        cachedValue = v;
        findSelected();
        return true;
    }
    return false;
}

void SondrelRadialKnobLegend::resized()
{
    if (getHeight() < 1)
        return;

    colourSlots.refreshAll();
    labelColour = colourSlots[0];
    dimColour = colourSlots[54];
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    selectedGradient =
        juce::ColourGradient (labelColour.withBrightness (1.0f), 0.0f, 0.0f, labelColour.darker (0.4f), w, h, true);
    labelGradient = juce::ColourGradient (juce::Colours::white, gradientCentre.x, gradientCentre.y,
                                          dimColour.darker (0.4f), w, h, true);

    cx = w / 2.0f;
    cy = h / 2.0f;
    outerRadius = w / 2.0f - 3.0f;
    innerRadius = outerRadius - (resonanceMode ? 12.0f : 14.0f);
    labelRadius = (innerRadius + outerRadius) / 2.0f;
    const auto n = labels.size();
    angleStep = n > 1 ? 1.5f * pi / static_cast<float> (n - 1) : 0.0f;

    labelBoxes.clear();
    for (int i = 0; i < n; ++i)
    {
        const auto alpha = startAngle + static_cast<float> (i) * angleStep;
        labelBoxes.emplace_back (cx + labelRadius * std::sin (alpha) - 10.0f,
                                 cy - labelRadius * std::cos (alpha) - 5.0f, 20.0f, 10.0f);
    }

    // About 147.6 degrees, beyond the 135 at which mouseMove() places the outermost labels, so the
    // mouse is still caught a little past them. The path is used for hit testing and is not drawn.
    constexpr float bandEnd = 2.57611f;
    const auto inner = innerRadius - 2.0f, outer = outerRadius + 2.0f;
    ringPath.clear();
    ringPath.addCentredArc (cx, cy, outer, outer, 0.0f, -bandEnd, bandEnd, true);
    ringPath.addCentredArc (cx, cy, inner, inner, 0.0f, bandEnd, -bandEnd);
    ringPath.closeSubPath();

    findSelected();
    repaint();
}

void SondrelRadialKnobLegend::paint (juce::Graphics& g)
{
    g.setFont (10.0f);
    const auto draw = [&] (int i)
    { g.drawText (labels[i], labelBoxes[(size_t) i], juce::Justification::centred, true); };
    // Later passes cover earlier ones, so a label that is both hovered and selected ends up in the
    // selected colours.
    g.setGradientFill (labelGradient);
    for (int i = 0; i < labels.size(); ++i)
        draw (i);
    if (hoveredIndex >= 0 && hoveredIndex < labels.size())
    {
        g.setColour (labelColour.brighter (0.4f));
        draw (hoveredIndex);
    }
    if (selectedIndex >= 0 && selectedIndex < labels.size())
    {
        g.setGradientFill (selectedGradient);
        draw (selectedIndex);
    }
}

void SondrelRadialKnobLegend::mouseMove (const juce::MouseEvent& event)
{
    const auto n = labels.size();
    if (n < 2)
    {
        hoveredIndex = -1;
        selectedIndex = -1;
        repaint();
        return;
    }
    const auto position = event.getPosition();
    const auto angle = std::atan2 (static_cast<float> (position.x) - cx, cy - static_cast<float> (position.y));
    // Picks the nearest label: with five, straight up gives 0.5 * 4 + 0.5, cut to 2. The band goes
    // past the last label, so with 13 labels its far end gives 13, which is why paint() and
    // mouseDown() check the range.
    hoveredIndex = static_cast<int> ((angle + 0.75f * pi) / (1.5f * pi) * static_cast<float> (n - 1) + 0.5f);
    findSelected();
    repaint();
}

void SondrelRadialKnobLegend::mouseExit (const juce::MouseEvent&)
{
    hoveredIndex = -1;
    selectedIndex = -1;
    findSelected();
    repaint();
}

void SondrelRadialKnobLegend::mouseDown (const juce::MouseEvent& event)
{
    // Only a label that exists takes a click: an empty legend or a point past its ends does nothing.
    const auto n = labels.size();
    if (event.mods.isRightButtonDown() || n < 2 || hoveredIndex < 0 || hoveredIndex >= n)
        return;
    // The label is the one found by the last mouseMove(), not by the click's own position. Index 3
    // of five labels with a top of 0.8 sets 0.75 * 0.8 = 0.6.
    const auto value = static_cast<float> (hoveredIndex) / static_cast<float> (n - 1) * top();
    param.setPlainValueAsGesture (value);
    cachedValue = readValue();
    findSelected();
    repaint();
}

bool SondrelRadialKnobLegend::hitTest (int x, int y)
{
    return ringPath.contains (static_cast<float> (x), static_cast<float> (y), 1.0f);
}

//==============================================================================
void SondrelPhaseButton::resized()
{
    colourSlots.refreshAll();
    const auto cx = static_cast<float> (getWidth()) / 2.0f, cy = static_cast<float> (getHeight()) / 2.0f;
    juce::Path icon;
    icon.addEllipse (cx - 4.5f, cy - 4.5f, 9.0f, 9.0f);
    icon.startNewSubPath (cx - 4.5f, cy - 4.5f);
    icon.lineTo (cx + 4.5f, cy + 4.5f);
    iconPath = stroked (icon, 1.0f, 2.0f);
}

void SondrelPhaseButton::paint (juce::Graphics& g)
{
    const auto over = isMouseOverOrDragging();
    const auto inverted = cachedInt < 0;
    // The sign of cachedInt alone picks the colour: slot 0 when negative, slot 1 for zero and
    // above, with 2 and 3 taking their places under the pointer.
    g.setColour (colourSlots[inverted ? (over ? 2 : 0) : (over ? 3 : 1)]);
    g.fillPath (iconPath);
}
