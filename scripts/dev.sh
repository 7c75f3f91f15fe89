#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/dev.sh run    installs what is missing, builds, and starts on the demo database
#   scripts/dev.sh test   installs what is missing, checks the formatting, builds, and runs every test
#   scripts/dev.sh fuzz [target] [seconds]   fuzzes one target (or each in turn) without a run bound
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=$(nproc 2>/dev/null || echo 2)

BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  libgl-dev libsqlite3-dev libssl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev openssl unixodbc-dev tdsodbc clang libclang-rt-14-dev clang-format libsodium-dev unixodbc libsqliteodbc
  ninja-build libxlsxwriter-dev libminizip-dev)
RUN_PACKAGES=(fonts-noto-cjk qt6-qpa-plugins qt6-translations-l10n)

ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Fails, listing them, when C++ sources of the project (src/, tests/, bench/) are not formatted as
# the root .clang-format says. In a git checkout the tracked and the new (not ignored) files count.
check_format() {
    if ! command -v clang-format >/dev/null; then
        echo "clang-format is missing (Debian package clang-format)." >&2
        return 1
    fi
    local files=() f
    if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        while IFS= read -r -d '' f; do
            if [ -f "$f" ]; then files+=("$f"); fi # tracked files deleted in the work tree drop out
        done < <(git -C "$ROOT" ls-files -z --cached --others --exclude-standard -- \
            'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' | sort -zu)
    else
        while IFS= read -r -d '' f; do
            files+=("$f")
        done < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
    fi
    [ ${#files[@]} -eq 0 ] && return 0
    local unformatted
    unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$JOBS" sh -c \
        'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
    [ -z "$unformatted" ] && return 0
    echo "Not formatted as .clang-format says:" >&2
    sed 's/^/  /' <<<"$unformatted" >&2
    echo "Run 'cmake --build build --target format' to format them." >&2
    return 1
}

configure_build() { # dir, extra cmake args...
    local dir=$1; shift
    # Ninja starts a library's files while the libraries it links to are still being built, where
    # make waits for them with a core idle. A build folder keeps the generator it was made with.
    local generator=()
    if [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
    cmake -S "$ROOT" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

case "${1:-}" in
run)
    shift
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
    configure_build build
    cmake --build build -j"$JOBS" --target dudodu
    # With no --server option and no settings item, the client creates the demo database on first
    # start and uses it.
    exec build/src/app/dudodu "$@"
    ;;
test)
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
    check_format || exit 1
    # Each test program is built and run once: those marked SANITIZED in the sanitizer build below,
    # the others here. (Configure build/ with the option OFF to have them all there.)
    configure_build build -DDUDODU_SKIP_SANITIZED_TESTS=ON
    cmake --build build -j"$JOBS"
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$JOBS")
    # The test programs marked SANITIZED, under address and undefined-behaviour sanitizers.
    configure_build build-asan -DDUDODU_SANITIZE=ON -DDUDODU_BUILD_BENCH=OFF
    cmake --build build-asan -j"$JOBS" --target sanitized_tests
    (cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
        ctest --output-on-failure --no-tests=error -j"$JOBS" -L sanitized)
    ;;
fuzz)
    # The tests fuzz each target for a fixed number of runs; this goes on for the time given (600 s by
    # default) and keeps what it learnt in the target's work corpus in the build folder. An input that
    # fails is copied into the target's seed folder, which the fuzz test replays from then on.
    ensure_packages "${BUILD_PACKAGES[@]}"
    configure_build build
    seconds=${3:-600}
    if [ -n "${2:-}" ]; then
        names=("${2#fuzz_}")
    else
        names=()
        for spec in build/fuzz_targets/fuzz_*; do names+=("${spec##*/fuzz_}"); done
    fi
    failed=0
    for name in "${names[@]}"; do
        spec=build/fuzz_targets/fuzz_$name
        if [ ! -f "$spec" ]; then
            echo "No fuzz target fuzz_$name (there are: $(ls build/fuzz_targets | tr '\n' ' '))" >&2
            exit 2
        fi
        cmake --build build -j"$JOBS" --target "fuzz_$name"
        { read -r program; read -r seeds; read -r work; read -r -a options; } <"$spec"
        mkdir -p build/tests/fuzz/artifacts
        found=$(mktemp -d build/tests/fuzz/artifacts/fuzz_$name.XXXXXX)
        echo "Fuzzing fuzz_$name for $seconds s (work corpus $work)"
        if ! QT_HASH_SEED=0 "$program" -max_total_time="$seconds" -artifact_prefix="$found/" "${options[@]}" \
            "$work" "$seeds"; then
            failed=1
            for input in "$found"/*; do
                [ -f "$input" ] || continue
                cp "$input" "$seeds/"
                echo "Added as a seed: ${seeds#"$ROOT"/}/$(basename "$input") (fix the fault, commit the seed)"
            done
        fi
        rmdir "$found" 2>/dev/null || true
    done
    exit $failed
    ;;
*)
    echo "usage: scripts/dev.sh run|test|fuzz [target] [seconds]" >&2
    exit 2
    ;;
esac
