#!/usr/bin/env bash
# Makes the Debian package from this build tree (CPack, into a folder of its
# own, so that it never meets build/turnierwart_*.deb of tools/setup.sh
# package) and checks what it holds and says: the file list against the
# program folder of the build, ownership and modes, the documentation files,
# the control fields, and, where the tools are installed, lintian and the
# AppStream validator. Skipped (exit 77), saying why, where Debian's package
# tools are missing.
#   package_test.sh BUILD_DIR APP_DIR VERSION
set -u
build=$1 app=$2 version=$3
skip() { echo "skipped: $*"; exit 77; }
for tool in dpkg-deb dpkg-shlibdeps file gzip; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (dpkg-dev, file)"
done

out=$(mktemp -d "${TMPDIR:-/tmp}/tw-package.XXXXXX")
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; echo "cpack failed"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$out/turnierwart_${version}_${arch}.deb
[[ -f $deb ]] || { ls "$out"; echo "no $deb"; exit 1; }

# The file list: path, owner, mode, link target.
dpkg-deb --fsys-tarfile "$deb" | tar -tv --numeric-owner >"$out/list" ||
  { echo "dpkg-deb cannot read the package"; exit 1; }
dpkg-deb -c "$deb" >/dev/null || fail "dpkg-deb -c fails"
awk '{print $6}' "$out/list" | sed 's|^\./||; s|/$||' | grep -v '^$' | sort >"$out/paths"

# The program folder holds the program and every data file the build puts
# beside it (not the build's tools), bytes as built.
programdir=$(grep -E '^usr/lib/(.*/)?turnierwart/turnierwart$' "$out/paths" | head -1)
programdir=${programdir%/turnierwart}
[[ -n $programdir ]] || fail "no program under usr/lib/.../turnierwart/"
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
for name in wm.hlp HANDBUCH.WRI HANDBUCH.txt README.TXT response.txt wm_94_icon.svg \
            $(cd "$app" && ls *.wmf); do
  if [[ ! -f $out/root/$programdir/$name ]]; then
    fail "$programdir/$name is missing"
  elif ! cmp -s "$app/$name" "$out/root/$programdir/$name"; then
    fail "$programdir/$name differs from the build's"
  fi
done
for tool in wm-scenario wmfgen writedoc helpcheck; do
  [[ ! -e $out/root/$programdir/$tool ]] || fail "the build tool $tool is in the package"
done
[[ -x $out/root/$programdir/turnierwart ]] || fail "the program is not executable"
file -b "$out/root/$programdir/turnierwart" | grep -q ', stripped' || fail "the program is not stripped"
link=$(grep -E ' \./usr/bin/turnierwart -> ' "$out/list" | sed 's/.* -> //')
[[ -n $link && $(realpath -m "/usr/bin/$link") == /$programdir/turnierwart ]] ||
  fail "usr/bin/turnierwart does not link to the program (${link:-no link})"

for path in usr/share/applications/turnierwart.desktop \
            usr/share/icons/hicolor/scalable/apps/turnierwart.svg \
            usr/share/metainfo/de.velmora.turnierwart.metainfo.xml \
            usr/share/man/man1/turnierwart.1.gz \
            usr/share/doc/turnierwart/copyright usr/share/doc/turnierwart/changelog.gz; do
  grep -qx "$path" "$out/paths" || fail "$path is missing"
done
# Only below /usr, nothing the program writes at run time, owned by root,
# no write bit for others and no set-id bit.
grep -v '^usr\(/\|$\)' "$out/paths" | sed 's/^/outside usr: /' | while read -r l; do echo "FAIL: $l"; done
grep -v '^usr\(/\|$\)' "$out/paths" | grep -q . && failures=$((failures + 1))
grep -Eq '(wm1994\.ini|\.dat|\.bak)$' "$out/paths" && fail "a file of the user's is in the package"
awk '$2 != "0/0" {print "FAIL: not owned by root: " $6; bad=1} END {exit bad}' "$out/list" ||
  failures=$((failures + 1))
awk '$1 !~ /^l/ && (substr($1, 9, 1) == "w" || $1 ~ /[sS]/) {print "FAIL: mode " $1 " of " $6; bad=1} END {exit bad}' \
  "$out/list" || failures=$((failures + 1))

# The compressed files are gzip, the changelog's version is the package's,
# the manual page is a page of turnierwart(1).
gzip -t "$out/root/usr/share/doc/turnierwart/changelog.gz" || fail "changelog.gz is no gzip file"
gzip -t "$out/root/usr/share/man/man1/turnierwart.1.gz" || fail "turnierwart.1.gz is no gzip file"
if command -v dpkg-parsechangelog >/dev/null; then
  gzip -dc "$out/root/usr/share/doc/turnierwart/changelog.gz" >"$out/changelog"
  [[ $(dpkg-parsechangelog -l "$out/changelog" -S Version) == "$version" ]] ||
    fail "the changelog's version is not $version"
fi
gzip -dc "$out/root/usr/share/man/man1/turnierwart.1.gz" | grep -q '^\.TH TURNIERWART 1 ' ||
  fail "the manual page is not turnierwart(1)"

# The control fields: name, version, architecture, and the dependencies both
# computed and named.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == turnierwart ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Maintainer) == *'<'*@*'>' ]] || fail "Maintainer '$(field Maintainer)' has no address"
[[ -n $(field Description | sed -n 2p) ]] || fail "the Description has no long text"
depends=", $(field Depends),"
for dep in libc6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins libqt6svg6 fonts-dejavu-core \
           fonts-urw-base35; do
  [[ $depends == *", $dep "* || $depends == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$out/root/usr/share/metainfo/de.velmora.turnierwart.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo file"
else
  echo "not checked: appstreamcli is not installed (appstream)"
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2) || fail "lintian reports errors"
else
  echo "not checked: lintian is not installed"
fi

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "package $(basename "$deb"): $(wc -l <"$out/paths") paths checked"
