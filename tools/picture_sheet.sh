# Sourced by the contact-sheet scripts: python3-pil from Debian's packages when it is missing, and
# the game binary of the build folder brought up to date.
need_pictures() {
  local build=$1
  if ! /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
    local sudo=""
    [[ $(id -u) == 0 ]] || sudo=sudo
    $sudo apt-get install -y python3-pil
  fi
  cmake --build "$build" --target blastyard >/dev/null
}
