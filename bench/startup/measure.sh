#!/usr/bin/env bash
# Start-up to the first visible logo, against a bare Qt window showing a
# dialog, under Xvfb without a window manager:
#
#   bench/startup/measure.sh [BUILD_DIR [RUNS [DISPLAY [APP_DIR]]]]
#
# (defaults build, 20, :73, BUILD_DIR/app). Each run starts the program (from
# a copy of APP_DIR, so that nothing is written into the build tree) and the
# yardstick bench/startup/bare_dialog.cpp one after the other, alternating
# which goes first, and first-paint times
# each from its start until a pixel on the logo's blue banner, the same place
# of the screen for both, shows that blue. One run of each before the first
# warms the caches and is not counted. Prints every run, the medians and
# their ratio.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
display=${3:-:73}
appdir=$(cd "${4:-$build/app}" && pwd)
# BARE_ARGS=--no-button times the yardstick without any text; BEFORE=DIR
# times a second program folder (an older build) in the same runs.
bare_args=${BARE_ARGS:-}
before=${BEFORE:+$(cd "$BEFORE" && pwd)}
# The banner's blue and a point on it, left of its text: the logo is centred
# on the main window, the main window on the 1024 x 768 screen.
colour=002868
x=335
y=502

for tool in first-paint bare-dialog; do
  [ -x "$build/bench/$tool" ] || { echo "measure: $build/bench/$tool missing (Xlib headers?)" >&2; exit 2; }
done
app=$(mktemp -d)
cp -r "$appdir/." "$app/"
if [ -n "$before" ]; then
  mkdir "$app/before"
  cp -r "$before/." "$app/before/"
fi
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$app"' EXIT
export DISPLAY=$display
# Qt wants a runtime folder of its own and complains on every start without one.
export XDG_RUNTIME_DIR=$app/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

time_one() {  # time_one NAME
  case $1 in
    program) "$build/bench/first-paint" $x $y $colour 5000 "$app/turnierwart" ;;
    bare) "$build/bench/first-paint" $x $y $colour 5000 "$build/bench/bare-dialog" $bare_args ;;
    before) "$build/bench/first-paint" $x $y $colour 5000 "$app/before/turnierwart" ;;
  esac
}

names="program bare${before:+ before}"
for name in $names; do time_one "$name" >/dev/null; done
program=()
bare=()
older=()
for ((run = 1; run <= runs; ++run)); do
  if ((run % 2)); then order=$names; else order=$(printf '%s\n' $names | tac | tr '\n' ' '); fi
  for name in $order; do
    ms=$(time_one "$name")
    case $name in
      program) program+=("$ms") ;;
      bare) bare+=("$ms") ;;
      before) older+=("$ms") ;;
    esac
  done
  printf 'run %2d  program %7s ms  bare %7s ms' "$run" "${program[-1]}" "${bare[-1]}"
  [ -n "$before" ] && printf '  before %7s ms' "${older[-1]}"
  echo
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p=$(median "${program[@]}")
b=$(median "${bare[@]}")
echo "median  program $p ms  bare $b ms  ratio $(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.3f", p / b }')"
if [ -n "$before" ]; then
  o=$(median "${older[@]}")
  echo "median  before $o ms  ratio $(awk -v p="$o" -v b="$b" 'BEGIN { printf "%.3f", p / b }')"
fi
echo "load: $(uptime | sed 's/.*load average: //')"
