#pragma once

#include <map>
#include <string>
#include <string_view>

#include "MainGame/Core/Base/GLanguage.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Language/GLanguageKey.h"

namespace sumlace {

/// Turns text keys into texts of the current language, which is the saved value CurLanguage.
class LanguageService : public VelkSingleton<LanguageService> {
public:
    /// Needs the data tables and the TestManager.
    void Init();
    /// At the first start, takes the device's language.
    void InitLanguage();
    /// Loads the texts of CurLanguage. To switch: save the language, call this, and send GEvent_Language_Change.
    void InitLanguageTemplete();
    /// The same for SystemLanguage, with English in place of traditional Chinese.
    void InitText();

    /// The key itself when there is no such text. Util::Format fills the placeholders.
    std::string GetText(std::string_view key) const;
    /// The code of the current language, as the servers know it.
    std::string SwitchLanguage() const;

    /// English for a culture that the game doesn't speak.
    static GLanguage LanguageStrToGLanguage(std::string_view languageStr);

    GLanguage SystemLanguage = GLanguage::None;

private:
    void LoadTexts(GLanguage language);

    std::map<std::string, std::string, std::less<>> _textDic;
};

}  // namespace sumlace
