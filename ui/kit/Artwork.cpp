/*
 * Wraps embedded resources as pointer and size without copying, so callers do not own the bytes.
 */
#include "ui/kit/Artwork.h"

#include "resources/Resources.h"

namespace Artwork
{
namespace
{
Data of (const Resources::Asset& asset)
{
    return { asset.data, asset.size > 0 ? (size_t) asset.size : 0 };
}
} // namespace

Data typeface()
{
    return of (Resources::robotoRegular);
}

Data icon (int index)
{
    // An index outside the icon table gives empty Data rather than a read past its end.
    if (index < 0 || (size_t) index >= Resources::lookAndFeelIcons.size())
        return {};
    return of (*Resources::lookAndFeelIcons[(size_t) index]);
}

Data titleSvg()
{
    return of (Resources::titleSvg);
}
} // namespace Artwork
