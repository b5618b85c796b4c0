/*
 * Implements a Java object as tables of overloaded methods and fields. Call and typed Define in
 * the header pack and unpack values around Invoke, which picks an overload by argument types.
 */
#include "Host/Java/JavaObject.h"

#include <algorithm>

namespace host {

JavaValue JavaObject::Invoke(const std::string& method, const Arguments& arguments) {
    const auto [first, last] = _methods.equal_range(method);
    if (first == last) throw JavaError(_className + " has no method " + method);
    for (auto entry = first; entry != last; ++entry) {
        const Overload& overload = entry->second;
        // Compares which type each variant holds, not its value, and also the number of arguments.
        // An int32_t 5 doesn't match an int64_t parameter, while a null JavaString matches a
        // JavaString one.
        if (std::ranges::equal(overload.parameters, arguments, {}, &JavaValue::index, &JavaValue::index)) {
            return overload.body(arguments);
        }
    }
    throw JavaError(_className + "." + method + " takes other arguments");
}

JavaObject& JavaObject::Define(const std::string& method, Arguments parameters,
                               std::function<JavaValue(const Arguments&)> body) {
    // The multimap keeps equal names in insertion order, so of two overloads with the same types
    // the earlier one is called.
    _methods.emplace(method, Overload{std::move(parameters), std::move(body)});
    return *this;
}

JavaObject& JavaObject::SetField(const std::string& field, JavaValue value) {
    _fields[field] = std::move(value);
    return *this;
}

const JavaValue& JavaObject::Field(const std::string& field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) throw JavaError(_className + " has no field " + field);
    return found->second;
}

}  // namespace host
