#include "core/params/Params.h"

Params::Params() = default;

Params::~Params() = default;

KorParam* Params::findById (const juce::String& parameterId) const
{
    for (auto* parameter : hostOrder)
        if (parameter->getParameterID() == parameterId)
            return parameter;

    return nullptr;
}

void Params::CatalogueDeleter::operator() (FilterCatalogue* catalogue) const noexcept
{
    juce::ignoreUnused (catalogue);
    jassert (catalogue == nullptr);
}
