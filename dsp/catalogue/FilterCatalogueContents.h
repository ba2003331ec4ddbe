#pragma once

#include "dsp/catalogue/FilterCatalogue.h"

#include <array>
#include <cstdint>

// The built-in contents of the catalogue, as rows that its constructor walks. Lists of texts are joined by
// '|' (an empty text between two separators is an unlabelled position); nullptr stands for no texts at all.

enum class ScaleList
{
    none,
    cutoff,
    resonanceTo12,
    resonanceTo10,
    timeEnding0,
    timeEnding128,
    cabinet,
};

struct CategoryRow
{
    const char* name;
    std::uint32_t colour;
    int iconType; ///< the type number whose icon the category shows
};

struct ScaleListRow
{
    ScaleList list;
    const char* texts;
};

struct RecordRow
{
    int typeId;
    const char* name;
    FilterCategory::Id category;
    bool saturating;
    const char* cutoffLabel;
    ScaleList cutoffScale;
    const char* resonanceLabel;
    ScaleList resonanceScale;
    int resonanceTicks;
    int selfResonanceTicks;
    const char* description;
    const char* listTitle1;
    const char* listTexts1;
    const char* listTitle2;
    const char* listTexts2;
};

struct SliderRow
{
    int typeId;
    int slider; ///< 0 to 3 for A to D
    const char* label;
    double start;
    double end;
    int steps;
    const char* scaleTexts;
    const char* valueTexts; ///< nullptr: the same as the scale texts
    SliderDisplay marker;
};

extern const std::array<CategoryRow, 7> categoryRows;
extern const std::array<ScaleListRow, 6> scaleListRows;
extern const std::array<RecordRow, 26> recordRows; ///< in menu order, "Bypass" last
extern const std::array<SliderRow, 84> sliderRows;
