#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

/// Names and values in the order in which they are sent: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What a POST carries.
struct HttpBody {
    struct Part {
        std::string name;
        std::string bytes;
        std::optional<std::string> fileName;  ///< None for a text field.
    };

    static HttpBody JsonText(std::string text);
    static HttpBody Form(const HttpFields& fields);
    static HttpBody Multipart(const std::vector<Part>& parts);

    std::string mediaType;
    std::string bytes;
};

}  // namespace host
