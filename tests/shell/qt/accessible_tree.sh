#!/bin/sh
# Runs accessible_tree.py on a copy of the program folder ($1), on an X server
# of its own with a window manager, in a D-Bus session of its own with the
# AT-SPI bus. Exits 77 (skipped) when one of them is not installed.
skip() { echo "skipped: $1 is not installed"; exit 77; }
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip at-spi2-core
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip python3-pyatspi

here=$(dirname "$0")
dir=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
cp -r "$1"/. "$dir/"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$dir/display")
export DISPLAY
# Keys reach the window that has the focus, which a window manager gives.
wm=
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi
unset QT_QPA_PLATFORM
dbus-run-session -- /usr/bin/python3 "$here/accessible_tree.py" "$dir/turnierwart" >"$dir/log" 2>&1
rc=$?
grep -v -e '^dbus-daemon' -e 'XDG_RUNTIME_DIR' "$dir/log"
exit $rc
