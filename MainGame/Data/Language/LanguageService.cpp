/*
 * Fills a map from text key to text with one column of the language table, and answers lookups
 * from that map. The LanguageConfig entry of a language names the column: the saved language on
 * the usual path, SystemLanguage for InitText. Every load clears the map first, so texts of two
 * languages never mix. Init settles the saved language before it loads, because the load reads
 * that saved value.
 */
#include "MainGame/Data/Language/LanguageService.h"

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Language/LanguageConfig.h"
#include "MainGame/Data/Language/Unescape.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"

namespace sumlace {

void LanguageService::Init() {
    InitLanguage();
    InitLanguageTemplete();
}

void LanguageService::InitLanguage() {
    if (StatusUtil::CurLanguage.Get() == GLanguage::None) {
        const GLanguage language = LanguageStrToGLanguage(host::Application::Culture());
        StatusUtil::CurLanguage.Set(language);
        host::Log::Info(host::EnumName(language));
    }
    // Comes after the device's language so that the test language wins. It is saved as well, so it
    // outlasts this start.
    if (const TestManager& build = TestManager::Instance(); build.useTestConfig) {
        StatusUtil::CurLanguage.Set(build.language);
    }
}

void LanguageService::InitLanguageTemplete() {
    LoadTexts(StatusUtil::CurLanguage.Get());
}

void LanguageService::InitText() {
    const bool isTraditional = LanguageConfig::Of(SystemLanguage).column == &LanguageTemplate::zhtw;
    LoadTexts(isTraditional ? GLanguage::English : SystemLanguage);
}

void LanguageService::LoadTexts(GLanguage language) {
    const LanguageConfig::Entry& config = LanguageConfig::Of(language);
    _textDic.clear();
    for (const LanguageTemplate& row : TemplateService::Instance().GetLanguageTemplate()) {
        const std::string& cell = row.*config.column;
        // An empty cell gets no entry, so GetText answers with the key instead of an empty text.
        if (!cell.empty()) _textDic.emplace(row.id, Unescape(cell));
    }
    host::Text::SetLanguageHint(config.culture);
}

std::string LanguageService::GetText(std::string_view key) const {
    const auto text = _textDic.find(key);
    return text == _textDic.end() ? std::string(key) : text->second;
}

std::string LanguageService::SwitchLanguage() const {
    return std::string(LanguageConfig::Of(StatusUtil::CurLanguage.Get()).code);
}

GLanguage LanguageService::LanguageStrToGLanguage(std::string_view languageStr) {
    const std::string culture = host::ToLowerAscii(languageStr);
    if (culture == "zh-sg") return GLanguage::Chinese;
    // Without a hyphen, find gives npos and the whole string stays: "pt-br" becomes "pt", "en"
    // stays "en".
    const std::string shortName = culture.substr(0, culture.find('-'));
    // Norwegian is written in two standards that every Norwegian reader learns: Nynorsk reads the Bokmål texts.
    if (shortName == "nn") return GLanguage::Norwegian;
    for (const LanguageConfig::Entry& entry : LanguageConfig::LanguageConfigDic) {
        // The first match wins, so the order of LanguageConfigDic counts: an entry whose code
        // equals the short name is taken even if a later one has the full culture.
        if (shortName == entry.code || culture == host::ToLowerAscii(entry.culture)) return entry.language;
    }
    return GLanguage::English;
}

}  // namespace sumlace
