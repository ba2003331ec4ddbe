#pragma once

#include <juce_graphics/juce_graphics.h>

// The browser's own glyphs, shared by the skin and the buttons that draw them.

/** The favourite mark in the unit square: a heart, generated from the design's outline. */
inline juce::Path makeFavouriteIconPath()
{
    juce::Path icon;
    icon.startNewSubPath (0.4587f, 0.85f);
    icon.cubicTo (0.4375f, 0.8261f, 0.3844f, 0.7797f, 0.3408f, 0.7468f);
    icon.cubicTo (0.2116f, 0.6492f, 0.194f, 0.6351f, 0.1415f, 0.5868f);
    icon.cubicTo (0.0448f, 0.4977f, 0.0037f, 0.4082f, 0.0039f, 0.2869f);
    icon.cubicTo (0.0039f, 0.2277f, 0.008f, 0.2049f, 0.0246f, 0.17f);
    icon.cubicTo (0.0527f, 0.1107f, 0.0941f, 0.0667f, 0.1471f, 0.0398f);
    icon.cubicTo (0.1847f, 0.0207f, 0.2032f, 0.0123f, 0.2659f, 0.0119f);
    icon.cubicTo (0.3314f, 0.0116f, 0.3452f, 0.0192f, 0.3838f, 0.0404f);
    icon.cubicTo (0.4307f, 0.0662f, 0.4791f, 0.1213f, 0.489f, 0.1605f);
    icon.lineTo (0.4952f, 0.1846f);
    icon.lineTo (0.5104f, 0.1513f);
    icon.cubicTo (0.5964f, -0.0369f, 0.8709f, -0.0341f, 0.9664f, 0.156f);
    icon.cubicTo (0.9967f, 0.2163f, 1.0f, 0.345f, 0.9731f, 0.4176f);
    icon.cubicTo (0.9381f, 0.5122f, 0.8723f, 0.5843f, 0.7201f, 0.6948f);
    icon.cubicTo (0.6203f, 0.7673f, 0.5073f, 0.8769f, 0.4995f, 0.8923f);
    icon.cubicTo (0.4903f, 0.9102f, 0.499f, 0.8951f, 0.4587f, 0.85f);
    icon.closeSubPath();
    return icon;
}

/** The MIDI controller mark in a 10 x 10 box: a disc with a narrow notch from its upper-right rim to its centre,
    left open. */
inline juce::Path makeMidiCCIconPath()
{
    juce::Path icon;
    icon.startNewSubPath (5.0f, 10.0f);
    icon.cubicTo (7.76142f, 10.0f, 10.0f, 7.76142f, 10.0f, 5.0f);
    icon.cubicTo (10.0f, 3.98092f, 9.69512f, 3.03304f, 9.1716f, 2.24261f);
    icon.lineTo (6.16165f, 5.25256f);
    icon.cubicTo (5.77113f, 5.64309f, 5.13796f, 5.64309f, 4.74744f, 5.25256f);
    icon.cubicTo (4.35691f, 4.86204f, 4.35691f, 4.22887f, 4.74744f, 3.83835f);
    icon.lineTo (7.75739f, 0.828397f);
    icon.cubicTo (6.96696f, 0.304877f, 6.01908f, 0.0f, 5.0f, 0.0f);
    icon.cubicTo (2.23858f, 0.0f, 0.0f, 2.23858f, 0.0f, 5.0f);
    icon.cubicTo (0.0f, 7.76142f, 2.23858f, 10.0f, 5.0f, 10.0f);
    return icon;
}
