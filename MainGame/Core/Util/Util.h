#pragma once

#include <functional>
#include <map>
#include <optional>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"
#include "Host/Graphics/Texture.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Game/Rules/Position.h"

namespace sumlace {
struct ForwardDetail;
}

/// Small helpers that the whole game shares. More of the namespace is in Format.h, Compression.h and the rules'
/// Evaluator.h.
namespace sumlace::Util {

/// Runs the callback on the main thread after that many real seconds, never inside the call. Any thread may ask.
host::Timer Delay(host::Lifetime owner, double second, std::function<void()> callback);

// Durations, months and weekdays (UtilDate.cpp)

/// Since 2020-01-01 00:00 local time: in seconds, and in milliseconds.
int Timestamp();
double TimestampExact();
/// "mm:ss", or "hh:mm:ss" from one hour on; at most "24:00:00".
std::string TimeToString(int second);
/// A remaining time: "1d 2h" ("1 d 2 h" with `hasSpace`), or "2 h" below a day.
std::string CalTimeFromSeconds(int64_t time, bool hasSpace = false);
/// Months count from 1, weekdays from Monday as 1. Out of range, these give "".
std::string MonthToLanguageKey(int month);
std::string MonthToString(int month);
std::string MonthToEnglish(int month);
std::string WeekToLanguageKey(int week);
std::string WeekToString(int week);

// The day of a Daily level as a date, a text ("2024-05-06") and a number (20240506) (UtilDate.cpp)

std::string DailyDateToString(DateTime date);
/// 0, with an error in the log, for a text that is no number.
int DailyDateToInt(std::string_view date);
/// Throws std::out_of_range for fewer than six digits.
std::string DailyIntToString(int date);
/// Throws std::out_of_range for a number that is no date.
DateTime DailyIntToDate(int dateNumber);
/// The minimum date for a text that is no date.
DateTime StringToDate(std::string_view s);
/// Today, held within the range of the Daily calendar.
DateTime GetDailyNowDate();

// Files (UtilFiles.cpp)

/// What UnZip takes on at most. An archive that states more is refused before anything is written, and an entry that
/// turns out larger than it states is stopped as soon as what was read passes a limit.
struct UnZipLimits {
    /// An entry is held in memory until its checksum has passed, so a small archive mustn't be able to claim it all.
    uint64_t entryBytes = uint64_t{256} << 20;
    uint64_t totalBytes = UINT64_MAX;
    uint64_t entryCount = UINT64_MAX;
    /// Left free on the folder's disk: an archive that states more than fits beside it, its entries' folders counted
    /// too, is refused, and one that turns out larger stops before the write that would take the disk below it.
    uint64_t keepFreeBytes = 0;
};

/// Extracts into the folder, or beside the archive when that is "". Each file is written whole or not at all. Throws
/// for a missing or damaged archive, for one beyond the limits, for an entry that would leave the folder and once
/// `cancelled` says so; the files before that stay.
void UnZip(const std::string& zipFilePath, const std::string& unZipDir, const UnZipLimits& limits = {},
           const host::Cancelled& cancelled = {});
/// Nothing, with a line in the log, when the file can't be read.
std::optional<std::string> LoadByteFromPath(const std::string& path);
/// Empty, with a line in the log, unless the bytes are a PNG or JPEG picture.
host::Texture ConvertByteToTexture2D(std::string_view bye);
float ByteToMB(int64_t tByte);
/// The name under which a downloaded image is cached: the first ten characters of the address's last segment.
std::string ImgId(std::string_view imgUrl);

// Signatures and the cipher (UtilCrypto.cpp)

/// Request parameters, in the order of their keys.
using Parameters = std::map<std::string, std::optional<std::string>>;

std::string CalculateMD5Hash(std::string_view input);
/// Signs the values as the parameter "md5". Like the next two, throws std::invalid_argument when the key is taken.
void AddMD5Field(Parameters& paramDic);
void SetValuableField(Parameters& dic, const std::string& key, const std::optional<std::string>& value);
void SetDoubleValuableField(Parameters& dic, const std::string& publisherRevenue,
                            std::optional<double> impressionDataPublisherRevenue);
/// AES-256 in ECB mode, as Base64. Equal blocks show as equal, so this only keeps a text from casual eyes.
std::string Encrypt(std::string_view toE);
/// Throws std::runtime_error for a text that Encrypt didn't make.
std::string Decrypt(std::string_view toD);

// Text and numbers

/// The digits of the text as one number: "1.1.5" gives 115. Throws std::invalid_argument for none, or too many.
int ExtractFigure(std::string_view str);
bool IsEmail(std::string_view inputData);
/// Hexadecimal digits without the "#"; black when they don't read.
host::Color ColorHtmlString(std::string_view htmlStr, float alpha = 1);
/// The digit at a place, counted from 1 for the units, with the sign of the number.
int GetDecimalPlace(int number, int place);
/// The last word of the operating system's description, or 0 when that is no number.
float PlatformVersion();

// Chance

bool RandomBool();
/// `probability` is in percent.
bool RandomBool(int probability);

/// The index of the greatest element; a coin decides each tie.
template <class T>
int MaxIndex(const std::vector<T>& arr) {
    size_t best = 0;
    for (size_t i = 1; i < arr.size(); ++i) {
        if (arr[best] < arr[i] || (RandomBool() && !(arr[i] < arr[best]))) best = i;
    }
    return static_cast<int>(best);
}

/// Each element goes in before a random one of those ahead of it, so the first always ends up last.
template <class T>
std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> sorted;
    for (const T& element : list) {
        sorted.insert(sorted.begin() + host::Random::Range(0, static_cast<int>(sorted.size())), element);
    }
    return sorted;
}

// Geometry

/// Left for anything that is not one of the four straight directions.
const ForwardDetail& GetReverseForward(const ForwardDetail& forward);
int CalcManhattanDistance(Position u, Position v);
/// The square of the straight-line distance.
int CalcEulerDistance(Position u, Position v);
/// The rectangle, borders included, grows on each side by `extra` times its size.
bool IsPointInRect(host::Vec2 point, const host::Rect& rect, float extra = 0);
/// Where the pointer is, in world space.
host::Vec2 GetWorldPosition();

/// Hands unused memory back to the system, in the background.
void CleanRAM();

}  // namespace sumlace::Util

namespace sumlace::ScheduleThread {
using Util::Delay;
}
