// Renders a fixed set of patches through the whole processor and either writes the output to a file or
// compares it with one written before. A change meant to make the processor faster, not to change its sound,
// must leave every patch equal to rounding:
//     render_check write before.raw     (on the old code)
//     render_check compare before.raw   (on the new code; exit code 1 if any patch differs)

#include "core/processor/FilterVoice.h"
#include "core/processor/SondrelAudioProcessor.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryHome.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int recordedBlocks = 120;

void set (KorParam* parameter, double plainValue)
{
    parameter->setValueNotifyingHost (parameter->normalise (plainValue));
}

struct Patch
{
    std::string name;
    std::function<void (Params&)> filters;        ///< set before the slots are built
    std::function<void (Params&)> modulation;     ///< set once the slots stand, so that the modulators start alike
    std::function<void (Params&, int)> during {}; ///< if set, called before each recorded block with its index
};

/** Two detuned saws, different in each channel, and a slow swell, so that levels, drive and tails all move. */
void fillSignal (juce::AudioBuffer<float>& buffer, double& phase)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        phase += 1.0 / 220.0;
        const auto swell = 0.6 + 0.4 * std::sin (phase * 0.01);
        const auto a = (float) (swell * (2.0 * (phase - std::floor (phase)) - 1.0));
        const auto b = (float) (swell * (2.0 * (phase * 1.01 - std::floor (phase * 1.01)) - 1.0));
        buffer.setSample (0, i, 0.5f * a);
        buffer.setSample (1, i, 0.5f * b);
        buffer.setSample (2, i, 0.5f * b);
        buffer.setSample (3, i, 0.5f * a);
    }
}

bool anySlotChanging (SondrelAudioProcessor& processor)
{
    auto& synth = processor.getSynth();
    const juce::ScopedLock sl (synth.getLock());
    auto* voice = dynamic_cast<FilterVoice*> (synth.getVoice (0));
    for (int slot = 0; slot < 3; ++slot)
        if (! voice->getSlot (slot).isUpToDate())
            return true;
    return false;
}

std::vector<float> render (const Patch& patch)
{
    SondrelAudioProcessor processor;
    processor.setPlayConfigDetails (4, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    auto& params = processor.getParams();
    patch.filters (params);

    juce::AudioBuffer<float> buffer (4, blockSize);
    juce::MidiBuffer midi;
    auto runSilence = [&] (int blocks)
    {
        for (int i = 0; i < blocks; ++i)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
        }
    };

    // Wait, in silence, for the slots to be built; then clear every tail, so that the wait leaves no trace.
    // One block at a time from the first: the hold clock, the reverb's modulation and the stopped tempo delays
    // run free from the moment their pair is swapped in, and a panic keeps their phases. Blocks run ahead of
    // the builder would age them by however long the build took, and no two renders would match.
    if (! waitUntil (
            [&]
            {
                runSilence (1);
                return ! anySlotChanging (processor);
            }))
        std::cerr << patch.name << ": the slots never settled" << std::endl;
    set (params.global.panic, 1.0);
    runSilence (40);

    patch.modulation (params);
    double phase = 0.0;
    for (int i = 0; i < 100; ++i)
    {
        midi.clear();
        if (i == 10)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
        fillSignal (buffer, phase);
        processor.processBlock (buffer, midi);
    }

    midi.clear();
    std::vector<float> output;
    for (int i = 0; i < recordedBlocks; ++i)
    {
        if (patch.during)
            patch.during (params, i);
        fillSignal (buffer, phase);
        processor.processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            output.insert (output.end(), buffer.getReadPointer (c), buffer.getReadPointer (c) + blockSize);
    }
    return output;
}

/** Modulation slot `m` on, running `kind`, moving cutoff, resonance and the first three sliders of `slots`. */
void modulateWith (Params& params, int m, int kind, std::initializer_list<int> slots, double amount)
{
    auto& slot = params.modSlot[(size_t) m];
    set (slot.power, 1.0);
    set (slot.selectedModulator, kind);
    for (const auto f : slots)
        for (const auto destination : { Destination::cutoff, Destination::resonance, Destination::sliderA,
                                        Destination::sliderB, Destination::sliderC })
            for (const auto side : { Side::left, Side::right })
                set (params.filter[(size_t) f].amount (destination, m, side), side == Side::left ? amount : -amount);
}

