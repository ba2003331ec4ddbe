# `make artwork` draws the editor's pictures, icons and title into resources/ and writes contact sheets
# to look at into $(ARTWORK_SHEETS). The generator is a small program of its own, built with JUCE.
ARTWORK_BUILD ?= build/artwork
ARTWORK_SHEETS ?= $(ARTWORK_BUILD)/sheets
ROBOTO_FONTS ?= /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF
APACHE_LICENCE ?= /usr/share/common-licenses/Apache-2.0
ARTWORK_PACKAGES := fonts-roboto-unhinted

.PHONY: artwork
artwork:
	$(if $(NEED),@$(NEED) $(ARTWORK_PACKAGES) $(BUILD_PACKAGES))
	cmake -S tools/artwork -B $(ARTWORK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(ARTWORK_BUILD) -j2
	$(ARTWORK_BUILD)/sondrel_artwork resources $(ARTWORK_SHEETS) $(ROBOTO_FONTS) $(APACHE_LICENCE)
