#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace host {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaString = std::optional<std::string>;  ///< Empty for null.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, JavaString, JavaRef, std::vector<std::string>>;

/// A missing class, method or field, or arguments or a result of the wrong type.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object or class on the Java side. Types must match exactly, as they must in Java: an int is not a long.
/// A std::string may stand for a JavaString, and reads null as "".
class JavaObject {
public:
    using Arguments = std::vector<JavaValue>;

    explicit JavaObject(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args&&... args) {
        const JavaValue result = Invoke(method, {JavaValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<Result>) return Unpack<Result>(result, method);
    }
    JavaValue Invoke(const std::string& method, const Arguments& arguments);

    template <class Result>
    Result Get(const std::string& field) const {
        return Unpack<Result>(Field(field), field);
    }

    /// Adds a method, or another overload of it, with the lambda's parameter types.
    template <class Lambda>
    JavaObject& Define(const std::string& method, Lambda body) {
        return DefineTyped(method, std::function(std::move(body)));
    }
    /// The same for methods that come from a table: `parameters` holds a value of each parameter's type.
    JavaObject& Define(const std::string& method, Arguments parameters,
                       std::function<JavaValue(const Arguments&)> body);
    JavaObject& SetField(const std::string& field, JavaValue value);

    /// The value as a T. `member` is named in the JavaError when it is of another type.
    template <class T>
    static T Unpack(const JavaValue& value, const std::string& member) {
        if constexpr (std::is_same_v<T, std::string>) {
            return Unpack<JavaString>(value, member).value_or("");
        } else {
            if (!std::holds_alternative<T>(value)) throw JavaError(member + " has another type");
            return std::get<T>(value);
        }
    }

    /// Whatever the Java side wants to keep with the object.
    std::any state;

private:
    struct Overload {
        Arguments parameters;
        std::function<JavaValue(const Arguments&)> body;
    };

    template <class Result, class... Params>
    JavaObject& DefineTyped(const std::string& method, std::function<Result(Params...)> body) {
        return Define(method, {JavaValue(std::decay_t<Params>{})...}, [method, body](const Arguments& arguments) {
            return [&]<size_t... I>(std::index_sequence<I...>)->JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    body(Unpack<std::decay_t<Params>>(arguments[I], method)...);
                    return {};
                } else {
                    return body(Unpack<std::decay_t<Params>>(arguments[I], method)...);
                }
            }
            (std::index_sequence_for<Params...>{});
        });
    }

    const JavaValue& Field(const std::string& field) const;

    std::string _className;
    std::multimap<std::string, Overload> _methods;
    std::map<std::string, JavaValue> _fields;
};

}  // namespace host
