/*
 * Fills the tables along one path: Init pairs a file name with a member, ForEachRow loads that
 * text and cuts it into rows, and ReadData turns each row into a record that the table takes over.
 * A row that can't be read ends the whole load with an exception, and the tables filled before it
 * keep their records.
 */
#include "MainGame/Data/Tables/TemplateService.h"

#include <functional>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Resources.h"

namespace sumlace {
namespace {

constexpr size_t HeaderRows = 3;

// A row with an empty first cell starts with "|", so it is skipped too. The lone "\r" is what
// remains of the closing empty line once its "\n" is cut off.
bool IsBlankOrComment(std::string_view row) {
    return row.empty() || row == "\r" || row.starts_with('|') || row.starts_with("//") || row.starts_with("##");
}

// Needs a non-empty text, since size() - 1 would wrap around. Stepping back to the first byte of
// the last character removes a multi-byte one whole.
std::string_view WithoutLastCharacter(std::string_view text) {
    size_t last = text.size() - 1;
    while (last > 0 && (text[last] & 0xC0) == 0x80) --last;  // The trailing bytes of a UTF-8 sequence.
    return text.substr(0, last);
}

/// The format: rows end in CR LF, the first three are headers, and the text's last character isn't read, so a table
/// ends with an empty line.
void ForEachRow(const std::string& tableName, const std::function<void(std::string_view)>& read) {
    const std::string resource = "Template/" + tableName;
    const std::string text = host::Resources::Load(resource);
    const auto file = [&resource] { return host::Resources::Find(resource).value_or(resource).string(); };
    if (text.empty()) throw std::runtime_error(file() + " is empty");

    const std::vector<std::string_view> rows = host::SplitViews(WithoutLastCharacter(text), "\r\n");
    for (size_t index = HeaderRows; index < rows.size(); ++index) {
        try {
            if (!IsBlankOrComment(rows[index])) read(rows[index]);
        } catch (const std::runtime_error& error) {
            // Index 3, the first row after the headers, is reported as row 4, as an editor counts
            // it.
            throw std::runtime_error(fmt::format("{}, row {}: {}", file(), index + 1, error.what()));
        }
    }
}

template <class Row>
void Load(const std::string& tableName, Table<Row>& table) {
    ForEachRow(tableName, [&table](std::string_view line) {
        Row row;
        row.ReadData(line);
        table.Add(std::move(row));
    });
}

}  // namespace

void TemplateService::Init() {
    Load("AchievementTemplate", _achievement);
    Load("AdanalyticTemplate", _adAnalytic);
    Load("AnalyticTemplate", _analytic);
    Load("AwardTemplate", _award);
    Load("ChallengeranktaskTemplate", _challengeRankTask);
    Load("CompleterankTemplate", _completeRank);
    Load("GamecareerTemplate", _gameCareer);
    Load("ItemTemplate", _item);
    Load("LanguagesettingTemplate", _languageSetting);
    Load("LevelstatisticsTemplate", _levelStatistics);
    Load("LanguageTemplate", _language);
    Load("RankexpTemplate", _rankExp);
    Load("RanktitleTemplate", _rankTitle);
    Load("RelaxranktaskTemplate", _relaxRankTask);
}

}  // namespace sumlace
