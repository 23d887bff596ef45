#!/usr/bin/env bash
# Installs the Debian packages Gapwing needs to build, run and test, when any
# is missing. Runs apt-get directly as root, otherwise through sudo. Box2D and
# Bullet are for the benchmarks only: bench/ measures contacts against them.
#
#   tools/install-deps.sh              the desktop game and its tests
#   tools/install-deps.sh --fuzz       also clang and its libFuzzer and sanitizer
#                                      runtimes (`make fuzz`); Debian 12's clang
#                                      is clang 14, whose runtimes are in
#                                      libclang-rt-14-dev, a package
#                                      --no-install-recommends leaves out
#   tools/install-deps.sh web          also emscripten, for the web page
#   tools/install-deps.sh browser      also chromium, for the browser test
set -euo pipefail

packages=(
  cmake ninja-build g++ pkgconf
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libglm-dev libstb-dev nlohmann-json3-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # The full-screen test runs the window under a real window manager too.
  openbox libx11-dev
  libbox2d-dev libbullet-dev
)
for extra in "$@"; do
  case "$extra" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # emscripten brings clang, binaryen and node; googletest its sources;
    # openssl makes the certificate of make web-serve HTTPS=1.
    web) packages+=(emscripten googletest openssl) ;;
    browser) packages+=(chromium) ;;
    *)
      echo "gapwing: install-deps.sh: unknown part \"$extra\" (known: --fuzz, web, browser)" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run_as_root=()
elif command -v sudo >/dev/null 2>&1; then
  run_as_root=(sudo)
else
  echo "gapwing: these Debian packages are missing and neither root nor sudo is available to install them: ${missing[*]}" >&2
  exit 1
fi

echo "gapwing: installing ${missing[*]}"
"${run_as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
