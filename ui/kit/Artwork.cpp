#include "ui/kit/Artwork.h"

namespace Artwork
{
Data typeface()
{
    return {};
}

Data icon (int)
{
    return {};
}

Data titleSvg()
{
    return {};
}
} // namespace Artwork
