// writedoc SOURCE OUTPUT: turns a UTF-8 text in the manual's light markup into
// a Write document. Any error names the source line and leaves no output file.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tools/writedoc/cp1252.h"
#include "tools/writedoc/markup.h"
#include "tools/writedoc/write_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: writedoc SOURCE OUTPUT\n";
        return 2;
    }
    const char* sourcePath = argv[1];
    const char* outputPath = argv[2];

    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::cerr << sourcePath << ": cannot be read\n";
        return 1;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();

    writedoc::ConversionError conversionError;
    const auto text = writedoc::Utf8ToCp1252(buffer.str(), conversionError);
    if (!text) {
        std::cerr << sourcePath << ":" << conversionError.line << ":" << conversionError.column
                  << ": " << conversionError.message << "\n";
        return 1;
    }
    writedoc::MarkupError markupError;
    const auto document = writedoc::ParseMarkup(*text, markupError);
    if (!document) {
        std::cerr << sourcePath << ":" << markupError.line << ": " << markupError.message << "\n";
        return 1;
    }
    std::string error;
    const auto bytes = writedoc::WriteFile(*document, error);
    if (!bytes) {
        std::cerr << sourcePath << ": " << error << "\n";
        return 1;
    }

    // Written under a temporary name and renamed, so that a failed run never
    // leaves a half-written document that the build would take as up to date.
    const std::string temporary = std::string(outputPath) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (!out) {
            std::cerr << temporary << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), outputPath) != 0) {
        std::cerr << outputPath << ": cannot be replaced\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
