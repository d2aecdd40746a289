# Shared by ./play and ./check, which source it from the project's folder.

# Installs whatever packages.txt lists and the machine lacks.
install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^\s*(#|$)' packages.txt | sort)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Builds the given targets in build/, or everything when none is given.
build() {
    [ -f build/build.ninja ] || cmake --preset default
    cmake --build build ${1:+--target "$@"}
}
