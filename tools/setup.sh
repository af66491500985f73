#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine: installs what is missing, builds, then
#   tools/setup.sh run    builds the program alone and starts it (on a desktop)
#   tools/setup.sh test   runs the whole test suite, once plainly and once under
#                         AddressSanitizer and UndefinedBehaviorSanitizer, and
#                         checks the formatting of the sources
#   tools/setup.sh package  writes the Debian package build/turnierwart_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
# Every package by name: we install without the recommended ones, so nothing
# may come in only as a recommendation of another.
packages=(
  g++ cmake ninja-build                        # the build
  clang libclang-rt-14-dev                     # the sanitized build and its fuzzer
  clang-format-14                              # the formatting check
  qt6-base-dev qt6-translations-l10n libqt6svg6  # the desktop backend, Qt's German texts, the SVG icon
  fonts-dejavu-core                            # the faces the desktop backend draws with
  xdg-utils                                    # opening the documents
  libgtest-dev libgmock-dev googletest libbenchmark-dev  # tests and benchmarks
  libwmf-bin fonts-urw-base35                  # wmf2svg checks the pictures; libwmf and the printouts' serif need these fonts
  libwps-tools                                 # wps2text reads the manual back
  poppler-utils                                # pdfinfo, pdftotext, pdftoppm read the printouts back
  cups-daemon cups-client printer-driver-cups-pdf  # a private CUPS server and a PDF queue the printouts go through
  dpkg-dev file                                # the Debian package: dpkg-shlibdeps computes its dependencies, with file's help
  lintian appstream                            # the package's test checks it with lintian and appstreamcli
)
# The accessibility test: the program on an X server of its own, a window
# manager for the keyboard focus, and the AT-SPI bus that screen readers use.
packages+=(
  xvfb xdotool openbox
  dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)

configure() {  # configure DIR [cmake options...]
  local dir=$1; shift
  # Our own builds treat every warning as an error.
  cmake -S . -B "$dir" -G Ninja -DTW_WERROR=ON "$@"
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  configure "$dir" "$@"
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  run)
    # Only the program and the files beside it, so that it starts soon; the
    # tests and benchmarks are built by `test` (or a plain cmake --build build).
    configure build
    cmake --build build -j "$jobs" --target turnierwart
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "Built build/app/turnierwart. It needs a graphical desktop (no DISPLAY or" >&2
      echo "WAYLAND_DISPLAY is set here); start it there with build/app/turnierwart." >&2
      exit 1
    fi
    exec build/app/turnierwart
    ;;
  test)
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    # clang builds the sanitized tree in about half the time and adds the
    # coverage-guided fuzzers (metafile player, results file, settings, help file).
    build build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DTW_SANITIZE=ON -DTW_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
       UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
    tools/check-format.sh
    ;;
  package)
    # The default build type, with the program and the files beside it alone;
    # CPack installs them under /usr into the package (data/package).
    configure build
    cmake --build build -j "$jobs" --target turnierwart tw_data
    (cd build && cpack -G DEB)
    deb=build/turnierwart_$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { echo "setup.sh: cpack wrote no $deb" >&2; exit 1; }
    echo "$deb"
    ;;
  *)
    echo "usage: tools/setup.sh run|test|package" >&2
    exit 2
    ;;
esac
