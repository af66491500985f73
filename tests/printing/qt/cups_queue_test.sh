#!/usr/bin/env bash
# The real printer path: a private CUPS server of this test (Debian's cups
# and printer-driver-cups-pdf) with one cups-pdf queue; every printout goes
# through Qt's printing and CUPS into the PDF files cups-pdf writes, into a
# folder of this run's own, and is read back with pdfinfo, pdftotext and
# pdftoppm. Skipped (exit 77), saying why, where any part of that is missing.
#   cups_queue_test.sh PRINTER_PROGRAM
set -u
printer_program=$1
skip() { echo "skipped: $*"; exit 77; }

for tool in /usr/sbin/cupsd /usr/sbin/lpadmin pdfinfo pdftotext pdftoppm; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (cups-daemon, cups-client, poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -e $backend && -f $ppd ]] || skip "printer-driver-cups-pdf is not installed"
[[ $(id -u) == 0 ]] || skip "cups-pdf writes its files only when the server runs as root"

dir=$(mktemp -d /tmp/tw-cups.XXXXXX)
queue=TW_PDF_$$_${dir##*.}
# cups-pdf reads the settings of the queue whose device is cups-pdf:/NAME from
# /etc/cups/cups-pdf-NAME.conf, the one place it looks: there this queue gets
# its own output folder instead of the shared ~/PDF.
conf=/etc/cups/cups-pdf-$queue.conf
cupsd_pid=
made_conf=
cleanup() {
  [[ -n $cupsd_pid ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  [[ -n $made_conf ]] && rm -f "$conf"
  rm -rf "$dir"
  return 0
}
trap cleanup EXIT
[[ -d /etc/cups ]] || skip "/etc/cups is missing"
[[ ! -e $conf ]] || skip "$conf exists already and is not this run's"
mkdir -p "$dir"/{conf,spool,cache,state,log,tmp,out}
chmod 755 "$dir" "$dir"/*
chmod 1777 "$dir/tmp"  # the filters run as lp
out=$dir/out
cat > "$conf" <<CONF
Out $out
AnonDirName $out
Spool $dir/pdf-spool
Log $dir/log
CONF
made_conf=1
socket=$dir/cups.sock
cat > "$dir/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
CONF
/usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do [[ -S $socket ]] && break; sleep 0.1; done
[[ -S $socket ]] || { cat "$dir/log/error_log" 2>/dev/null; skip "the private CUPS server did not start"; }

export CUPS_SERVER=$socket
/usr/sbin/lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" ||
  skip "the cups-pdf queue could not be made"

TW_CUPS_QUEUE=$queue QT_QPA_PLATFORM=offscreen "$printer_program" >"$dir/jobs" ||
  { echo "printing failed"; exit 1; }
jobs=$(wc -l <"$dir/jobs")
(( jobs == 8 )) || { echo "expected 8 jobs, the printer program printed $jobs"; exit 1; }

# cups-pdf names each file after its job's title, other characters than
# letters and digits made '_', and adds what it pleases (bytes after the title,
# the job number).
file_of() { # the file of title $1 in $out, if there
  local pattern
  pattern=^$(printf '%s' "$1" | sed 's/[^[:alnum:]]/./g')'[^[:alnum:]].*\.pdf$'
  ls "$out" 2>/dev/null | grep -E "$pattern" | head -1
}
for _ in $(seq 300); do
  done_jobs=0
  while IFS=$'\t' read -r title _; do [[ -n $(file_of "$title") ]] && done_jobs=$((done_jobs + 1)); done <"$dir/jobs"
  (( done_jobs == jobs )) && break
  sleep 0.2
done
sleep 0.5  # the backend closes the file last

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
while IFS=$'\t' read -r -a job; do
  title=${job[0]} pages=${job[1]}
  name=$(file_of "$title")
  if [[ -z $name ]]; then fail "no PDF of '$title' from the queue in $out"; continue; fi
  pdf=$out/$name
  got=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  [[ $got == "$pages" ]] || fail "'$title': expected $pages pages, got '$got'"
  if [[ -n ${TW_SCREENSHOT_DIR:-} ]]; then
    pdftoppm -r 50 -png "$pdf" "$TW_SCREENSHOT_DIR/cups-${name%.pdf}" 2>/dev/null
  fi
  # Where cups-pdf keeps the text, each page's words are there; where it
  # keeps only glyphs, each page has ink at least.
  text=$(pdftotext -layout "$pdf" - 2>/dev/null)
  if grep -q '[[:alpha:]]\{3\}' <<<"$text"; then
    for want in "${job[@]:2}"; do
      grep -qF -- "$want" <<<"$text" || fail "'$title': no '$want' in its text"
    done
    kept="text checked"
  else
    kept="no text kept"
  fi
  for ((page = 1; page <= ${got:-0}; ++page)); do
    pdftoppm -r 20 -gray -singlefile -f $page -l $page "$pdf" "$dir/page" 2>/dev/null  # PGM: three header lines, then bytes
    header=$(head -n 3 "$dir/page.pgm" | wc -c)
    dark=$(tail -c +$((header + 1)) "$dir/page.pgm" | od -An -v -tu1 |
           tr -s ' ' '\n' | awk '$1 != "" && $1 < 128 {n++} END {print n+0}')
    (( dark >= 50 )) || fail "'$title': page $page is blank ($dark dark pixels)"
  done
  echo "printed through CUPS: $name, $got pages, $kept"
done <"$dir/jobs"
if ((failures)); then cat "$dir/log/error_log" 2>/dev/null; exit 1; fi
