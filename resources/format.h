#pragma once
// Formatting of string-table texts with arguments, in the printf dialect the
// texts are written in: %d %i %u %x %X %c %s and %%, each with optional '-'
// (left-justify), '0' (zero padding) and a width, e.g. "%2d" or "%02d".
// Arguments that do not match their conversion are formatted as best they can;
// missing arguments give empty fields. Never reads past the arguments given.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace resources {

using FormatArg = std::variant<long long, std::string_view>;

std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace resources
