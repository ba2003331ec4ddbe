// Draws the filter icons and writes dsp/catalogue/FilterIconData.cpp, plus a contact sheet to look at.
//
// Each icon is drawn as thin strokes (and a few dots) in a 36 x 22 box, then turned into a filled outline of
// even weight, which is what the editor fills, unscaled, in the tabs and the chooser.
//
// Build it against JUCE's core and graphics modules (the build's sondrel_juce_base library has them), run it
// from the repository root, and give it a folder for the sheet:
//     filter_icons <sheet folder>

#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

namespace
{
constexpr float width = 36.0f, height = 22.0f, weight = 1.2f;
constexpr float left = 1.0f, right = 35.0f, top = 1.5f, bottom = 20.5f;

struct Icon
{
    const char* name;   // the symbol's stem
    const char* title;  // shown on the sheet
    std::vector<int> types;
    std::function<void (juce::Path& strokes, juce::Path& fills)> draw;
};

/** A curve through the points of f (x) for x from x0 to x1. */
void plot (juce::Path& p, float x0, float x1, const std::function<float (float)>& f, int steps = 48)
{
    for (int i = 0; i <= steps; ++i)
    {
        const auto x = x0 + (x1 - x0) * (float) i / (float) steps;
        const auto y = f (x);
        if (i == 0)
            p.startNewSubPath (x, y);
        else
            p.lineTo (x, y);
    }
}

/** A low-pass response drawn as a level with a resonant bump at xc and a roll-off after it. */
float lowPass (float x, float xc, float peak, float slope, float level = 7.0f)
{
    const auto u = (x - xc) / 3.0f;
    const auto bump = peak * std::exp (-u * u);
    const auto fall = x > xc ? slope * (x - xc) : 0.0f;
    return level - bump + fall;
}

void dot (juce::Path& fills, float x, float y, float radius)
{
    fills.addEllipse (x - radius, y - radius, 2.0f * radius, 2.0f * radius);
}

std::vector<Icon> icons()
{
    return {
        { "swissArmyKnife", "Swiss Army Knife", { 0 }, [] (auto& s, auto&)
          {
              // Low-pass and high-pass, each with its resonance, crossing: one filter, many modes.
              plot (s, left, 30.0f, [] (float x) { return std::min (bottom, lowPass (x, 17.0f, 4.5f, 1.3f, 8.0f)); });
              plot (s, 6.0f, right, [] (float x) { return std::min (bottom, lowPass (36.0f - x, 17.0f, 4.5f, 1.3f, 8.0f)); });
          } },
        { "breadAndButter", "Bread & Butter", { 1 }, [] (auto& s, auto&)
          {
              // The classic ladder low-pass: flat, one resonant peak, a steady slope; its ladder beneath.
              plot (s, left, 30.0f, [] (float x) { return std::min (bottom, lowPass (x, 18.0f, 6.0f, 1.1f, 8.0f)); });
              for (float x = 4.0f; x <= 14.0f; x += 3.3f)
              {
                  s.startNewSubPath (x, 14.0f);
                  s.lineTo (x, 20.0f);
              }
              s.startNewSubPath (4.0f, 17.0f);
              s.lineTo (13.9f, 17.0f);
          } },
        { "evil", "Evil", { 2 }, [] (auto& s, auto&)
          {
              // A low-pass torn apart: the resonant peak splits into horns and the slope is jagged.
              s.startNewSubPath (left, 9.0f);
              s.lineTo (11.0f, 9.0f);
              s.lineTo (13.5f, 2.0f);
              s.lineTo (15.5f, 8.0f);
              s.lineTo (18.0f, 2.0f);
              s.lineTo (20.0f, 9.0f);
              s.lineTo (22.0f, 7.5f);
              s.lineTo (24.0f, 13.0f);
              s.lineTo (26.0f, 11.5f);
              s.lineTo (28.0f, 17.0f);
              s.lineTo (30.0f, 15.5f);
              s.lineTo (32.0f, bottom);
          } },
        { "deepCutter", "Deep Cutter", { 3 }, [] (auto& s, auto&)
          {
              // Ever steeper slopes of more poles, drawn one behind the other.
              for (int k = 0; k < 3; ++k)
              {
                  const auto slope = 1.4f + 1.6f * (float) k;
                  plot (s, left, right, [slope] (float x) { return std::min (bottom, lowPass (x, 16.0f, 1.8f, slope, 6.0f)); });
              }
          } },
        { "brickWall", "Brick Wall", { 4 }, [] (auto& s, auto&)
          {
              // A flat pass band that stops dead at a wall of bricks.
              s.startNewSubPath (left, 5.0f);
              s.lineTo (20.0f, 5.0f);
              s.addRectangle (20.5f, 5.0f, 12.5f, 15.5f);
              for (int row = 1; row < 4; ++row)
              {
                  const auto y = 5.0f + 15.5f * (float) row / 4.0f;
                  s.startNewSubPath (20.5f, y);
                  s.lineTo (33.0f, y);
              }
              for (int row = 0; row < 4; ++row)
              {
                  const auto y0 = 5.0f + 15.5f * (float) row / 4.0f, y1 = y0 + 15.5f / 4.0f;
                  const auto x = row % 2 == 0 ? 26.75f : 23.6f;
                  s.startNewSubPath (x, y0);
                  s.lineTo (x, y1);
                  if (row % 2 != 0)
                  {
                      s.startNewSubPath (x + 6.25f, y0);
                      s.lineTo (x + 6.25f, y1);
                  }
              }
          } },
        { "equalize", "Equalize", { 6 }, [] (auto& s, auto&)
          {
              // A bell boosting the middle of a flat line, with a low shelf cut beside it.
              plot (s, left, right, [] (float x)
              {
                  const auto u = (x - 22.0f) / 4.0f;
                  const auto shelf = 3.0f / (1.0f + std::exp ((x - 8.0f) * 1.2f));
                  return 12.0f - 9.0f * std::exp (-u * u) + shelf;
              });
              s.startNewSubPath (left, 20.0f);
              s.lineTo (right, 20.0f);
          } },
        { "clearGlass", "Clear Glass", { 7 }, [] (auto& s, auto&)
          {
              // A gentle, wide low-pass seen through a pane: the curve and the frame around it.
              s.addRoundedRectangle (left, top, right - left, bottom - top, 3.0f);
              plot (s, 3.5f, 32.5f, [] (float x) { return std::min (18.0f, lowPass (x, 18.0f, 2.0f, 0.9f, 7.0f)); });
          } },
        { "duelingBands", "Dueling Bands", { 10 }, [] (auto& s, auto&)
          {
              // Two band-passes, one upright, one inverted, meeting in the middle.
              plot (s, left, right, [] (float x)
              {
                  const auto u = (x - 14.0f) / 3.2f;
                  return 11.0f - 9.0f * std::exp (-u * u);
              });
              plot (s, left, right, [] (float x)
              {
                  const auto u = (x - 22.0f) / 3.2f;
                  return 11.0f + 9.0f * std::exp (-u * u);
              });
          } },
        { "vowel", "Vowel", { 12 }, [] (auto& s, auto&)
          {
              // A mouth: open lips around the three formant peaks of a vowel.
              s.addEllipse (left + 1.0f, 3.0f, right - left - 2.0f, 16.0f);
              plot (s, 5.0f, 31.0f, [] (float x)
              {
                  auto y = 15.5f;
                  for (const auto [centre, size] : { std::pair { 11.0f, 8.5f }, { 19.0f, 6.0f }, { 26.0f, 4.0f } })
                  {
                      const auto u = (x - centre) / 1.6f;
                      y -= size * std::exp (-u * u);
                  }
                  return y;
              });
          } },
        { "ripples", "Ripples", { 8 }, [] (auto& s, auto&)
          {
              // Chebyshev ripples across the pass band, growing towards the cutoff, then the fall.
              plot (s, left, right, [] (float x)
              {
                  if (x < 24.0f)
                      return 8.0f - (0.8f + 2.2f * x / 24.0f) * std::abs (std::sin (x * 0.42f));
                  return std::min (bottom, 8.0f + (x - 24.0f) * 1.4f * (x - 24.0f) * 0.25f);
              }, 72);
          } },
        { "doubleSlit", "Double-Slit", { 9 }, [] (auto& s, auto&)
          {
              // Two mirrored ripple filters whose waves interfere in the middle.
              plot (s, left, right, [] (float x) { return 11.0f - 7.0f * std::sin (x * 0.7f) * std::exp (-std::pow ((x - 12.0f) / 7.0f, 2.0f)); }, 72);
              plot (s, left, right, [] (float x) { return 11.0f - 7.0f * std::sin ((36.0f - x) * 0.7f) * std::exp (-std::pow ((24.0f - x) / 7.0f, 2.0f)); }, 72);
          } },
        { "nextPhase", "Next Phase", { 16 }, [] (auto& s, auto&)
          {
              // A flat response cut by a few phaser notches, ever closer together towards the top.
              plot (s, left, right, [] (float x)
              {
                  auto y = 5.0f;
                  for (const auto centre : { 8.0f, 18.0f, 25.0f, 30.0f })
                  {
                      const auto u = (x - centre) / 1.6f;
                      y += 14.0f * std::exp (-u * u);
                  }
                  return std::min (y, bottom);
              }, 96);
          } },
        { "dodorozod", "Dodorozod", { 19 }, [] (auto& s, auto&)
          {
              // Allpasses nested within allpasses: loops inside loops.
              for (int k = 0; k < 3; ++k)
              {
                  const auto r = 9.5f - 3.0f * (float) k;
                  s.addEllipse (18.0f - r * 1.6f, 11.0f - r, r * 3.2f, r * 2.0f);
              }
              dot (s, 18.0f, 11.0f, 0.0f);
          } },
        { "flange", "Flange", { 24 }, [] (auto& s, auto&)
          {
              // A comb: evenly spaced sharp peaks.
              plot (s, left, right, [] (float x) { return 18.0f - 15.0f * std::pow (0.5f + 0.5f * std::cos (x * 0.9f), 6.0f); }, 120);
          } },
        { "dovizoz", "Dovizoz", { 25 }, [] (auto& s, auto&)
          {
              // A high-passed comb: the teeth grow from nothing as the frequency rises.
              plot (s, left, right, [] (float x)
              {
                  const auto rise = std::min (1.0f, x / 30.0f);
                  return 19.0f - 17.0f * rise * std::pow (0.5f + 0.5f * std::cos (x * 1.1f), 4.0f);
              }, 120);
          } },
        { "strings", "Strings", { 27 }, [] (auto& s, auto& f)
          {
              // A plucked string between two pegs, swinging in its first modes.
              for (const auto sign : { -1.0f, 1.0f })
                  plot (s, 4.0f, 32.0f, [sign] (float x) { return 11.0f + sign * 7.0f * std::sin ((x - 4.0f) / 28.0f * juce::MathConstants<float>::pi); });
              plot (s, 4.0f, 32.0f, [] (float x) { return 11.0f + 3.0f * std::sin ((x - 4.0f) / 14.0f * juce::MathConstants<float>::pi); });
              dot (f, 3.0f, 11.0f, 1.6f);
              dot (f, 33.0f, 11.0f, 1.6f);
          } },
        { "roboComb", "Robo Comb", { 26 }, [] (auto& s, auto&)
          {
              // Two layers of square combs, one nested in the other's path.
              for (const auto [x0, y0, tooth] : { std::tuple { left, 9.0f, 4.0f }, { left + 2.0f, 19.0f, 2.0f } })
              {
                  s.startNewSubPath (x0, y0);
                  auto up = true;
                  for (auto x = x0; x + tooth <= right + 0.01f; x += tooth)
                  {
                      const auto y = up ? y0 - 6.0f : y0;
                      s.lineTo (x, y);
                      s.lineTo (x + tooth, y);
                      up = ! up;
                  }
              }
          } },
        { "space", "Space", { 35 }, [] (auto& s, auto&)
          {
              // A reverb's tail: a dense shower of reflections dying away.
              for (int k = 0; k < 13; ++k)
              {
                  const auto x = 3.0f + 2.5f * (float) k;
                  const auto h = 17.0f * std::exp (-0.2f * (float) k) + 1.0f;
                  s.startNewSubPath (x, bottom);
                  s.lineTo (x, bottom - h);
              }
          } },
        { "coils", "Coils", { 34 }, [] (auto& s, auto&)
          {
              // A coil spring.
              const auto turns = 6.0f;
              for (int i = 0; i <= 144; ++i)
              {
                  const auto t = (float) i / 144.0f * turns * juce::MathConstants<float>::twoPi;
                  const auto x = 6.0f + (float) i / 144.0f * 24.0f - 3.0f * std::sin (t);
                  const auto y = 11.0f - 7.5f * std::cos (t);
                  if (i == 0)
                      s.startNewSubPath (x, y);
                  else
                      s.lineTo (x, y);
              }
          } },
        { "decimate", "Decimate", { 32 }, [] (auto& s, auto&)
          {
              // A smooth wave held in coarse steps, as a sample-and-hold would.
              plot (s, left, right, [] (float x) { return 11.0f - 8.0f * std::sin (x * 0.2f); });
              s.startNewSubPath (left, 11.0f);
              for (auto x = left; x < right; x += 4.0f)
              {
                  const auto y = 11.0f - 8.0f * std::sin ((x + 2.0f) * 0.2f);
                  s.lineTo (x, y);
                  s.lineTo (std::min (right, x + 4.0f), y);
              }
          } },
        { "vozivevor", "Vozivevor", { 36 }, [] (auto& s, auto& f)
          {
              // An amplifier cabinet: a row of knobs above a speaker.
              s.addRoundedRectangle (6.0f, top, 24.0f, bottom - top, 2.0f);
              s.startNewSubPath (6.0f, 6.5f);
              s.lineTo (30.0f, 6.5f);
              for (int k = 0; k < 4; ++k)
                  dot (f, 10.0f + 4.5f * (float) k, 4.0f, 1.0f);
              s.addEllipse (12.0f, 8.5f, 12.0f, 10.5f);
              s.addEllipse (16.5f, 12.25f, 3.0f, 3.0f);
          } },
        { "ruvivara", "Ruvivara", { 41 }, [] (auto& s, auto& f)
          {
              // Echoes on the beat: the same note repeating ever softer, on a bar line.
              s.startNewSubPath (left, bottom);
              s.lineTo (right, bottom);
              for (int k = 0; k < 4; ++k)
              {
                  const auto x = 4.0f + 8.5f * (float) k;
                  const auto h = 16.0f * std::pow (0.68f, (float) k);
                  s.startNewSubPath (x + 2.0f, bottom - 3.0f);
                  s.lineTo (x + 2.0f, bottom - 3.0f - h);
                  dot (f, x, bottom - 3.0f, 2.0f);
              }
          } },
        { "rovaraz", "Rovaraz", { 42 }, [] (auto& s, auto& f)
          {
              // Ping-pong: repeats bouncing between left and right walls.
              s.startNewSubPath (left, top);
              s.lineTo (left, bottom);
              s.startNewSubPath (right, top);
              s.lineTo (right, bottom);
              s.startNewSubPath (3.0f, 3.0f);
              s.lineTo (33.0f, 8.0f);
              s.lineTo (3.0f, 13.0f);
              s.lineTo (33.0f, 18.0f);
              for (const auto [x, y] : { std::pair { 3.0f, 3.0f }, { 33.0f, 8.0f }, { 3.0f, 13.0f }, { 33.0f, 18.0f } })
                  dot (f, x, y, 1.7f);
          } },
        { "vudIvade", "VudIvade", { 45 }, [] (auto& s, auto&)
          {
              // Grains of a pitched delay: echoes that climb as they fade.
              for (int k = 0; k < 5; ++k)
              {
                  const auto x = 2.5f + 6.6f * (float) k;
                  const auto y = 16.0f - 3.0f * (float) k;
                  const auto w = 5.0f - 0.6f * (float) k;
                  s.addRoundedRectangle (x, y, w, 3.0f, 1.2f);
              }
          } },
        { "yaledOpmet", "yaleD opmeT", { 46 }, [] (auto& s, auto& f)
          {
              // Echoes played backwards: repeats that swell instead of dying, and an arrow pointing back.
              for (int k = 0; k < 5; ++k)
              {
                  const auto x = 4.0f + 6.5f * (float) k;
                  const auto h = 14.0f * std::pow (0.7f, (float) (4 - k)) + 1.0f;
                  s.startNewSubPath (x, bottom);
                  s.lineTo (x, bottom - h);
              }
              s.startNewSubPath (30.0f, 2.5f);
              s.lineTo (6.0f, 2.5f);
              juce::Path head;
              head.addTriangle (2.0f, 2.5f, 6.5f, 0.6f, 6.5f, 4.4f);
              f.addPath (head);
          } },
        { "bypass", "Bypass", { 63 }, [] (auto& s, auto& f)
          {
              // The signal goes round the box, untouched.
              s.addRoundedRectangle (12.0f, 12.0f, 12.0f, 8.0f, 1.5f);
              s.startNewSubPath (left, 16.0f);
              s.lineTo (6.0f, 16.0f);
              s.lineTo (6.0f, 5.0f);
              s.lineTo (30.0f, 5.0f);
              s.lineTo (30.0f, 16.0f);
              s.lineTo (31.0f, 16.0f);
              juce::Path head;
              head.addTriangle (35.2f, 16.0f, 31.0f, 13.6f, 31.0f, 18.4f);
              f.addPath (head);
          } },
    };
}

juce::Path outlineOf (const Icon& icon)
{
    juce::Path strokes, fills;
    icon.draw (strokes, fills);

    juce::Path outline;
    juce::PathStrokeType (weight, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, strokes);
    outline.addPath (fills);
    outline.setUsingNonZeroWinding (true);
    return outline;
}

void drawSheet (const std::vector<Icon>& all, const std::vector<juce::Path>& outlines, const juce::File& folder)
{
    for (const auto scale : { 1, 2, 4 })
    {
        constexpr int columns = 6;
        const auto cellW = 120 * scale, cellH = 44 * scale;
        const auto rows = ((int) all.size() + columns - 1) / columns;
        juce::Image sheet (juce::Image::RGB, columns * cellW, rows * cellH, true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff14171d));

        for (size_t i = 0; i < all.size(); ++i)
        {
            const auto x = (int) (i % columns) * cellW, y = (int) (i / columns) * cellH;
            g.setColour (juce::Colour (0xff232833));
            g.drawRect (x + 4 * scale, y + 4 * scale, (int) width * scale, (int) height * scale);
            g.setColour (juce::Colour (0xffe4e8f0));
            g.fillPath (outlines[i], juce::AffineTransform::scale ((float) scale).translated ((float) (x + 4 * scale),
                                                                                              (float) (y + 4 * scale)));
            g.setColour (juce::Colour (0xff8d95a5));
            g.setFont ((float) (10 * scale));
            g.drawText (all[i].title, x + 44 * scale, y + 4 * scale, 74 * scale, 22 * scale,
                        juce::Justification::centredLeft);
        }

        juce::PNGImageFormat png;
        const auto file = folder.getChildFile ("filter-icons-" + juce::String (scale * 100) + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        png.writeImageToStream (sheet, out);
    }
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const auto all = icons();

    std::vector<juce::Path> outlines;
    for (const auto& icon : all)
    {
        outlines.push_back (outlineOf (icon));
        const auto bounds = outlines.back().getBounds();
        if (! juce::Rectangle<float> (0.0f, 0.0f, width, height).contains (bounds))
            std::cerr << icon.title << " leaves the box: " << bounds.toString() << "\n";
    }

    if (argc > 1)
        drawSheet (all, outlines, juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));

