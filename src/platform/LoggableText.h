#pragma once

#include <string>

class JsonValue;

/// The JSON text of a message without its "accessToken", at whatever depth that lies.
std::string LoggableText(const JsonValue& message);
