#pragma once

#include <juce_core/juce_core.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

/** Damaged and hostile versions of a valid text, each with what was done to it: cut short, bytes changed,
    nested too deep, too large, numbers out of range or not numbers, strings too long or not UTF-8. */
inline std::vector<std::pair<std::string, std::string>> hostileTexts (const std::string& valid, int seed)
{
    std::vector<std::pair<std::string, std::string>> texts;
    juce::Random random (seed);
    const auto size = valid.size();

    texts.emplace_back ("nothing", "");
    for (const auto fraction : { 0.25, 0.5, 0.75 })
        texts.emplace_back ("cut at " + std::to_string (fraction),
                            valid.substr (0, (size_t) ((double) size * fraction)));
    texts.emplace_back ("without its last byte", valid.substr (0, size > 0 ? size - 1 : 0));

    for (int flip = 0; flip < 8 && size > 0; ++flip)
    {
        auto text = valid;
        for (int i = 0; i < 1 + flip; ++i)
            text[(size_t) random.nextInt ((int) size)] = (char) random.nextInt (256);
        texts.emplace_back ("changed bytes, " + std::to_string (flip + 1), text);
    }

    texts.emplace_back ("a NUL half way", valid.substr (0, size / 2) + '\0' + valid.substr (size / 2));
    texts.emplace_back ("arrays nested 100000 deep", std::string (100000, '['));
    {
        std::string nested;
        for (int i = 0; i < 2000; ++i)
            nested += "{\"name\":";
        texts.emplace_back ("objects nested 2000 deep", nested + "1" + std::string (2000, '}'));
    }
    {
        std::string noise (4096, '\0');
        for (auto& c : noise)
            c = (char) random.nextInt (256);
        texts.emplace_back ("random bytes", noise);
    }
    texts.emplace_back ("beyond the size limit", valid + std::string (17 * 1024 * 1024, ' '));
    texts.emplace_back ("twice over", valid + valid);
    texts.emplace_back ("behind a byte-order mark", "\xFF\xFE" + valid);

    const std::regex number (R"(-?\b[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?\b)");
    for (const auto* replacement : { "1e999", "-1e999", "NaN", "1e-320", "18446744073709551616", "\"7\"", "null" })
        texts.emplace_back (std::string ("every number as ") + replacement,
                            std::regex_replace (valid, number, replacement));

    const std::regex stringValue (R"re(: "([^"]*)")re"), key (R"re("([^"]*)":)re");
    texts.emplace_back ("every string as a number", std::regex_replace (valid, stringValue, ": 3"));
    texts.emplace_back ("every string 20000 bytes long",
                        std::regex_replace (valid, stringValue, ": \"" + std::string (20000, 'x') + "\""));
    texts.emplace_back ("strings that are no UTF-8",
                        std::regex_replace (valid, stringValue, ": \"\xC3\x28$1\xF0\x9F\""));
    texts.emplace_back ("keys that are no UTF-8", std::regex_replace (valid, key, "\"\xE2\x82$1\":"));
    return texts;
}
