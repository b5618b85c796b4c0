#pragma once

#include <cstdint>
#include <string>

#include "Host/Base/JsonFwd.h"

// For reading replies into records. A member that is absent or null leaves the field as it is; one that can't be
// read as the field's type throws std::runtime_error. Servers mix numbers and numerals, so either reads as the other.
namespace sumlace {

void ReadMember(const host::Json& object, const char* name, std::string& field);
void ReadMember(const host::Json& object, const char* name, int& field);
void ReadMember(const host::Json& object, const char* name, int64_t& field);
void ReadMember(const host::Json& object, const char* name, bool& field);
/// Null when the member is absent or null.
const host::Json* ObjectMember(const host::Json& object, const char* name);
const host::Json* ArrayMember(const host::Json& object, const char* name);

/// Throws std::runtime_error for a text that is not a JSON object.
host::Json ReadJsonObject(std::string_view text);

}  // namespace sumlace
