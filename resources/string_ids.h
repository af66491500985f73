#pragma once
// The names of the string table's numbers, made of the list in strings.def
// that the table is made of too: a text is named once, with its number.

namespace resources::strings {

#define TW_STRING(name, number, text) inline constexpr int name = number;
#include "resources/strings.def"

}  // namespace resources::strings
