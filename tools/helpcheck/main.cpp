// helpcheck SOURCE OUTPUT: reads the help file source with the program's own
// reader, checks that every context number the program opens has a topic,
// and only then copies the source to OUTPUT. Messages go to stderr.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/helpfile.h"
#include "resources/help_contexts.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpcheck SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", argv[1]);
        return 1;
    }
    std::ostringstream contents;
    contents << in.rdbuf();

    std::string error;
    auto file = platform::HelpFile::Parse(contents.str(), &error);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    bool complete = true;
    for (int context : resources::help::kAllContexts) {
        if (!file->Find(context)) {
            std::fprintf(stderr, "%s: no topic for context %d\n", argv[1], context);
            complete = false;
        }
    }
    if (!complete) return 1;

    // Written through a temporary name so that a failed write never leaves a
    // half file that a later build would take as up to date.
    std::string output = argv[2];
    std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents.str();
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", temporary.c_str());
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write\n", output.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
