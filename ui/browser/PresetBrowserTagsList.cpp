/*
 * Builds the drawer's tag and filter chips from the counts that the preset filter holds, and flows
 * them into rows. A filter broadcast reaches rebuild through filterListener; rebuild throws the
 * old chips away, makes new ones, hands them the skin and ends in relayout. Tags get pinned by two
 * routes, a chip dropped on the pinned row or a name entered in the AddTagEditor, and both pass
 * through normalisedTag before manager.pinTag.
 */
#include "ui/browser/PresetBrowserTagsList.h"

// Lets KorPreset::addTag do the work on a scratch preset, so a pin obeys the same rule as a stored
// tag without a second copy of that rule. The scratch tags are cleared first so that begin() can
// only be what addTag put there. When it adds nothing the result is empty, which callers must test
// before pinning.
std::string normalisedTag (const std::string& tag)
{
    KorPreset scratch ("");
    scratch.tags.clear();
    scratch.addTag (tag);
    return scratch.tags.empty() ? std::string() : *scratch.tags.begin();
}

//==============================================================================
PinnedTagList::PinnedTagList (KorPresetManager& managerToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)), manager (managerToUse)
{
}

void PinnedTagList::paint (juce::Graphics& g)
{
    // The alpha 0x1a is 26 of 255, about a tenth, so the chips stay readable under the highlight.
    if (dragOver)
        g.fillAll (juce::Colour (0x1affffff));
}

bool PinnedTagList::isInterestedInDragSource (const SourceDetails& details)
{
    // The reference is weak, so the dragged chip may be gone by now. A chip that already sits in
    // this row is refused; a vanished one passes here and is caught by the null test in
    // itemDropped.
    auto* source = details.sourceComponent.get();
    return details.description.toString() == "tag" && (source == nullptr || ! isParentOf (source));
}

void PinnedTagList::itemDragEnter (const SourceDetails&)
{
    dragOver = true;
    repaint();
}

void PinnedTagList::itemDragExit (const SourceDetails&)
{
    dragOver = false;
    repaint();
}

void PinnedTagList::itemDropped (const SourceDetails& details)
{
    // A drop ends the hover too, so the highlight is cleared even when nothing gets pinned.
    dragOver = false;

    // Pins match the tags that presets store; an empty one is none.
    if (details.description.toString() == "tag" && details.sourceComponent != nullptr)
        if (const auto tag = normalisedTag (details.sourceComponent->getName().toStdString()); ! tag.empty())
            manager.pinTag (tag);

    repaint();
}

//==============================================================================
PresetBrowserTagsList::PresetBrowserTagsList (KorPresetManager& managerToUse)
    : pinnedRow (managerToUse),
      manager (managerToUse),
      filter (managerToUse.presetFilter),
      filterListener (managerToUse.presetFilter.filterBroadcaster, [this] { rebuild(); })
{
    title.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (pinnedRow);
    addAndMakeVisible (tagArea);
    addAndMakeVisible (title);
}

PresetBrowserTagsList::~PresetBrowserTagsList()
{
    // Members are destroyed in reverse order of declaration, containers before chips; detaching
    // first means no parent link is left between them by then.
    pinnedRow.removeAllChildren();
    tagArea.removeAllChildren();
}

