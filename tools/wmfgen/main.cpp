// wmfgen OUTDIR: writes every picture of the program into OUTDIR.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/wmfgen/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wmfgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const auto& picture : wmfgen::AllPictures()) {
        const auto path = dir / picture.fileName;
        auto file = picture.draw();
        if (!file.ok()) {
            std::fprintf(stderr, "wmfgen: %s: %s\n", path.c_str(), file.error().c_str());
            ++failures;
            continue;
        }
        const auto bytes = file.Bytes();
        // Written beside and renamed, so that a failed run leaves no half file
        // that the build would take as up to date.
        auto temp = path;
        temp += ".tmp";
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "wmfgen: cannot write %s\n", temp.c_str());
            ++failures;
            continue;
        }
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            std::fprintf(stderr, "wmfgen: cannot rename to %s: %s\n", path.c_str(),
                         ec.message().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
