#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** The drawn envelope, which is also the editor of its four stages: a horizontal drag lengthens the
    attack, decay or release under the pointer, a vertical drag on the plateau sets the sustain level. */
class AdsrControl : public ParamComponent, public juce::TooltipClient
{
public:
    AdsrControl (KorParam& attack, KorParam& decay, KorParam& sustain, KorParam& release,
                 ModulationSlotColours& colours, int slot);
    ~AdsrControl() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    juce::String getTooltip() override { return getName(); }

    enum Segment
    {
        none = 0,
        attackSegment,
        decaySegment,
        sustainSegment,
        releaseSegment
    };

    int getHovered() const noexcept { return hovered; }
    /** The borders of the stages, for hit testing: end of attack, of decay, of the plateau. */
    std::array<int, 3> getBorders() const noexcept { return { xA, xD, xS }; }
    float getReleaseEnd() const noexcept { return releasePath.getCurrentPosition().x; }
    bool isDim (int segment) const noexcept { return cached[(size_t) (segment - 1)] == 0.0f; }

    float curveThickness = 2.5f;

private:
    void buildPaths();
    KorParam& paramOf (int segment) const noexcept { return *params[(size_t) (segment - 1)]; }
    void endDrag();

    std::array<KorParam*, 4> params;
    ModulationSlotColours& colours;
    int slot;
    std::array<float, 4> cached {}, startValues {};
    juce::Point<float> anchor;
    bool fine = false;
    int hovered = none;
    /** The stage whose gesture the press opened; none when no gesture is open. */
    int dragged = none;
    int xA = 0, xD = 0, xS = 0;
    juce::Path attackPath, decayPath, sustainPath, releasePath, outline;
    juce::ColourGradient dim, dimHovered, live, liveHovered, area;
};

namespace Modulator
{
/** The ADSR panel: the envelope and the four stage sliders with velocity sensitivity. */
class AdsrUI_V1 : public UI
{
public:
    explicit AdsrUI_V1 (const SlotData& data);

    void resized() override;

    AdsrControl envelope;
    ModTextSlider attack, decay, sustain, release, velocity;
};

class AdsrUICompact_V1 : public AdsrUI_V1
{
public:
    using AdsrUI_V1::AdsrUI_V1;
    void resized() override;
};

std::unique_ptr<juce::Component> createAdsrPanel (const SlotData& data, bool expanded);
} // namespace Modulator
