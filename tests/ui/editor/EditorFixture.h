/*
 * Gives editor tests a processor that is ready for preference writes: the constructor repeats one
 * write until a state copy is no longer empty, then delivers the pending messages.
 */
#pragma once

#include "core/processor/SondrelAudioProcessor.h"
#include "tests/support/MessageLoop.h"
#include "ui/editor/SondrelAudioProcessorEditor.h"

#include <gtest/gtest.h>

/** A processor whose instance preferences have arrived, so that preference writes stick. */
struct EditorProcessor
{
    EditorProcessor()
    {
        const PreferenceSetting<int> probe { "scale", 100 };
        auto& preferences = processor.getPreferences();
        /* ASSERT_TRUE returns from the enclosing function, which a constructor does not allow,
           hence the void lambda. */
        [&]
        {
            ASSERT_TRUE (waitUntil (
                [&]
                {
                    preferences.setInt (probe, 100);
                    return ! PluginPreferences::isEmpty (preferences.getStateCopy());
                }));
        }();
        deliverPendingMessages();
    }

    void setScale (int percent)
    {
        processor.getPreferences().setInt ({ "scale", 100 }, percent);
        deliverPendingMessages();
    }

    SondrelAudioProcessor processor;
};
