#pragma once

#include <string_view>
#include <type_traits>

#include "Host/Base/Log.h"
#include "MainGame/Core/Util/ClassName.h"
#include "MainGame/Core/Util/Format.h"

/// Tagged log lines. The message is a "{0}" format (see Util::Format), so pass outside text as an argument.
namespace sumlace::VelkLog {
namespace detail {

void Write(std::string_view tag, std::string_view sender, std::string_view message,
           const std::vector<std::string>& arguments);

template <class Sender>
std::string SenderName(const Sender& sender) {
    if constexpr (std::is_convertible_v<const Sender&, std::string_view>) {
        return "String";
    } else {
        return SimpleClassName(typeid(std::remove_pointer_t<std::decay_t<decltype(sender)>>));
    }
}

}  // namespace detail

/// "[Velk-Ardo] [tag] [Sender] message". The sender is an object, as a rule `this`.
template <class Sender, class... Args>
void Log(const Sender& sender, std::string_view tag, std::string_view message, const Args&... args) {
    if (host::Log::IsEnabled()) detail::Write(tag, detail::SenderName(sender), message, {Util::ToText(args)...});
}

template <class... Args>
void StaticLog(std::string_view tag, std::string_view message, const Args&... args) {
    if (host::Log::IsEnabled()) detail::Write(tag, "", message, {Util::ToText(args)...});
}

}  // namespace sumlace::VelkLog