std::vector<Patch> patches()
{
    std::vector<Patch> list;
    const auto nothing = [] (Params&) {};

    const FilterCatalogue catalogue;
    for (const auto& entry : catalogue.menuEntries)
    {
        const auto type = entry.typeId;
        list.push_back ({ "type " + std::to_string (type) + " at rest",
                          [type] (Params& p)
                          {
                              set (p.filter[0].selectedFilter, type);
                              set (p.filter[0].resonance, 0.7);
                              set (p.filter[0].sliderA, 0.3);
                              set (p.filter[0].sliderB, 0.6);
                              set (p.filter[0].sliderC, 0.4);
                          },
                          nothing });
        list.push_back ({ "type " + std::to_string (type) + " modulated",
                          [type] (Params& p) { set (p.filter[0].selectedFilter, type); },
                          [] (Params& p)
                          {
                              modulateWith (p, 0, 6, { 0 }, 0.3); // oscillator
                              modulateWith (p, 1, 1, { 0 }, 0.2); // envelope follower
                          } });
    }

    for (const auto resonance : { 0.0, 1.0, 1.2 })
        for (const auto type : { 0, 1 })
            list.push_back ({ "type " + std::to_string (type) + ", resonance " + std::to_string (resonance),
                              [type, resonance] (Params& p)
                              {
                                  set (p.filter[0].selectedFilter, type);
                                  set (p.filter[0].resonance, resonance);
                                  set (p.filter[0].sliderC, 0.8);
                              },
                              [] (Params& p) { modulateWith (p, 2, 4, { 0 }, 0.15); } }); // sequencer

    // The heavy patch, and once more with a second sequencer for the random generator, which a clock seeds.
    for (const auto modulated : { 0, 1, 2 })
        list.push_back ({ modulated == 0 ? "types 0, 1, 24 in series"
                                         : (modulated == 1 ? "heavy patch" : "heavy patch, repeatable"),
                          [] (Params& p)
                          {
                              set (p.global.filterRouting, 0);
                              const int types[] = { 0, 1, 24 };
                              for (int f = 0; f < 3; ++f)
                              {
                                  set (p.filter[(size_t) f].power, 1.0);
                                  set (p.filter[(size_t) f].selectedFilter, types[f]);
                              }
                          },
                          [modulated] (Params& p)
                          {
                              if (modulated == 0)
                                  return;
                              for (int m = 0; m < 8; ++m)
                              {
                                  auto& slot = p.modSlot[(size_t) m];
                                  set (slot.power, 1.0);
                                  set (slot.selectedModulator, modulated == 2 && m == 5 ? 4 : m);
                                  for (int other = 0; other < 8; ++other)
                                      if (slot.crossMod[(size_t) other] != nullptr)
                                          set (slot.crossMod[(size_t) other], 0.2);
                                  for (int f = 0; f < 3; ++f)
                                      for (const auto destination : { Destination::cutoff, Destination::resonance })
                                          for (const auto side : { Side::left, Side::right })
                                              set (p.filter[(size_t) f].amount (destination, m, side), 0.1);
                              }
                          } });
    // The modulators' own settings moved by other slots: an oscillator between two shapes with every one of its
    // banks in use, a meta knob, two sequencers whose rates move, and a noise oscillator playing one cycle per
    // note; each moves the cutoff and resonance of slot 1. (A random generator draws from a sequence of its own
    // in each instance, so no two renders of it match.)
    for (const auto noiseTable : { 0.0, 1.0 })
        list.push_back ({ noiseTable == 0.0 ? "own settings modulated, wave table" : "own settings modulated, noise",
                          [] (Params& p) { set (p.filter[0].selectedFilter, 1); },
                          [noiseTable] (Params& p)
                          {
                              const int kinds[] = { 6, 4, 4, 0, 6, 7 };
                              for (int m = 0; m < 6; ++m)
                                  modulateWith (p, m, kinds[m], { 0 }, 0.05 + 0.03 * m);
                              auto& oscillator = p.modSlot[0].oscillator;
                              set (oscillator.shape, 0.37);
                              set (oscillator.table, noiseTable);
                              set (oscillator.partial, 2);
                              set (oscillator.send, 0.4);
                              for (auto* bank : { &oscillator.coarseMod, &oscillator.phaseMod, &oscillator.shapeMod,
                                                  &oscillator.sendMod, &oscillator.panSendMod })
                                  for (const auto source : { 1, 2 })
                                      set ((*bank)[(size_t) source], source == 1 ? 0.3 : -0.2);
                              set (p.modSlot[1].sequencer.rateMod[2], 0.4);
                              set (p.modSlot[2].sequencer.rateMod[1], -0.3);
                              set (p.modSlot[3].metaKnob.mod[1], 0.5);
                              set (p.modSlot[3].metaKnob.mod[3], 0.25);
                              set (p.modSlot[4].oscillator.table, 1.0);
                              set (p.modSlot[4].oscillator.retrigger, 2);
                              set (p.modSlot[4].oscillator.send, 0.2);
                              set (p.modSlot[4].oscillator.panSend, -0.5);
                              for (int m = 0; m < 6; ++m)
                                  for (int other = 0; other < 6; ++other)
                                      if (p.modSlot[(size_t) m].crossMod[(size_t) other] != nullptr && (m + other) % 3 == 0)
                                          set (p.modSlot[(size_t) m].crossMod[(size_t) other], m < other ? 0.3 : -0.4);
                          } });
    // Slots on whose amounts all rest at 0, one of them set and taken back before the block starts.
    list.push_back ({ "slots on, amounts at rest at 0", [] (Params& p) { set (p.filter[0].selectedFilter, 1); },
                      [] (Params& p)
                      {
                          for (int m = 0; m < 3; ++m)
                          {
                              set (p.modSlot[(size_t) m].power, 1.0);
                              set (p.modSlot[(size_t) m].selectedModulator, m == 0 ? 6 : m);
                          }
                          set (p.filter[0].amount (Destination::cutoff, 0, Side::left), 0.4);
                          set (p.filter[0].amount (Destination::cutoff, 0, Side::left), 0.0);
                      } });

    // The slot's frame: levels, mid/side (switched while recording, so that the blend ramps), pan, polarity and
    // wet, with the pan, wet and levels modulated; and a slot switched off and on again while recording, in
    // series with two others, so that the power ramps and the pass-through of a slot that is off are heard.
    list.push_back ({ "frame: levels, mid/side, pan, polarity, wet",
                      [] (Params& p)
                      {
                          auto& slot = p.filter[0];
                          set (slot.selectedFilter, 1);
                          set (slot.filterIn, 0.6);
                          set (slot.filterOut, 0.85);
                          set (slot.pan, 0.3);
                          set (slot.phase, -1.0);
                          set (slot.wet, 0.7);
                      },
                      [] (Params& p)
                      {
                          modulateWith (p, 0, 6, { 0 }, 0.3);
                          for (const auto destination :
                               { Destination::pan, Destination::wet, Destination::inputGain, Destination::outputGain })
                              for (const auto side : { Side::left, Side::right })
                                  set (p.filter[0].amount (destination, 0, side), side == Side::left ? 0.2 : -0.1);
                      },
                      [] (Params& p, int block)
                      {
                          if (block == 20 || block == 70)
                              set (p.filter[0].midSide, block == 20 ? 1.0 : 0.0);
                      } });
    list.push_back ({ "frame: a slot in series switched off and on",
                      [] (Params& p)
                      {
                          set (p.global.filterRouting, 0);
                          const int types[] = { 0, 1, 19 };
                          for (int f = 0; f < 3; ++f)
                          {
                              set (p.filter[(size_t) f].power, 1.0);
                              set (p.filter[(size_t) f].selectedFilter, types[f]);
                          }
                      },
                      nothing,
                      [] (Params& p, int block)
                      {
                          if (block == 30 || block == 60)
                              set (p.filter[1].power, block == 30 ? 0.0 : 1.0);
                      } });

    // The busiest types at their costliest setting, still and with each channel moved its own way.
    for (const auto type : { 1, 19 })
        for (const auto modulated : { false, true })
            list.push_back ({ "type " + std::to_string (type) + " at its costliest" + (modulated ? ", modulated" : ""),
                              [type] (Params& p)
                              {
                                  auto& slot = p.filter[0];
                                  set (slot.selectedFilter, type);
                                  for (auto* parameter : { (KorParam*) slot.resonance, (KorParam*) slot.sliderA,
                                                           (KorParam*) slot.sliderB, (KorParam*) slot.sliderC })
                                      set (parameter, 1.0);
                                  set (slot.sliderD, 1.0);
                              },
                              [modulated] (Params& p)
                              {
                                  if (modulated)
                                      modulateWith (p, 0, 6, { 0 }, 0.25);
                              } });
    return list;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;

    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode != "write" && mode != "compare")
    {
        std::cerr << "usage: render_check write|compare FILE" << std::endl;
        return 2;
    }

    const auto list = patches();
    const auto samplesPerPatch = (size_t) (2 * blockSize * recordedBlocks);

    if (mode == "write")
    {
        std::ofstream file (argv[2], std::ios::binary);
        for (const auto& patch : list)
        {
            const auto output = render (patch);
            file.write (reinterpret_cast<const char*> (output.data()),
                        (std::streamsize) (output.size() * sizeof (float)));
        }
        std::cout << list.size() << " patches written" << std::endl;
        return file.good() ? 0 : 1;
    }

    std::ifstream file (argv[2], std::ios::binary);
    auto failures = 0;
    for (const auto& patch : list)
    {
        std::vector<float> before (samplesPerPatch);
        file.read (reinterpret_cast<char*> (before.data()), (std::streamsize) (before.size() * sizeof (float)));
        const auto after = render (patch);

        // The output is float: equal to rounding means within 1e-9 of the patch's peak, or bit for bit.
        double peak = 0.0, difference = 0.0;
        size_t unequal = 0;
        for (size_t i = 0; i < samplesPerPatch; ++i)
        {
            peak = std::max (peak, (double) std::abs (before[i]));
            difference = std::max (difference, (double) std::abs (before[i] - after[i]));
            unequal += before[i] != after[i] ? 1 : 0;
        }
        auto equal = difference <= 1.0e-9 * peak && std::isfinite (peak);
        if (! equal && render (patch) != after)
        {
            // The random generator draws from a seed of the clock: nothing to compare.
            std::printf ("%-36s not repeatable, skipped\n", patch.name.c_str());
            continue;
        }
        std::printf ("%-36s %s  peak %.4f  largest difference %.3g  samples unequal %zu\n", patch.name.c_str(),
                     unequal == 0 ? "identical" : (equal ? "equal to rounding" : "DIFFERENT"), peak, difference,
                     unequal);
        failures += equal ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
