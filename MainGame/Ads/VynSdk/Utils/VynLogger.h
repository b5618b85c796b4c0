#pragma once

#include <string>

/// The ad SDK's debug log, which is off until it is switched on.
namespace sumlace::VynLogger {

bool LogEnabled();
void SetLogEnabled(bool enabled);

void D(const std::string& message);
/// For mistakes of the caller. They are harmless, so they too are only debug lines.
void E(const std::string& message);

}  // namespace sumlace::VynLogger
