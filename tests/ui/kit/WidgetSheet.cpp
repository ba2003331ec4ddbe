// Renders every widget of the kit in its normal, hover and active state, at 100 % and 200 %, and checks
// that no pixel shows the palette's colour for unassigned slots. With SONDREL_WIDGET_SHEET_DIR set, the
// sheets are written there as widget-sheet-100.png and widget-sheet-200.png, to be looked at. The hover
// state comes from the real pointer, moved over the widget.

#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/Artwork.h"
#include "ui/kit/Images.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/ProductButtons.h"
#include "ui/kit/TextSliders.h"

namespace
{
/** A plain window that paints its whole area, as an opaque desktop window must. */
struct OpaqueWindow : juce::Component
{
    OpaqueWindow() { setOpaque (true); }
    // The colour has to stay fully opaque, because setOpaque promises JUCE that nothing behind the
    // window needs painting.
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }
};

// The order is fixed: the sheet casts its column number to this type and takes the column titles
// from an array in the same order.
enum class State
{
    normal,
    hover,
    active
};

/** An icon button with a shape of its own, for the sheet. */
struct PlusButton : MonocolorIconButton
{
    PlusButton() : MonocolorIconButton ("Plus")
    {
        // Two bars of 2 x 10 cross at the middle of a 10 x 10 square.
        icon.addRectangle (4.0f, 0.0f, 2.0f, 10.0f);
        icon.addRectangle (0.0f, 4.0f, 10.0f, 2.0f);
        iconInset = 3.0f;
    }
};

/** The look-and-feel's ten icons, each fitted into 14 x 14, as the buttons show them. */
struct IconRow : juce::Component
{
    void paint (juce::Graphics& g) override
    {
        auto* lookAndFeel = KorLnF::of (*this);
        g.setColour (juce::Colour (0xffd4e4ee));
        // Cells are 18 apart and 14 wide. The tenth starts at 162 and ends at 176, which fits the
        // 178 that the sheet's row gives this component.
        for (int index = 0; index < Artwork::numIcons; ++index)
        {
            auto icon = lookAndFeel->getIcon (index);
            const juce::Rectangle<float> cell ((float) index * 18.0f, 0.0f, 14.0f, 14.0f);
            // An empty icon leaves a gap; the others keep their places because the position comes
            // from the index.
            if (! icon.isEmpty())
                g.fillPath (icon, icon.getTransformToScaleToFit (cell, true));
        }
    }
};

struct Span : ButtonSpan
{
    Span()
    {
        horizontal = true;
        for (const auto* text : { "Round", "Linear", "Off" })
            addButton (text, 0);
        setSelected (1, 0);
    }
    // Moves the selection to the clicked button. The cast is unchecked, so every button that
    // reports here has to be a SpanButton.
    void buttonClicked (juce::Button* button) override
    {
        setSelected (static_cast<SpanButton*> (button)->buttonIndex, 0);
    }
};

/** A panel with a shadow under it, as the popup layer shows one. */
struct ShadowedPanel : juce::Component
{
    ShadowedPanel()
    {
        addAndMakeVisible (shadow);
        // The shadow is the panel's size, moved by 4 in both directions, so it ends at 84 x 44,
        // inside the 90 x 50 of its row.
        shadow.setBounds (4, 4, 80, 40);
    }
    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xff202129));
        g.fillRoundedRectangle (0.0f, 0.0f, 80.0f, 40.0f, 5.0f);
    }
    // Owned by the panel as a member; addAndMakeVisible does not take ownership.
    ShadowEffect shadow { 0.2f, 5.0f };
};

// One line of the sheet: a name, a widget size in logical pixels and a factory. The factory runs
// again for each state at each scale, six times in all, so it has to set every parameter value its
// widget depends on. Several rows share a parameter, and whatever the row before left there is
// still in place.
struct Row
{
    const char* name;
    int width, height;
    std::function<std::unique_ptr<juce::Component> (State)> make;
};

juce::Colour background()
{
    return juce::Colour (0xff151522);
}

