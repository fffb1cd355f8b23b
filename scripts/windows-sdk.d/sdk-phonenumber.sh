# shellcheck shell=bash disable=SC2154
# Sourced by scripts/windows-sdk, whose folders, helpers and steps' style it shares:
# libphonenumber for the register's telephone numbers and what it needs, all as static
# libraries from Debian's source packages: Abseil, protobuf's lite runtime (libphonenumber's
# messages are lite ones) and ICU (its regular expressions). cmake/windows/phonenumber.cmake
# links them in the right order.

# Abseil keeps Debian's options (its own types, not std::string_view and friends), so the
# headers mean the same in libphonenumber and in the program.
build_abseil() {
    done_mark abseil && return
    log "Abseil"
    local src out=$work/abseil
    src=$(source_of abseil)
    {
        cross_cmake -S "$src" -B "$out" -DCMAKE_CXX_STANDARD=17 -DABSL_PROPAGATE_CXX_STD=ON \
            -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF &&
            cmake --build "$out" --parallel "$jobs" &&
            cmake --install "$out"
    } >"$work/abseil.log" 2>&1 || { tail -n 40 "$work/abseil.log" >&2; exit 1; }
    install_copyright "$src" abseil
    mark_done abseil
}

# The .proto files are compiled by the host's protoc (protobuf-compiler, the same version),
# so no protoc is built for Windows.
build_protobuf() {
    done_mark protobuf && return
    log "protobuf"
    local src out=$work/protobuf
    src=$(source_of protobuf)
    {
        cross_cmake -S "$src" -B "$out" -DCMAKE_CXX_STANDARD=17 \
            -Dprotobuf_BUILD_TESTS=OFF -Dprotobuf_BUILD_PROTOC_BINARIES=OFF \
            -Dprotobuf_BUILD_SHARED_LIBS=OFF -Dprotobuf_WITH_ZLIB=OFF &&
            cmake --build "$out" --parallel "$jobs" &&
            cmake --install "$out"
    } >"$work/protobuf.log" 2>&1 || { tail -n 40 "$work/protobuf.log" >&2; exit 1; }
    install_copyright "$src" protobuf
    mark_done protobuf
}

# ICU for Windows is built with the tools of a host build of the same source. Debian's
# source carries ICU's data prebuilt (30 MB), not its sources, so ICU's data filter has
# nothing to filter: icupkg makes a smaller package from the prebuilt one instead.
# libphonenumber's patterns use general categories only, which ICU has compiled into its
# code (its test suite passes under Wine with ICU's stub, which holds no data at all); the
# package keeps the two property files ICU would otherwise miss for a pattern (emoji and
# Indic layout properties, 27 kB) and leaves out locales, collation, converters, break rules
# and time zones.
build_icu() {
    done_mark icu && return
    log "ICU"
    local src native=$work/icu-native out=$work/icu
    src=$(source_of icu)/source
    if ! done_mark icu-native; then
        # Its data is never used (the tools run on the stub), so it is only copied; ICU's
        # makefile forgets the folder the copy's list goes to.
        rm -rf "$native" && mkdir -p "$native/data/out/tmp"
        (cd "$native" && "$src/configure" --disable-tests --disable-samples --disable-extras \
            --disable-layoutex --disable-icuio --with-data-packaging=archive CC=gcc CXX=g++ &&
            make -j "$jobs") >"$work/icu-native.log" 2>&1 ||
            { tail -n 40 "$work/icu-native.log" >&2; exit 1; }
        mark_done icu-native
    fi
    rm -rf "$out" && mkdir -p "$out/data-items"
    local prebuilt data
    prebuilt=$(echo "$src"/data/in/icudt*l.dat)
    data=$out/$(basename "$prebuilt")
    local icupkg=(env "LD_LIBRARY_PATH=$native/lib:$native/stubdata" "$native/bin/icupkg")
    printf '%s\n' uemoji.icu ulayout.icu >"$out/data.lst"
    {
        "${icupkg[@]}" -x "$out/data.lst" -d "$out/data-items" "$prebuilt" &&
            "${icupkg[@]}" -tl -s "$out/data-items" -a "$out/data.lst" new "$data" &&
            cd "$out" &&
            "$src/configure" --host="$host" --with-cross-build="$native" --prefix="$sdk" \
                --enable-static --disable-shared --with-data-packaging=static \
                --disable-tools --disable-tests --disable-samples --disable-extras \
                --disable-layoutex --disable-icuio \
                CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-ar" RANLIB="$host-ranlib" &&
            make -j "$jobs" ICUDATA_SOURCE_ARCHIVE="$data" &&
            make -C common install && make -C i18n install
    } >"$work/icu.log" 2>&1 || { tail -n 40 "$work/icu.log" >&2; exit 1; }
    # ICU's own install would put the data library in bin/ without its lib prefix, and the
    # stub (no data at all) in lib/.
    install -m 644 "$out/lib/sicudt.a" "$sdk/lib/libsicudt.a"
    install_copyright "$src/.." icu
    mark_done icu
}

# Only the static library is built: upstream's shared one and its tests are left out
# (configuring still wants googletest's headers, which come from Debian's source too). Its
# install rules include the shared library, so the headers are copied here instead.
build_phonenumber() {
    done_mark phonenumber && return
    log "libphonenumber"
    local src gtest out=$work/phonenumber
    src=$(source_of libphonenumber)
    gtest=$(source_of googletest)/googletest
    {
        # The SDK's pkg-config files only, not the host's ICU.
        PKG_CONFIG_LIBDIR=$sdk/lib/pkgconfig cross_cmake -S "$src/cpp" -B "$out" \
            -DCMAKE_CXX_STANDARD=17 -DBUILD_STATIC_LIB=ON -DBUILD_GEOCODER=OFF \
            -DREGENERATE_METADATA=OFF -DUSE_BOOST=OFF -DUSE_STDMUTEX=ON -DUSE_PROTOBUF_LITE=ON \
            -DUSE_ICU_REGEXP=ON -DUSE_RE2=OFF \
            -DICU_UC_LIB="$sdk/lib/libsicuuc.a" -DICU_I18N_LIB="$sdk/lib/libsicuin.a" \
            -DCMAKE_CXX_FLAGS=-DU_STATIC_IMPLEMENTATION \
            -DGTEST_INCLUDE_DIR="$gtest/include" -DGTEST_SOURCE_DIR="$gtest" &&
            cmake --build "$out" --parallel "$jobs" --target phonenumber
    } >"$work/phonenumber.log" 2>&1 || { tail -n 40 "$work/phonenumber.log" >&2; exit 1; }
    mkdir -p "$sdk/include" "$sdk/lib"
    (cd "$src/cpp/src" && find phonenumbers -path phonenumbers/geocoding -prune -o \
        -name '*.h' -exec install -D -m 644 {} "$sdk/include/{}" \;)
    install -m 644 "$out/libphonenumber.a" "$sdk/lib/"
    install_copyright "$src" libphonenumber
    mark_done phonenumber
}

# The program carries these libraries, so their licences go with the SDK.
install_copyright() {
    install -D -m 644 "$1/debian/copyright" "$sdk/share/doc/$2/copyright"
}
