/*
 * Draws stereo level meters from atomics, and the labels that go beside a meter. A timer callback
 * calls sample(), which caches levels and clip states and reports whether they changed; the
 * callback then converts the levels to positions from 0 to 1 and asks for a repaint, so paint()
 * works from cached fields alone. The two position scales run in opposite directions, so a paint()
 * has to match the scale its timerCallback() writes. In the Sondrel meters resized() prepares the
 * bars, gradient and colours, and must run before painting.
 */
#include "ui/modulation/amount/LevelMeters.h"

#include "ui/kit/KorColourIds.h"
#include "ui/modulation/amount/ColourSteps.h"

#include <cmath>
#include <cstring>

namespace
{
/** log2 from the float's exponent and a parabola through its mantissa; exact at powers of two. */
float approximateLog2 (float x) noexcept
{
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    const auto exponent = (int) ((bits >> 23) & 0xff);
    // The exponent bits are replaced by those of 1.0, so m lands in the range from 1 up to, but
    // not including, 2.
    std::uint32_t mantissaBits = (bits & 0x007fffffu) | 0x3f800000u;
    float m;
    std::memcpy (&m, &mantissaBits, sizeof m);
    // The parabola gives 1 at m = 1, so 128 is subtracted rather than the usual bias of 127. For
    // 0.75 the exponent is 126 and m is 1.5: -2 + 2.25 - 0.667 = -0.417, against a true -0.415.
    // The sign bit is dropped, so x has to be positive.
    return (float) (exponent - 128) + m * (2.0f - m / 3.0f) - 2.0f / 3.0f;
}

juce::Colour resolved (juce::Component& component, int colourId)
{
    return component.findColour (colourId);
}
} // namespace

//==============================================================================
StereoMeter::StereoMeter (const std::atomic<float>* left, const std::atomic<float>* right, std::atomic<bool>* leftFlag,
                          std::atomic<bool>* rightFlag)
    : leftLevel (left), rightLevel (right), leftClipFlag (leftFlag), rightClipFlag (rightFlag)
{
    registerClipFlag (leftClipFlag);
    registerClipFlag (rightClipFlag);
    // JUCE then skips clipping to the bounds, so paint() here and in the subclasses has to keep
    // its drawing inside them.
    setPaintingIsUnclipped (true);
    // Makes the cached value differ from the current one, so the first sample() reports a change
    // and the positions get computed even when the meter starts in silence.
    lastRight = rightLevel->load (std::memory_order_relaxed) + 1.0f;
    StereoMeter::timerCallback();
}

StereoMeter::~StereoMeter()
{
    stopTimer();
}

void StereoMeter::registerClipFlag (std::atomic<bool>* flag)
{
    // Null is skipped so that mouseDown() can store through the entries unchecked; as the
    // container is a set, a flag registered twice is held once.
    if (flag != nullptr)
        clipFlags.insert (flag);
}

void StereoMeter::mouseDown (const juce::MouseEvent&)
{
    // Only the shared flags are cleared here. The lights on screen follow when the next sample()
    // notices the difference.
    for (auto* flag : clipFlags)
        flag->store (false, std::memory_order_relaxed);
}

bool StereoMeter::sample (float floor)
{
    auto left = leftLevel->load (std::memory_order_relaxed);
    auto right = rightLevel->load (std::memory_order_relaxed);
    // Written as a negated comparison so that a level that is not a number becomes zero too; it
    // would otherwise differ from itself at each tick and repaint without end.
    if (! (left > floor))
        left = 0.0f;
    if (! (right > floor))
        right = 0.0f;
    const auto clipL = leftClipFlag->load (std::memory_order_relaxed);
    const auto clipR = rightClipFlag->load (std::memory_order_relaxed);

    // The floor has been applied by now, so movement below it causes no repaint.
    if (left == lastLeft && right == lastRight && clipL == leftClip && clipR == rightClip)
        return false;

    lastLeft = left;
    lastRight = right;
    leftClip = clipL;
    rightClip = clipR;
    return true;
}

float StereoMeter::logPosition (float level) noexcept
{
    // The lower limit keeps silence away from the logarithm of zero and lands it at almost 1, the
    // empty end. A level of 0.5 gives -(-1) / 8 = 0.125.
    const auto v = juce::jlimit (0.0039125f, 1.0f, level);
    return juce::jmin (1.0f, -approximateLog2 (v) / 8.0f);
}

void StereoMeter::timerCallback()
{
    if (! sample (0.0025f))
        return;

    leftPosition = logPosition (lastLeft);
    rightPosition = logPosition (lastRight);
    repaint();
}

