#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A component's access to a skin of type T that a whole subtree shares.

    The component at the top of the subtree is given the skin with `setSkin`; every element below finds
    it by searching its ancestors (never itself) whenever its place in the tree changes, and is told
    once, through `skinAvailable`, when it arrives. A class that mixes this in lists it after its
    component base, so that the component outlives the element. */
template <typename T>
class KorSkinElement : public juce::ComponentListener
{
public:
    explicit KorSkinElement (juce::Component& ownerToSearchFrom) : owner (ownerToSearchFrom)
    {
        owner.addComponentListener (this);
    }

    ~KorSkinElement() override
    {
        if (skin == nullptr)
            owner.removeComponentListener (this);
    }

    /** Takes a skin at once and stops searching. */
    void setSkin (T* newSkin)
    {
        jassert (newSkin != nullptr);
        if (skin != nullptr)
            return;

        skin = newSkin;
        owner.removeComponentListener (this);
        skinAvailable();
    }

    T* getSkin() const noexcept { return skin; }

    void componentParentHierarchyChanged (juce::Component&) override
    {
        if (skin != nullptr)
            return;

        for (auto* ancestor = owner.getParentComponent(); ancestor != nullptr;
             ancestor = ancestor->getParentComponent())
        {
            if (auto* provider = dynamic_cast<KorSkinElement<T>*> (ancestor);
                provider != nullptr && provider->skin != nullptr)
            {
                setSkin (provider->skin);
                return;
            }
        }
    }

protected:
    /** Called once, when the skin has been found or given. */
    virtual void skinAvailable() {}

    T* skin = nullptr;

private:
    juce::Component& owner;
};
