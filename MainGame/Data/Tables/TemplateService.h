/*
 * Owns the loaded tables and hands them out read-only. Init fills them from the files, so it has
 * to run before the getters are of use. Other code goes through Instance() and looks rows up in
 * the table that a getter returns, as AchievementManager does with Find.
 */
#pragma once

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Tables/Table.h"
#include "MainGame/Data/Tables/TemplateRows.h"

namespace sumlace {

/// The game's fixed data, loaded once from Assets/Template.
class TemplateService : public VelkSingleton<TemplateService> {
public:
    /// Throws std::runtime_error that names the file and the row of the first fault.
    void Init();

    const Table<AchievementTemplate>& GetAchievementTemplate() const { return _achievement; }
    // AdanalyticTemplate and AnalyticTemplate are one struct under two names, so confusing this
    // getter with the next one, or their members, still compiles.
    const Table<AdanalyticTemplate>& GetAdanalyticTemplate() const { return _adAnalytic; }
    const Table<AnalyticTemplate>& GetAnalyticTemplate() const { return _analytic; }
    const Table<AwardTemplate>& GetAwardTemplate() const { return _award; }
    // Shares its row type with GetRelaxranktaskTemplate, so the compiler can't tell the two
    // ladders' tables apart.
    const Table<ChallengeranktaskTemplate>& GetChallengeranktaskTemplate() const { return _challengeRankTask; }
    const Table<CompleterankTemplate>& GetCompleterankTemplate() const { return _completeRank; }
    const Table<GamecareerTemplate>& GetGamecareerTemplate() const { return _gameCareer; }
    const Table<ItemTemplate>& GetItemTemplate() const { return _item; }
    const Table<LanguagesettingTemplate>& GetLanguagesettingTemplate() const { return _languageSetting; }
    const Table<LevelstatisticsTemplate>& GetLevelstatisticsTemplate() const { return _levelStatistics; }
    const Table<LanguageTemplate>& GetLanguageTemplate() const { return _language; }
    const Table<RankexpTemplate>& GetRankexpTemplate() const { return _rankExp; }
    const Table<RanktitleTemplate>& GetRanktitleTemplate() const { return _rankTitle; }
    const Table<RelaxranktaskTemplate>& GetRelaxranktaskTemplate() const { return _relaxRankTask; }

private:
    // A new table needs a member here, a getter, and a Load call in Init with its file name;
    // without that call it stays empty and no error tells of it.
    Table<AchievementTemplate> _achievement;
    Table<AdanalyticTemplate> _adAnalytic;
    Table<AnalyticTemplate> _analytic;
    Table<AwardTemplate> _award;
    Table<ChallengeranktaskTemplate> _challengeRankTask;
    Table<CompleterankTemplate> _completeRank;
    Table<GamecareerTemplate> _gameCareer;
    Table<ItemTemplate> _item;
    Table<LanguagesettingTemplate> _languageSetting;
    Table<LevelstatisticsTemplate> _levelStatistics;
    Table<LanguageTemplate> _language;
    Table<RankexpTemplate> _rankExp;
    Table<RanktitleTemplate> _rankTitle;
    Table<RelaxranktaskTemplate> _relaxRankTask;
};

}  // namespace sumlace
