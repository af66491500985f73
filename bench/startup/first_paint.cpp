// Start-up timing under X: runs a program and reports the milliseconds from
// just before it starts until a given pixel of the screen first shows a given
// colour, then ends the program. A single pixel is read each time (a few
// microseconds for the server), every 200 µs, so the polling hardly takes
// from the program it times.
//
//   first-paint X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Prints the milliseconds, or "timeout" and exits 1. Used by measure.sh.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

unsigned long PixelAt(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: first-paint X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[4]));

    // The server may still be starting.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (display == nullptr) {
        std::fprintf(stderr, "first-paint: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // What a program of the run before left on the screen must be gone first.
    const auto settle = Clock::now();
    while (PixelAt(display, root, x, y) == colour) {
        if (Clock::now() - settle > std::chrono::seconds(2)) {
            std::fprintf(stderr, "first-paint: the pixel shows the colour before the start\n");
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[5], argv + 5);
        std::perror("first-paint: exec");
        _exit(127);
    }
    bool seen = false;
    while (Clock::now() - start < timeout) {
        if (PixelAt(display, root, x, y) == colour) {
            seen = true;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!seen) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("%.2f\n", ms);
    return 0;
}
