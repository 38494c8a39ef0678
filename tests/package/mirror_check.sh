#!/usr/bin/env bash
# The mirror debootstrap_check.sh takes from the machine's apt sources: a
# table of source folders (deb822 stanzas, one-line entries with options,
# comments, disabled stanzas, other suites) and the mirror each must give.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# check <name> <expected mirror>: the folder $work/<name> as /etc/apt.
check() {
  local got
  got=$(ESINTAR_APT_ETC="$work/$1" bash "$script" --configured-mirror)
  if [ "$got" != "$2" ]; then
    echo "FAIL $1: got '$got', expected '$2'" >&2
    fails=$((fails + 1))
  fi
}

mkdir -p "$work"/{deb822,oneline,disabled,security-only,none}/sources.list.d
cat >"$work/deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# http://snapshot.example/archive/debian/20250520T000000Z
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
SOURCES
check deb822 http://mirror.example/debian

cat >"$work/oneline/sources.list" <<'SOURCES'
# deb http://old.example/debian bookworm main
deb-src http://src.example/debian bookworm main
deb http://security.example/debian-security bookworm-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://local.example/debian bookworm main
SOURCES
check oneline http://local.example/debian

cat >"$work/disabled/sources.list.d/a.sources" <<'SOURCES'
Enabled: no
Types: deb
URIs: http://off.example/debian
Suites: bookworm

Types: deb
URIs: http://on.example/debian
Suites: bookworm
SOURCES
check disabled http://on.example/debian

cat >"$work/security-only/sources.list.d/a.sources" <<'SOURCES'
Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
SOURCES
check security-only ""
check none ""

[ "$fails" = 0 ] && echo "the configured mirror is found in every layout"
exit "$fails"
