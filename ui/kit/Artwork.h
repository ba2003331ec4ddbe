#pragma once

#include <cstddef>

/** Where the kit finds the artwork that is compiled into the plug-in. A picture that is not among the
    resources yet comes back empty, and the widget that shows it draws nothing in its place. */
namespace Artwork
{
struct Data
{
    const void* bytes = nullptr;
    size_t size = 0;

    bool isEmpty() const noexcept { return bytes == nullptr || size == 0; }
};

/** The typeface in which every text is drawn (TrueType). */
Data typeface();

/** The look-and-feel's vector icons, in the framework's path stream format. */
constexpr int numIcons = 10;
Data icon (int index);

/** The product title, an SVG text. */
Data titleSvg();
} // namespace Artwork
