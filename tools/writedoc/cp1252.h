#pragma once
// Conversion of the UTF-8 manual source into the Windows-1252 code page that
// Write documents are stored in. Characters the code page lacks are refused
// with their line and column, so a typo in the source stops the build instead
// of reaching the reader as a question mark.

#include <optional>
#include <string>
#include <string_view>

namespace writedoc {

struct ConversionError {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in characters
    std::string message;
};

// Returns the converted text, or nothing with `error` filled.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, ConversionError& error);

}  // namespace writedoc
