# Sourced by the scripts that build libraries from Debian 12's own source packages
# (tools/build-bullet.sh, tools/web-deps.sh); they define fail and the temporary folder work.
# The sources come through apt from the Debian archive this machine has its packages from (its
# signed release file, then our pins), with a source list and package lists of its own, so the
# machine's apt set-up is left as it was.

# The archive apt would download PACKAGE=VERSION from (empty when apt does not know it).
debian_archive_of() {
  local uri
  uri=$(apt-get download --print-uris "$1" 2>/dev/null | head -n 1 | cut -d"'" -f2) || true
  if [[ $uri == */pool/* ]]; then echo "${uri%%/pool/*}"; fi
}

# open_debian_sources PACKAGE=VERSION: reads the source lists of the archive that has that package
# into $work/apt and sets apt_options for fetch_debian_source.
open_debian_sources() {
  local probe=$1 archive codename
  archive=$(debian_archive_of "$probe")
  if [ -z "$archive" ]; then
    # A fresh machine may have no package lists yet.
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq || true
    archive=$(debian_archive_of "$probe")
  fi
  [ -n "$archive" ] || fail "apt knows no Debian archive that has $probe"
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/download"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $codename main" \
    >"$work/apt/sources.list"
  apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=$(id -un)" -qq
  )
  apt-get "${apt_options[@]}" update >"$work/apt.log" 2>&1 \
    || fail "could not read Debian's source lists: $(tail -n 3 "$work/apt.log")"
}

# fetch_debian_source SOURCE ORIG SHA256: downloads the source package SOURCE (a name, or
# name=version) into $work/download and unpacks its ORIG tarball into $work once its sha256 is checked.
fetch_debian_source() {
  local source=$1 orig=$2 sha256=$3 actual
  (cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "$source") >>"$work/apt.log" 2>&1 \
    || fail "could not download the source of $source: $(tail -n 3 "$work/apt.log")"
  actual=$(sha256sum "$work/download/$orig" | cut -d' ' -f1)
  [ "$actual" = "$sha256" ] || fail "$orig has sha256 $actual, expected $sha256: not unpacked"
  tar -xf "$work/download/$orig" -C "$work"
}