/** Pixels close to the violet of an unassigned colour slot. */
int placeholderPixels (const juce::Image& image)
{
    // Taken from the palette's own constant, so the check follows if that colour changes.
    const juce::Colour violet (ColorPalette::unassigned);
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            // Sums the differences of the three channels and ignores alpha. The channels are
            // bytes, but the subtraction is done in int, so negative differences come out right. A
            // pixel off by 7 in each channel gives 21 and counts; one off by 8 gives 24 and does
            // not.
            const auto distance = std::abs (pixel.getRed() - violet.getRed())
                                  + std::abs (pixel.getGreen() - violet.getGreen())
                                  + std::abs (pixel.getBlue() - violet.getBlue());
            count += distance < 24 ? 1 : 0;
        }
    return count;
}
} // namespace

// Builds one widget at a time, puts it into a real desktop window, brings it into its state and
// copies a snapshot of it onto the sheet. The widget is destroyed before the next one is made, so
// the rows can reuse the same parameters. It needs a display with a pointer that can be moved.
TEST (WidgetSheet, RendersEveryWidgetInEachState)
{
    // When the variable is not set the string is empty: the sheets are still rendered and checked,
    // but not written.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_WIDGET_SHEET_DIR", {});

    KitParams kit;
    std::atomic<bool> round { true };
    std::atomic<double> liveA { 0.62 }, liveB { 0.48 }, livePan { -0.35 };
    // The processor takes ownership of the new parameter. It is fetched back as the last one, so
    // nothing may be added between these two statements.
    kit.processor.addParameter (new KorParamPanning ("PanOwned", "PAN", 0.0f));
    auto& panParam = *static_cast<KorParam*> (kit.processor.getParameters().getLast());

    const auto setPlain = [] (KorParam& p, double v) { p.setValue (p.normalise (v)); };

    // The factories capture the locals above by reference, so those have to outlive this list and
    // every widget made from it.
    const std::vector<Row> rows {
        { "BasicKnob", 60, 60,
          [&] (State s)
          {
              setPlain (*kit.continuous, s == State::active ? 0.8 : 0.35);
              return std::make_unique<BasicKnob> (*kit.continuous, &round);
          } },
        { "SondrelSimpleKnob", 56, 56,
          [&] (State s)
          {
              setPlain (*kit.percent, s == State::active ? 0.75 : 0.55);
              return std::make_unique<SondrelSimpleKnob> (*kit.percent, &liveA, &liveB, &round, false);
          } },
        { "SondrelSimpleKnob bipolar", 56, 56,
          [&] (State s)
          {
              // The bipolar knob gets the same live value for both of its pointers, unlike the row
              // above, which passes two different ones.
              setPlain (panParam, s == State::active ? 0.4 : -0.2);
              return std::make_unique<SondrelSimpleKnob> (panParam, &livePan, &livePan, &round, true);
          } },
        { "TextSlider", 60, 30,
          [&] (State s)
          {
              setPlain (*kit.wide, s == State::active ? 22.0 : 4.0);
              return std::make_unique<TextSlider> (*kit.wide);
          } },
        { "CoarseTextSlider", 40, 30,
          [&] (State s)
          {
              // Shows 7 semitones above the centre when active and 3 below it otherwise. Note
              // names are switched on for the active state alone, so the row shows both kinds of
              // text.
              setPlain (*kit.coarse, 0.5 + (s == State::active ? 7.0 : -3.0) / 120.0);
              auto slider = std::make_unique<CoarseTextSlider> (*kit.coarse, 120.0f);
              slider->showNoteNames = s == State::active;
              slider->update (true);
              return slider;
          } },
        { "FineTextSlider", 40, 30,
          [&] (State)
          {
              // A quarter of a semitone above the centre, which is 25 cents.
              setPlain (*kit.coarse, 0.5 + 0.25 / 120.0);
              auto slider = std::make_unique<FineTextSlider> (*kit.coarse, 12000.0f);
              slider->setUnitText ("Cent");
              return slider;
          } },
        { "NonParamTextSlider", 70, 36,
          [&] (State s)
          {
              auto slider = std::make_unique<NonParamTextSlider>();
              slider->setName ("Root");
              slider->setRange (0.0, 127.0);
              slider->setValue (s == State::active ? 69.0f : 60.0f, false);
              return slider;
          } },
        { "NonParamTextSliderWithArrows", 70, 24,
          [&] (State)
          {
              auto slider = std::make_unique<NonParamTextSliderWithArrows>();
              slider->setRange (0.0, 24.0);
              slider->setValue (12.0f, false);
              return slider;
          } },
        { "BasicButton", 24, 16,
          [&] (State s)
          {
              setPlain (*kit.toggle, s == State::active ? 1.0 : 0.0);
              return std::make_unique<BasicButton> (*kit.toggle, true);
          } },
        { "MonocolorIconButton", 24, 24, [&] (State) { return std::make_unique<PlusButton>(); } },
        { "ButtonSpan", 195, 26, [&] (State) { return std::make_unique<Span>(); } },
        { "BypassButton", 20, 20,
          [&] (State s)
          {
              // The reverse of the BasicButton row, although both use kit.toggle: here the active
              // state writes 0 and the others write 1.
              setPlain (*kit.toggle, s == State::active ? 0.0 : 1.0);
              return std::make_unique<BypassButton> (*kit.toggle);
          } },
        { "SondrelUndoRedoButton", 14, 8,
          [&] (State)
          {
              auto button = std::make_unique<SondrelUndoRedoButton> ("Undo", true);
              button->setEnabled (true);
              return button;
          } },
        { "CloseButton", 16, 16, [&] (State) { return std::make_unique<CloseButton>(); } },
        { "PresetLockButton", 16, 16,
          [&] (State s)
          {
              kit.percent->setLocked (s == State::active);
              return std::make_unique<PresetLockButton> (*kit.percent);
          } },
        { "MulticolorTitleButton", 140, 35,
          [&] (State)
          {
              auto title = std::make_unique<MulticolorTitleButton>();
              title->loadTitleDrawables();
              title->layoutTitle(); // the sheet then places it where it likes
              return title;
          } },
        { "Labels", 120, 20,
          [&] (State s) -> std::unique_ptr<juce::Component>
          {
              // The columns of this row show three label classes instead of three states of one
              // widget. The branches return different pointer types, hence the explicit return
              // type of the lambda.
              if (s == State::normal)
                  return std::make_unique<BasicLabel> ("Basic label", 13.0f, juce::Justification::centred);
              if (s == State::hover)
                  return std::make_unique<DefaultSizeLabel> ("Default size label");
              return std::make_unique<SecondarySizeLabel> ("Secondary size label");
          } },
        { "Look-and-feel icons", 178, 14, [&] (State) { return std::make_unique<IconRow>(); } },
        { "ShadowEffect", 90, 50, [&] (State) { return std::make_unique<ShadowedPanel>(); } },
    };

    constexpr int cellWidth = 200, cellHeight = 70, nameWidth = 190;
    // The extra row holds the column titles. The 19 rows make a sheet of 790 x 1400 logical
    // pixels, and the widest widget, 195, still fits its cell of 200.
    const int sheetWidth = nameWidth + 3 * cellWidth, sheetHeight = cellHeight * ((int) rows.size() + 1);

    OpaqueWindow window;
    window.setBounds (0, 0, sheetWidth, sheetHeight);
    window.addToDesktop (0);
    window.setVisible (true);

    // The window manager may still be mapping and placing the window: wait until the real pointer reaches it.
    ASSERT_TRUE (waitUntil (
        [&]
        {
            // The pointer is moved again on every poll, because a move made before the window was
            // in place would not reach it.
            juce::Desktop::setMousePosition (window.localPointToGlobal (window.getLocalBounds().getCentre()));
            return window.isMouseOver (true);
        },
        std::chrono::seconds (30)));

    for (const auto scale : { 1, 2 })
    {
        juce::Image sheet (juce::Image::ARGB, sheetWidth * scale, sheetHeight * scale, true);
        juce::Graphics g (sheet);
        // Everything below is laid out in logical pixels; this transform alone makes the second
        // sheet 1580 x 2800.
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        g.fillAll (background());
        g.setColour (juce::Colour (0xffd4e4ee));
        g.setFont (13.0f);
        const char* states[] { "normal", "hover", "active" };
        for (int column = 0; column < 3; ++column)
            g.drawText (states[column], nameWidth + column * cellWidth, 0, cellWidth, cellHeight,
                        juce::Justification::centred);

        for (size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex)
        {
            const auto& row = rows[rowIndex];
            const auto top = (int) (rowIndex + 1) * cellHeight;
            g.setColour (juce::Colour (0xffd4e4ee));
            g.drawText (row.name, 8, top, nameWidth - 8, cellHeight, juce::Justification::centredLeft);

            for (int column = 0; column < 3; ++column)
            {
                const auto state = (State) column;
                // The factory writes the parameters first and then builds the widget, so the
                // values are in place when it is constructed.
                auto widget = row.make (state);
                const juce::Rectangle<int> cell (nameWidth + column * cellWidth, top, cellWidth, cellHeight);
                window.addAndMakeVisible (*widget);
                widget->setBounds (juce::Rectangle<int> (row.width, row.height).withCentre (cell.getCentre()));
                // Parameter widgets are refreshed by hand, so that the picture does not depend on
                // when they would next poll. The cast gives null for the other widgets, which need
                // no refresh.
                if (auto* polled = dynamic_cast<ParamComponent*> (widget.get()))
                    polled->update (true);
                deliverPendingMessages();

                Mouse mouse (*widget);
                // One point serves both the real pointer and the synthetic move. For a 60 x 60
                // knob it is (30, 18).
                const auto hoverAt = juce::Point<float> ((float) row.width * 0.5f, (float) row.height * 0.3f);
                if (state != State::normal)
                {
                    bool takesClicks = true, childrenTakeClicks = true;
                    // Overwrites both flags. A widget that takes no clicks itself is not waited
                    // for, and the poll below ends at once.
                    widget->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
                    // The window manager may still be placing the window: point again until the widget sees it.
                    // Each try leaves the window and comes back, so that the server reports an entry every time.
                    bool inside = false;
                    // Set one second back, so that the first poll moves the pointer without
                    // waiting out the 250 ms.
                    auto lastMove = std::chrono::steady_clock::now() - std::chrono::seconds (1);
                    const auto hovered = waitUntil (
                        [&]
                        {
                            // The pointer counts as arrived only if the last move went into the
                            // widget; after a move away, a hover still reported would be out of
                            // date.
                            if (! takesClicks || (inside && widget->isMouseOver (true)))
                                return true;
                            if (std::chrono::steady_clock::now() - lastMove < std::chrono::milliseconds (250))
                                return false;
                            lastMove = std::chrono::steady_clock::now();
                            // The first move goes in, the second out, and so on. The outside
                            // point, x 990, is to the right of a window 790 wide placed at 0.
                            inside = ! inside;
                            juce::Desktop::setMousePosition (inside ? widget->localPointToGlobal (hoverAt.toInt())
                                                                    : juce::Point<int> (sheetWidth + 200, 10));
                            return false;
                        },
                        std::chrono::seconds (10));
                    // On a loaded machine the window manager can leave the window's placement out of date for
                    // longer than any wait; the sheet then shows the hover state that the synthetic move gives.
                    if (! hovered)
                        std::cerr << "note: the pointer did not reach " << row.name << "\n";
                    // Sent whether or not the real pointer arrived, so the hover picture does not
                    // hang on the window manager.
                    mouse.move (hoverAt);
                }
                if (state == State::active)
                {
                    // Buttons are forced into their pressed look. For other widgets, the active
                    // look comes from what the factory set, together with the hover.
                    if (auto* button = dynamic_cast<juce::Button*> (widget.get()))
                        button->setState (juce::Button::buttonDown);
                }

                // The widget's position in the window is also its place on the sheet, as both use
                // the same logical layout. At 200 % a 60 x 60 knob gives a 120 x 120 image, which
                // is halved here and doubled by the sheet's transform, so its pixels are copied
                // one to one.
                const auto image = widget->createComponentSnapshot (widget->getLocalBounds(), true, (float) scale);
                // The snapshot has `scale` pixels per logical unit, and so has the sheet.
                g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / (float) scale)
                                                   .translated ((float) widget->getX(), (float) widget->getY()));
                // Taken out of the window before the pointer object at the end of this pass
                // destroys it.
                window.removeChildComponent (widget.get());
                // Parks the pointer beyond the window's right and bottom edges, so that the next
                // widget in its normal state is not hovered by accident.
                juce::Desktop::setMousePosition ({ sheetWidth + 200, sheetHeight + 200 });
            }
        }

        // Runs for each scale before the folder is looked at, so the check does not depend on
        // files being written.
        EXPECT_EQ (placeholderPixels (sheet), 0) << "at " << scale * 100 << " %";
        if (folder.isEmpty())
            continue;

        const auto file = juce::File (folder).getChildFile ("widget-sheet-" + juce::String (scale * 100) + ".png");
        // JUCE's FileOutputStream appends to an existing file, so an old sheet has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, out));
    }

    window.removeFromDesktop();
    // The last PresetLockButton was made for the active state and left this parameter locked.
    kit.percent->setLocked (false);
}