void StereoMeter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    juce::ColourGradient gradient (juce::Colour (0xffff0000), 0.0f, 0.0f, juce::Colour (0xff008000), 0.0f, h, false);
    gradient.addColour (0.25, juce::Colour (0xffffff00));
    g.setGradientFill (gradient);

    const auto column = [&] (float x, float position, bool clip)
    {
        // Position 0 fills the column and 1 empties it, below the clip light and a 1 px gap. With
        // h = 104 and position 0.125, top is 16.5 and the bar is 87.5 high.
        const auto top = (h - 4.0f) * position + 4.0f;
        // Set again for each column, because the clip light of the previous one replaced the fill.
        g.setGradientFill (gradient);
        g.fillRect (x, top, w / 2.0f - 4.0f, h - top);
        g.setColour (clip ? juce::Colour (0xffff0000) : juce::Colour (0xff8b0000));
        g.fillRect (x, 0.0f, w / 2.0f - 4.0f, 3.0f);
    };
    column (2.0f, leftPosition, leftClip);
    column (w / 2.0f + 2.0f, rightPosition, rightClip);
}

//==============================================================================
SondrelLevelMeter::SondrelLevelMeter (const std::atomic<float>* left, const std::atomic<float>* right,
                                      std::atomic<bool>* leftFlag, std::atomic<bool>* rightFlag)
    : StereoMeter (left, right, leftFlag, rightFlag)
{
    // The base constructor has already cached the levels and filled in logPosition() values, where
    // silence is almost 1. Without this second forced change a silent meter would keep them and
    // show full bars.
    lastRight = rightLevel->load (std::memory_order_relaxed) + 1.0f;
    SondrelLevelMeter::timerCallback();
}

float SondrelLevelMeter::position (float level) noexcept
{
    // This scale grows with the level: 0 stays 0, 0.5 gives about 0.816 and 1 gives 1. sample()
    // has removed negative values before they reach the root.
    const auto x = juce::jmin (level, 1.0f);
    return std::sqrt (2.0f * x / (x + 1.0f));
}

void SondrelLevelMeter::timerCallback()
{
    // The curve is steep near zero: 0.0025, the plain meter's floor, already sits at about 0.07.
    // The lower floor lets the bar shrink to about 0.014 before it disappears.
    if (! sample (0.0001f))
        return;

    leftPosition = position (lastLeft);
    rightPosition = position (lastRight);
    repaint();
}

void SondrelLevelMeter::refreshColours()
{
    // Runs at the start of both resized() methods, because their gradients read colourSlots[0]. A
    // changed palette therefore shows after the next layout, not on a mere repaint.
    colourSlots.refreshAll();
    trackColour = juce::Colour (0x66000104);
    clipOff = resolved (*this, KorColourIds::meterClipOff);
    clipOn = resolved (*this, KorColourIds::meterClipOn);
}

void SondrelLevelMeter::resized()
{
    refreshColours();
    const auto h = (float) getHeight();

    leftBar = { 7.0f, 7.0f, 2.0f, h - 7.0f };
    rightBar = { 12.0f, 7.0f, 2.0f, h - 7.0f };
    leftTrack.clear();
    leftTrack.addRoundedRectangle (leftBar, 1.0f);
    rightTrack.clear();
    rightTrack.addRoundedRectangle (rightBar, 1.0f);
    leftDot.clear();
    leftDot.addRoundedRectangle (7.0f, 2.0f, 2.0f, 2.0f, 1.0f);
    rightDot.clear();
    rightDot.addRoundedRectangle (12.0f, 2.0f, 2.0f, 2.0f, 1.0f);
    // The scale is the bar's full length and the offset its top edge; paint() relies on both
    // agreeing with the bar rectangles.
    scale = h - 7.0f;
    offset = 7.0f;

    const auto c0 = colourSlots[0];
    gradient = {};
    gradient.point1 = { 0.0f, 0.0f };
    gradient.point2 = { 0.0f, h };
    gradient.isRadial = false;
    gradient.addColour (0.0, juce::Colour (0xffdf7c85));
    gradient.addColour (0.13, juce::Colour (0xffdf7c85));
    gradient.addColour (0.25, juce::Colour (0xfff4c891));
    gradient.addColour (0.52, c0);
    gradient.addColour (1.0, ColourSteps::darkened (c0, 5, 7));
}

void SondrelLevelMeter::paint (juce::Graphics& g)
{
    g.setColour (trackColour);
    g.fillPath (leftTrack);
    g.fillPath (rightTrack);

    g.setGradientFill (gradient);
    for (const auto& [bar, position] : { std::pair { leftBar, leftPosition }, std::pair { rightBar, rightPosition } })
    {
        // The bar grows upwards from its fixed bottom edge. With h = 69 the scale is 62, so
        // position 0.5 gives top = 62 - 31 + 7 = 38 and a height of 31.
        const auto top = scale - scale * position + offset;
        const auto height = juce::jmax (0.0f, bar.getBottom() - top);
        if (height > 0.0f)
            g.fillRoundedRectangle (bar.getX(), top, bar.getWidth(), height, 1.0f);
    }

    g.setColour (leftClip ? clipOn : clipOff);
    g.fillPath (leftDot);
    g.setColour (rightClip ? clipOn : clipOff);
    g.fillPath (rightDot);
}

