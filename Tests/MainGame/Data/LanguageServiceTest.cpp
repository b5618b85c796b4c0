/*
 * Checks how the language is chosen at a start and how texts are looked up and unescaped. The
 * choice comes from the saved language, or from the device's culture if none is saved, unless a
 * tester's setting overrides both.
 */
#include "Host/Runtime/Settings.h"
#include "MainGame/Data/Language/Unescape.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using LanguageServiceTest = CoreTest;

TEST(LanguageOfCultureTest, FollowsTheShortNameSaveForChineseAndNynorsk) {
    using enum GLanguage;
    // The part before the dash decides, in capitals or not, and an unknown one gives English.
    // Chinese needs its region, so zh alone is English too.
    const std::pair<const char*, GLanguage> cases[] = {
        {"", English},        {"sw-KE", English},    {"fr-CA", French},  {"PT", Portuguese},
        {"zh-CN", Chinese},   {"zh-SG", Chinese},    {"zh", English},    {"zh-TW", TaiwanTraditional},
        {"nb-NO", Norwegian}, {"id-ID", Indonesian}, {"no-NO", English}, {"zh-HK", HongKongTraditional},
        {"nn-NO", Norwegian}, {"NN", Norwegian},
    };
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(LanguageService::LanguageStrToGLanguage(culture), language) << culture;
    }
}

TEST_F(LanguageServiceTest, OnlyTheFirstStartAsksTheDevice) {
    // The core has already started once and saved a language, so the new culture has no effect
    // until None is stored.
    options.culture = "zh-HK";
    Restart();
    EXPECT_EQ(LanguageService::Instance().SwitchLanguage(), "en");

    StatusUtil::CurLanguage.Set(GLanguage::None);
    Restart();
    EXPECT_EQ(LanguageService::Instance().SwitchLanguage(), "zhhk");
    EXPECT_EQ(LanguageService::Instance().GetText("common_setting"),
              TemplateService::Instance().GetLanguageTemplate().Find("common_setting")->zhtw);
}

TEST_F(LanguageServiceTest, ATestersLanguageWinsAndIsSaved) {
    host::Settings::Override("build.test_language", std::string("German"));
    host::Scene::Create("Tester").Add<TestManager>();
    LanguageService::Instance().Init();
    EXPECT_EQ(StatusUtil::CurLanguage.Get(), GLanguage::German);
    EXPECT_EQ(LanguageService::Instance().GetText(GLanguageKey::common_yes), "Ja");
}

TEST_F(LanguageServiceTest, AMissingTextShowsItsKey) {
    options.extraAssets = folder.Path() / "assets";
    const std::string rest(27, '|');
    host::WriteFileAtomically(options.extraAssets / "Template/LanguageTemplate.txt",
                              "\r\n\r\n\r\nfull|two\\nlines" + rest + "\r\nblank|" + rest + "\r\n\r\n");
    Restart();
    EXPECT_EQ(LanguageService::Instance().GetText("full"), "two\nlines");
    for (const char* key : {"blank", "unknown", ""}) EXPECT_EQ(LanguageService::Instance().GetText(key), key);
}

TEST(UnescapeTest, ResolvesWhatItKnowsAndKeepsTheRest) {
    // An octal escape takes up to three digits, so \1018 is A followed by 8. \\n gives a backslash
    // and an n, not a line break.
    EXPECT_EQ(Unescape(R"(a\tb\x7c\u00d7\1018\cJ\\n\.\é)"), "a\tb|×A8\n\\n.é");
    for (const char* malformed : {R"(end\)", R"(\q)", R"(\x4)", R"(\u12g4)", R"(\9)"}) {
        EXPECT_EQ(Unescape(malformed), malformed);
    }
}

}  // namespace
}  // namespace sumlace
