#!/usr/bin/env bash
# The real printer path: a private CUPS server of this test (Debian's cups
# and printer-driver-cups-pdf) with one cups-pdf queue; the program's printout
# goes through Qt's printing and CUPS into the PDF file cups-pdf writes, which
# is read back with pdfinfo and pdftoppm. Skipped (exit 77), saying why, where any part
# of that is missing.
#   cups_queue_test.sh PRINTER_PROGRAM
set -u
printer_program=$1
skip() { echo "skipped: $*"; exit 77; }

for tool in /usr/sbin/cupsd /usr/sbin/lpadmin pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (cups-daemon, cups-client, poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -x $backend && -f $ppd ]] || skip "printer-driver-cups-pdf is not installed"
[[ $(id -u) == 0 ]] || skip "cups-pdf writes its files only when the server runs as root"
# cups-pdf writes to the home of the job's user, as /etc/cups/cups-pdf.conf says.
out=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
grep -Eq '^Out[[:space:]]+\$\{HOME\}/PDF' /etc/cups/cups-pdf.conf 2>/dev/null ||
  skip "cups-pdf is configured to write elsewhere than \${HOME}/PDF"

dir=$(mktemp -d /tmp/tw-cups.XXXXXX)
cupsd_pid=
made_out=
cleanup() {
  [[ -n $cupsd_pid ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$dir"
  [[ -n $made_out ]] && rmdir "$out" 2>/dev/null
  return 0
}
trap cleanup EXIT
mkdir -p "$dir"/{conf,spool,cache,state,log,tmp}
chmod 755 "$dir" "$dir"/*
chmod 1777 "$dir/tmp"  # the filters run as lp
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
queue=TW_PDF_$$
/usr/sbin/lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" ||
  skip "the cups-pdf queue could not be made"
[[ -d $out ]] || made_out=1
mkdir -p "$out"
before=$(ls "$out" 2>/dev/null | sort)

TW_CUPS_QUEUE=$queue QT_QPA_PLATFORM=offscreen "$printer_program" || { echo "printing failed"; exit 1; }

# cups-pdf names the file after the job's title.
for _ in $(seq 150); do
  new=$(comm -13 <(echo "$before") <(ls "$out" 2>/dev/null | sort) | grep -i 'Halbfinalspiele' | head -1)
  [[ -n $new ]] && break
  sleep 0.2
done
if [[ -z ${new:-} ]]; then
  echo "no PDF from the queue in $out"; cat "$dir/log/error_log" 2>/dev/null; exit 1
fi
sleep 0.5  # the backend closes the file last
pdf=$out/$new
# cups-pdf makes its PDF from PostScript again, so the text comes back as
# glyphs without their letters: count the pages and look at the picture.
pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
if [[ $pages != 1 ]]; then echo "expected one page, got '$pages'"; rm -f "$pdf"; exit 1; fi
if [[ -n ${TW_SCREENSHOT_DIR:-} ]]; then
  pdftoppm -r 50 -png -singlefile "$pdf" "$TW_SCREENSHOT_DIR/cups_semi_finals"
fi
# Ink on the page: the share of dark pixels of a small grey rendering.
pdftoppm -r 20 -gray -singlefile "$pdf" "$dir/page"  # a PGM: three header lines, then bytes
header=$(head -n 3 "$dir/page.pgm" | wc -c)
dark=$(tail -c +$((header + 1)) "$dir/page.pgm" | od -An -v -tu1 |
       tr -s ' ' '\n' | awk '$1 != "" && $1 < 128 {n++} END {print n+0}')
rm -f "$pdf"
if (( dark < 50 )); then echo "the page from the queue is blank ($dark dark pixels)"; exit 1; fi
echo "printed through CUPS: $new"