//==============================================================================
void SondrelLevelMeterMain::resized()
{
    refreshColours();
    const auto w = (float) getWidth();

    leftBar = { 0.0f, 7.0f, w - 7.0f, 2.0f };
    rightBar = { 0.0f, 12.0f, w - 7.0f, 2.0f };
    leftTrack.clear();
    leftTrack.addRoundedRectangle (leftBar, 1.0f);
    rightTrack.clear();
    rightTrack.addRoundedRectangle (rightBar, 1.0f);
    leftDot.clear();
    leftDot.addRoundedRectangle (w - 2.0f, 7.0f, 2.0f, 2.0f, 1.0f);
    rightDot.clear();
    rightDot.addRoundedRectangle (w - 2.0f, 12.0f, 2.0f, 2.0f, 1.0f);
    scale = w - 7.0f;
    offset = 0.0f;

    const auto c0 = colourSlots[0];
    // The vertical meter's stops mirrored, since loud is now at the right: 0.52 becomes 0.48, 0.25
    // becomes 0.75 and 0.13 becomes 0.87.
    gradient =
        juce::ColourGradient (ColourSteps::darkened (c0, 5, 7), 0.0f, 0.0f, juce::Colour (0xffdf7c85), w, 0.0f, false);
    gradient.addColour (0.48, c0);
    gradient.addColour (0.75, juce::Colour (0xfff4c891));
    gradient.addColour (0.87, juce::Colour (0xffdf7c85));
}

void SondrelLevelMeterMain::paint (juce::Graphics& g)
{
    g.setColour (trackColour);
    g.fillPath (leftTrack);
    g.fillPath (rightTrack);

    g.setGradientFill (gradient);
    for (const auto& [bar, position] : { std::pair { leftBar, leftPosition }, std::pair { rightBar, rightPosition } })
    {
        const auto width = scale * position;
        if (width > 0.0f)
            g.fillRoundedRectangle (0.0f, bar.getY(), width, bar.getHeight(), 1.0f);
    }

    g.setColour (leftClip ? clipOn : clipOff);
    g.fillPath (leftDot);
    g.setColour (rightClip ? clipOn : clipOff);
    g.fillPath (rightDot);
}

//==============================================================================
BasicMeterLegend::BasicMeterLegend (juce::StringArray labelsToShow, float height)
    : labels (std::move (labelsToShow)), fontHeight (height)
{
    // Clicks pass through the labels to whatever lies beneath them.
    setInterceptsMouseClicks (false, false);
}

juce::Rectangle<int> BasicMeterLegend::getCell (int i) const
{
    // At least one cell is assumed, so an empty label list does not divide by zero.
    const auto n = juce::jmax (1, labels.size());
    if (horizontal)
    {
        const auto w = (float) getWidth() / (float) n;
        // The start is rounded from the exact width, so errors do not add up: three labels over
        // 100 px start at 0, 33 and 67.
        return juce::Rectangle<float> ((float) i * w, 0.0f, w, (float) getHeight()).toNearestInt();
    }
    const auto h = (float) getHeight() / (float) n;
    return juce::Rectangle<float> (0.0f, (float) i * h, (float) getWidth(), h).toNearestInt();
}

void BasicMeterLegend::resized()
{
    colourSlots.refreshAll();
    // The text is laid out here once and paint() only draws it, so a change to horizontal or
    // rightJustify needs another resized() to show.
    glyphs.clear();

    const auto justification = horizontal     ? juce::Justification::centredTop
                               : rightJustify ? juce::Justification::centredRight
                                              : juce::Justification::centredLeft;
    for (int i = 0; i < labels.size(); ++i)
    {
        const auto cell = getCell (i).toFloat();
        juce::GlyphArrangement run;
        // At most two lines, and a minimum scale of 1.0, so long labels are not squeezed
        // horizontally.
        run.addFittedText (juce::Font (fontHeight), labels[i], cell.getX(), cell.getY(), cell.getWidth(),
                           cell.getHeight(), justification, 2, 1.0f);
        glyphs.push_back (std::move (run));
    }
}

void BasicMeterLegend::paint (juce::Graphics& g)
{
    g.setColour (colourSlots[firstColourChoice ? 7 : 55]);
    for (const auto& run : glyphs)
        run.draw (g);
}
