/*
 * Turns a JSON report on past process exits into plain structs, and tells abnormal exits from
 * ordinary ones.
 */
#include "MainGame/Screens/Developer/ExitInfo.h"

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "MainGame/Online/Net/JsonFields.h"

namespace sumlace {
namespace {

/// The start of the year 9999, near the end of the calendar.
constexpr int64_t LatestTimeStamp = 253'370'764'800'000;

std::optional<ExitHistory> ReadExit(const host::Json& json) {
    ExitHistory exit;
    std::string timeStamp;
    ReadMember(json, "timeStamp", timeStamp);
    ReadMember(json, "exitType", exit.exitType);
    ReadMember(json, "exitDes", exit.exitDes);
    // The time arrives as text. If it is no number it becomes -1, which the range check rejects
    // along with real negatives.
    exit.timeStamp = host::ParseNumber<int64_t>(timeStamp).value_or(-1);
    if (exit.timeStamp < 0 || exit.timeStamp > LatestTimeStamp) return std::nullopt;
    return exit;
}

ExitInfo ReadReport(const host::Json& json) {
    ExitInfo info;
    ReadMember(json, "mobileName", info.mobileName);
    ReadMember(json, "mobileMomory", info.mobileMomory);
    ReadMember(json, "mobileSystemVersion", info.mobileSystemVersion);
    if (const host::Json* exits = ArrayMember(json, "exitHistorys")) {
        for (const host::Json& entry : *exits) {
            // An unusable entry is skipped by itself, and the rest of the report is kept.
            if (const std::optional<ExitHistory> exit = ReadExit(entry)) info.exitHistorys.push_back(*exit);
        }
    }
    return info;
}

}  // namespace

// The numbers are those of Android's ApplicationExitInfo. Others, such as 1 for an app that exits
// by itself or 10 for a user's request, count as ordinary.
bool ExitHistory::IsAbnormal() const {
    switch (exitType) {
        case 2:   // signalled
        case 3:   // low memory
        case 4:   // crash
        case 5:   // native crash
        case 6:   // not responding
        case 7:   // initialisation failure
        case 9:   // excessive resource usage
        case 12:  // dependency died
        case 14:  // frozen
            return true;
        default: return false;
    }
}

// A runtime error at any point discards what was read so far, so the caller gets a whole report or
// an empty one.
ExitInfo ExitInfo::Parse(std::string_view json) {
    try {
        return ReadReport(ReadJsonObject(json));
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace sumlace
