#pragma once
// The light markup of the manual's source text and its translation into a
// Write document with the manual's look (fonts, sizes, indents).
//
//   = Title                 centred title
//   == Heading              chapter heading
//   === Heading             section heading
//   :: text                 centred line of body text
//   - item                  bulleted item
//   1. item                 numbered item
//   ```                     starts or ends a block of lines kept as typed
//   %% comment              ignored
//   **bold**                bold words inside any paragraph
// Other lines form body paragraphs. The lines after a heading-free line
// continue its paragraph or item until a blank line or the next marker.
// Blocks are set apart by short empty paragraphs (none between the items of a
// list or the lines of a fixed block).

#include <optional>
#include <string>
#include <string_view>

#include "tools/writedoc/write_file.h"

namespace writedoc {

struct MarkupError {
    int line = 0;  // 1-based
    std::string message;
};

// `source` is Windows-1252 text with LF or CR LF line ends.
std::optional<Document> ParseMarkup(std::string_view source, MarkupError& error);

}  // namespace writedoc
