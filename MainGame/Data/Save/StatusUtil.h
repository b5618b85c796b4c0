#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Host/Base/JsonFwd.h"
#include "MainGame/Core/Base/GLanguage.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Data/Save/EventInfo.h"
#include "MainGame/Data/Save/SavedKeys.h"

/// The default of each saved key: `StatusConfig::Hint()`.
namespace sumlace::StatusConfig {

#define SUMLACE_DECLARE_DEFAULT(Type, Name, Default) Type Name();
SUMLACE_SAVED_KEYS(SUMLACE_DECLARE_DEFAULT)
#undef SUMLACE_DECLARE_DEFAULT

}  // namespace sumlace::StatusConfig

/// The only way to the save file: `StatusUtil::Coin.Get()`, `StatusUtil::Coin.Set(5)`. Reads come from memory, and
/// every write is in the file when it returns, or when the WriteTogether around it ends. Main thread only.
namespace sumlace::StatusUtil {

/// Any key, with one of the types that SavedKeys.h uses. A value of another type is logged and reads as the default.
template <class T>
T Load(std::string_view key, T defaultValue);
template <class T>
void Save(std::string_view key, const T& value);
void Delete(std::string_view key);

/// While it lives, changes wait in memory, and its end writes them to the file together: for values that belong
/// together, such as a board and its time, and cost one write instead of one each.
class WriteTogether {
public:
    WriteTogether();
    WriteTogether(const WriteTogether&) = delete;
    WriteTogether& operator=(const WriteTogether&) = delete;
    ~WriteTogether();
};

/// Writes what has changed at once, even inside a WriteTogether, and says whether the file holds it all: for a write
/// to another file that must come after.
bool WriteNow();

/// Amounts that can't fall below 0: an edited file may hold less, which reads as 0, and what is added goes on from 0.
inline constexpr std::string_view NeverBelowZero[] = {"PlayerExp", "TotalPlaySecond", "Hint", "Coin"};

template <class T>
struct Key {
    std::string_view name;
    T (*defaultValue)();

    T Get() const {
        T value = Load<T>(name, defaultValue());
        if constexpr (std::is_signed_v<T> && std::is_integral_v<T>) {
            if (value < 0 && std::ranges::find(NeverBelowZero, name) != std::end(NeverBelowZero)) return 0;
        }
        return value;
    }
    void Set(const T& value) const { Save<T>(name, value); }
    /// A whole number stops at its limits: the file may hold anything, and a counter mustn't wrap around.
    void Add(const T& amount) const {
        if constexpr (std::is_integral_v<T>) {
            T sum;
            if (__builtin_add_overflow(Get(), amount, &sum)) {
                sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            }
            Set(sum);
        } else {
            Set(Get() + amount);
        }
    }
};

#define SUMLACE_DEFINE_KEY(Type, Name, Default) inline constexpr Key<Type> Name{#Name, StatusConfig::Name};
SUMLACE_SAVED_KEYS(SUMLACE_DEFINE_KEY)
#undef SUMLACE_DEFINE_KEY

// For tools: the same keys by name, in the form that the file holds them (a language by its name, a date as
// "2025-06-15 12:00:00"). These throw std::invalid_argument for an unknown key and for a value of the wrong type.
host::Json GetJson(std::string_view key);
void SetJson(std::string_view key, const host::Json& value);

}  // namespace sumlace::StatusUtil