void PresetBrowserTagsList::rebuild()
{
    // Nothing is built for a hidden browser: opening it refilters, which rebuilds.
    if (! isShowing())
        return;

    // The containers hold plain child pointers and the vectors own the chips, so children are
    // detached before the vectors delete them.
    pinnedRow.removeAllChildren();
    tagArea.removeAllChildren();
    pinnedRowButtons.clear();
    tagButtons.clear();

    // A filter that is set keeps its chip even at a count of 0, so it stays visible when nothing
    // matches. The two MIDI filters below follow the same rule.
    if (filter.numFavourites > 0 || filter.favouriteFilter != 0)
        pinnedRowButtons.push_back (
            std::make_unique<FavFilterBtn> (filter.numFavourites, filter.favouriteFilter, manager));
    if (filter.numWithCC > 0 || filter.ccFilter != 0)
        pinnedRowButtons.push_back (std::make_unique<MIDICCFilterBtn> (filter.numWithCC, filter.ccFilter, manager));
    if (filter.numWithNote > 0 || filter.noteFilter != 0)
        pinnedRowButtons.push_back (
            std::make_unique<MIDINoteFilterBtn> (filter.numWithNote, filter.noteFilter, manager));

    for (const auto& entry : filter.tagCounts)
    {
        auto button = std::make_unique<TagFilterBtn> (juce::String::fromUTF8 (entry.tag.c_str()), entry.count, manager);
        (button->isPinned() ? pinnedRowButtons : tagButtons).push_back (std::move (button));
    }

    // Added after the pinned tags, so the editor flows at the end of their row.
    pinnedRowButtons.push_back (
        std::make_unique<AddTagEditor> (manager.nameRestriction, static_cast<AddTagEditor::Listener&> (*this)));

    const auto counted = [this] (const std::string& tag)
    {
        return std::any_of (filter.tagCounts.begin(), filter.tagCounts.end(),
                            [&tag] (const TagCount& entry) { return entry.tag == tag; });
    };

    // An included tag that has no entry in tagCounts got no chip in the loop above; it gets one
    // with count 0, so the active choice does not vanish from the drawer.
    for (const auto& tag : filter.includeTags)
        if (! counted (tag))
            tagButtons.push_back (std::make_unique<TagFilterBtn> (juce::String::fromUTF8 (tag.c_str()), 0, manager));

    for (const auto& tag : filter.excludeTags)
        if (! filter.isTagPinned (tag))
            tagButtons.push_back (std::make_unique<TagFilterBtn> (juce::String::fromUTF8 (tag.c_str()), 0, manager));

    // Each rebuild makes new chips, so the skin must be handed over every time. Before a skin is
    // set they are added without one.
    for (auto& button : pinnedRowButtons)
    {
        if (skin != nullptr)
            button->setSkin (skin);
        pinnedRow.addAndMakeVisible (*button);
    }

    for (auto& button : tagButtons)
    {
        if (skin != nullptr)
            button->setSkin (skin);
        tagArea.addAndMakeVisible (*button);
    }

    relayout();
}

int PresetBrowserTagsList::layoutForWidth (int width)
{
    // Places chips left to right and wraps when one would reach the right margin. With width 200
    // and chips 90, 80 and 60 wide, the first two go to x 5 and 98; the third would end at 241, so
    // it moves to x 5, y 28 and the container becomes 51 high. The first chip never wraps, however
    // wide, which avoids an empty top line.
    const auto flow = [width] (juce::Component& container, std::vector<std::unique_ptr<TagComponent>>& chips)
    {
        int x = 5, y = 5;
        auto first = true;

        for (auto& chip : chips)
        {
            const auto iw = chip->getIdealWidth();

            if (x + iw < width - 5 || first)
            {
                chip->setBounds (x, y, iw, TagComponent::chipHeight);
            }
            else
            {
                y += 23;
                chip->setBounds (5, y, iw, TagComponent::chipHeight);
                container.setSize (width, y + 23);
                x = 5;
            }

            x += iw + 3;
            first = false;
        }
    };

    title.setBounds (5, 5, 40, 20);

    // The height is reset before each flow because flow changes it only on a wrap; otherwise a row
    // that shrank to one line would keep its old height.
    pinnedRow.setBounds (0, 24, width - 3, 26);
    flow (pinnedRow, pinnedRowButtons);
    pinnedRow.setSize (pinnedRow.getWidth(), pinnedRow.getHeight() + 2);

    tagArea.setSize (width - 3, 26);
    flow (tagArea, tagButtons);
    // Must follow the final size of the pinned row. One pinned line ends at 24 + 26 + 2 = 52, two
    // lines at 24 + 51 + 2 = 77.
    tagArea.setTopLeftPosition (tagArea.getX(), pinnedRow.getBottom());

    return tagArea.getBottom();
}

void PresetBrowserTagsList::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawTagsListBackground (g, getLocalBounds(), pinnedRow.getBounds());
}

void PresetBrowserTagsList::skinAvailable()
{
    title.setColour (juce::Label::textColourId, skin->textDimColour);
}

void PresetBrowserTagsList::tagEntered (const std::string& tag)
{
    if (const auto normalised = normalisedTag (tag); ! normalised.empty())
        manager.pinTag (normalised);
}

// The editor is itself a chip in the pinned row, so its new width shifts the layout. A rebuild
// here would destroy the editor while it is in use; relayout keeps it.
void PresetBrowserTagsList::tagEditorSizeChanged()
{
    relayout();
}