    // Every type number gets a row; one without an algorithm repeats the icon of the nearest type below it in
    // its block of eight, or the block's first icon.
    std::map<int, size_t> iconOfType;
    for (size_t i = 0; i < all.size(); ++i)
        for (const auto type : all[i].types)
            iconOfType[type] = i;

    juce::String text;
    text << "// Generated by tools/tables/filter_icons.cpp; edit the drawings there, not this file.\n\n"
         << "#include \"dsp/catalogue/FilterIcons.h\"\n\n#include <array>\n\n// clang-format off\nnamespace\n{\n";
    for (size_t i = 0; i < all.size(); ++i)
    {
        juce::MemoryOutputStream stream;
        outlines[i].writePathToStream (stream);
        const auto* bytes = static_cast<const unsigned char*> (stream.getData());
        text << "const unsigned char " << all[i].name << "[] = {";
        for (size_t b = 0; b < stream.getDataSize(); ++b)
            text << (b % 24 == 0 ? "\n    " : " ") << (int) bytes[b] << ",";
        text << "\n};\n\n";
    }

    text << "const std::array<FilterIcon, 64> iconsByType { {\n";
    for (int type = 0; type < 64; ++type)
    {
        auto source = type;
        while (iconOfType.count (source) == 0 && source % 8 != 0)
            --source;
        if (iconOfType.count (source) == 0)
            source = iconOfType.lower_bound (type)->first; // the block starts without an icon
        const auto& icon = all[iconOfType[source]];
        text << "    { " << icon.name << ", (int) sizeof (" << icon.name << ") }, // " << type << "\n";
    }
    text << "} };\n} // namespace\n// clang-format on\n\n"
         << "FilterIcon filterIconForType (int typeId) noexcept\n{\n"
         << "    return typeId >= 0 && typeId < 64 ? iconsByType[(size_t) typeId] : iconsByType[63];\n}\n";

    juce::File::getCurrentWorkingDirectory().getChildFile ("dsp/catalogue/FilterIconData.cpp").replaceWithText (text);
    return 0;
}
