// The desktop program: the program on the Qt backend.

#include "platform/qt/qt_services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    platform::qt::QtServices services(argc, argv);
    return shell::RunProgram(services);
}
