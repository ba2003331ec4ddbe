#pragma once

/** Under wine, makes up for what wine lacks and JUCE's windows need. Does nothing elsewhere. */
void applyWineWorkarounds();
