#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the widgets sit, in the main window's logical pixels (960 x 514). The editor places its widgets at
    these points; the pictures put their wells, grooves and seats under them. */
namespace Layout
{
constexpr int width = 960, height = 514;
constexpr float imageScale = 2.0f; // pictures are stored at twice the logical size

constexpr float corner = 5.0f; // the look-and-feel's corner radius

// Bands and panels.
constexpr float bandBottom = 33.0f; // header band; the chooser opens here
inline const juce::Rectangle<float> filterPanel { 0.0f, 33.0f, 960.0f, 218.0f };
inline const juce::Rectangle<float> modulationRow { 1.0f, 255.0f, 958.0f, 214.0f };
constexpr int bottomBarTop = height - 53; // the bar is 960 x 53

// Filter tabs: the strip is 695 x 54; tab x, width and the inset of its name box.
constexpr int stripWidth = 695, stripHeight = 54;
struct Tab
{
    float x, width, inset;
};
constexpr Tab tabs[3] { { 36.0f, 214.0f, 16.0f }, { 250.0f, 210.0f, 12.0f }, { 460.0f, 235.0f, 14.0f } };
constexpr float nameBoxY = 6.0f, nameBoxWidth = 199.0f, nameBoxHeight = 25.0f;

// Header buttons.
inline const juce::Point<float> settingsGear { 21.0f, 20.0f };
inline const juce::Rectangle<float> routingButton { 662.0f, 0.0f, 146.0f, 36.0f };
inline const juce::Rectangle<float> undoButton { 847.0f, 14.0f, 16.0f, 10.0f };
inline const juce::Rectangle<float> redoButton { 890.0f, 14.0f, 16.0f, 10.0f };
inline const juce::Point<float> bypassCentre { 938.5f, 19.5f };

// Filter panel controls (the panel starts at y 28 in the window).
inline const juce::Point<float> cutoffCentre { 221.0f, 133.0f };
constexpr float cutoffRadius = 54.0f; // the knob's ring; its ticks reach out to 63, its labels start at 71
constexpr float cutoffWellRadius = 58.0f, cutoffGuideRadius = 66.5f;
inline const juce::Point<float> resonanceCentre { 388.0f, 159.0f };
constexpr float resonanceRadius = 35.0f; // ticks out to 42, labels from 48
constexpr float resonanceWellRadius = 38.0f, resonanceGuideRadius = 45.0f;
inline const juce::Point<float> wetCentre { 821.0f, 100.0f }, panCentre { 821.0f, 184.0f };
constexpr float smallKnobRadius = 24.0f;
constexpr float inputGrooveX = 73.0f, outputGrooveX = 887.0f;
constexpr float grooveTop = 66.5f, grooveBottom = 159.5f; // the slider's travel
inline const juce::Rectangle<float> inputMeter { 1.0f, 83.0f, 21.0f, 77.0f },
    outputMeter { 938.0f, 83.0f, 21.0f, 77.0f };
inline const juce::Rectangle<float> inputValue { 57.0f, 171.0f, 32.0f, 14.0f },
    outputValue { 871.0f, 171.0f, 32.0f, 14.0f };
inline const juce::Rectangle<float> cutoffSeat { 202.0f, 201.0f, 38.0f, 24.0f };
inline const juce::Rectangle<float> resonanceSeat { 369.0f, 201.0f, 38.0f, 24.0f };
inline const juce::Rectangle<float> filterInSeat { 54.0f, 184.0f, 38.0f, 20.0f };
inline const juce::Rectangle<float> filterOutSeat { 868.0f, 184.0f, 38.0f, 20.0f };
inline const juce::Rectangle<float> coarseFine { 191.0f, 192.0f, 60.0f, 13.0f };
inline const juce::Rectangle<float> title { 312.0f, 56.0f, 140.0f, 35.0f };
inline const juce::Point<float> panicCentre { 441.5f, 236.5f };
inline const juce::Point<float> phaseCentre { 821.0f, 142.0f }, midSideCentre { 857.0f, 142.0f };
constexpr float algorithmSliderX = 471.0f, algorithmSliderY = 51.0f, algorithmSliderWidth = 74.0f;
inline const juce::Rectangle<float> algorithmPlate { 466.0f, 44.0f, 306.0f, 200.0f };

// The algorithm slider's pictures, in the composite's own pixels.
inline const juce::Rectangle<int> sliderBackground { 8, 11, 38, 145 };
inline const juce::Rectangle<int> sliderIdle { 0, 10, 49, 145 };
inline const juce::Rectangle<int> bipolarScale { 3, 15, 4, 95 };
constexpr float sliderCentreX = 19.0f; // in the slider's own pixels (it starts at x 8)
constexpr float sliderTravelTop = 15.5f, sliderTravelBottom = 108.5f;
inline const juce::Rectangle<float> sliderValue { 3.0f, 120.0f, 32.0f, 14.0f };   // in the slider
inline const juce::Rectangle<float> sliderButton { 11.0f, 133.0f, 32.0f, 20.0f }; // in the composite
constexpr int thumbWidth = 34, thumbHeight = 27;                                  // drawn at 1/8 of the stored picture
constexpr float thumbCapWidth = 24.0f, thumbCapHeight = 17.0f, thumbCapCorner = 4.0f;

// Filter chooser: open over (0, 33, 960, 223); grid and information pane in its own pixels.
constexpr int chooserHeight = 223;
inline const juce::Rectangle<float> chooserGrid { 2.0f, 9.0f, 741.0f, 205.0f };
inline const juce::Rectangle<float> chooserPane { 755.0f, 9.0f, 207.0f, 197.0f };

// Bottom bar, in its own pixels (960 x 53).
inline const juce::Point<float> barWetCentre { 568.0f, 32.0f }, barMainOutCentre { 720.0f, 32.0f };
constexpr float barKnobRadius = 27.0f;
constexpr float barOverlap = 8.0f; // the top of the bar lies over the modulation row
inline const juce::Rectangle<float> presetDisplay { 183.0f, 10.0f, 261.0f, 40.0f };
inline const juce::Rectangle<float> levelMeter { 802.0f, 21.0f, 118.0f, 20.0f };
inline const juce::Point<float> clipCentre { 939.0f, 31.0f };
inline const juce::Rectangle<float> browserGlow { 145.0f, 10.0f, 329.0f, 45.0f };

// Settings screen: the four section headers.
struct Section
{
    float x, width;
};
constexpr Section settingsSections[4] { { 29.0f, 183.0f }, { 241.0f, 238.0f }, { 508.0f, 184.0f }, { 721.0f, 210.0f } };
constexpr float settingsHeaderY = 50.0f;
} // namespace Layout
