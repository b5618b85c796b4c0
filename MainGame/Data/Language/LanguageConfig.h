/*
 * Ties each language to its code, its column of the text table and its culture, in one constant
 * table that Of searches from the top. A new language needs a row here as well as a GLanguage
 * value and a column in LanguageTemplate.
 */
#pragma once

#include <string_view>

#include "MainGame/Data/Tables/TemplateRows.h"

namespace sumlace::LanguageConfig {

// Members are initialized in the order of declaration, and `culture` copies `code` by default, so
// `code` must stay above it. The Japanese row gives no culture and gets "ja"; the Chinese one has
// the code "cn" but the culture "zh-CN".
struct Entry {
    GLanguage language;
    /// Matches the device's culture, and names the language to the servers.
    std::string_view code;
    // Points to a member and not to a text: `row.*entry.column` reads it from a given row. Two
    // languages may share a column, as Taiwan and Hong Kong do with `zhtw`.
    std::string LanguageTemplate::*column;
    /// Where it isn't the code: the culture that selects the language, and picks its glyph forms.
    std::string_view culture = code;
};

/// The languages that the game speaks. The first is the fallback.
inline constexpr Entry LanguageConfigDic[] = {
    {GLanguage::English, "en", &LanguageTemplate::en},
    {GLanguage::Chinese, "cn", &LanguageTemplate::cn, "zh-CN"},
    {GLanguage::TaiwanTraditional, "zhtw", &LanguageTemplate::zhtw, "zh-TW"},
    {GLanguage::HongKongTraditional, "zhhk", &LanguageTemplate::zhtw, "zh-HK"},
    {GLanguage::Japanese, "ja", &LanguageTemplate::ja},
    {GLanguage::Korean, "ko", &LanguageTemplate::ko},
    {GLanguage::Indonesian, "id", &LanguageTemplate::ind},
    {GLanguage::Malay, "ms", &LanguageTemplate::ms},
    {GLanguage::Thai, "th", &LanguageTemplate::th},
    {GLanguage::Turkish, "tr", &LanguageTemplate::tr},
    {GLanguage::Vietnamese, "vi", &LanguageTemplate::vi},
    {GLanguage::Hindi, "hi", &LanguageTemplate::hi},
    {GLanguage::French, "fr", &LanguageTemplate::fr},
    {GLanguage::German, "de", &LanguageTemplate::de},
    {GLanguage::Romansh, "rm", &LanguageTemplate::rm},
    {GLanguage::Russian, "ru", &LanguageTemplate::ru},
    {GLanguage::Polish, "pl", &LanguageTemplate::pl},
    {GLanguage::Italian, "it", &LanguageTemplate::it},
    {GLanguage::Swedish, "sv", &LanguageTemplate::sv},
    {GLanguage::Dutch, "nl", &LanguageTemplate::nl},
    {GLanguage::Finnish, "fi", &LanguageTemplate::fi},
    {GLanguage::Danish, "da", &LanguageTemplate::da},
    {GLanguage::Greek, "el", &LanguageTemplate::el},
    {GLanguage::Norwegian, "nb", &LanguageTemplate::no},
    {GLanguage::Portuguese, "pt", &LanguageTemplate::pt},
    {GLanguage::Spanish, "es", &LanguageTemplate::es},
};

constexpr const Entry& Of(GLanguage language) {
    for (const Entry& entry : LanguageConfigDic) {
        if (entry.language == language) return entry;
    }
    // A language without a row gets the English entry, so the reference is valid for any value,
    // and the first row has to stay the fallback.
    return LanguageConfigDic[0];
}

}  // namespace sumlace::LanguageConfig
