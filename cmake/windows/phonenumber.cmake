# libphonenumber from the Windows SDK (scripts/windows-sdk), for a target to link instead of
# the system's library: PHONENUMBER_INCLUDE_DIR and PHONENUMBER_LIBRARY, the latter the
# imported target talvimo::phonenumber. Everything is static, so the target lists what the
# library needs after it, in link order: protobuf's lite runtime, Abseil, and ICU's i18n
# (regular expressions), common and data libraries.
find_path(PHONENUMBER_INCLUDE_DIR phonenumbers/phonenumberutil.h REQUIRED)
find_library(PHONENUMBER_STATIC_LIBRARY NAMES libphonenumber.a REQUIRED)
find_library(PHONENUMBER_ICU_I18N NAMES libsicuin.a REQUIRED)
find_library(PHONENUMBER_ICU_UC NAMES libsicuuc.a REQUIRED)
find_library(PHONENUMBER_ICU_DATA NAMES libsicudt.a REQUIRED)
find_package(protobuf CONFIG REQUIRED)
find_package(absl CONFIG REQUIRED)

if(NOT TARGET talvimo::phonenumber)
    add_library(talvimo::phonenumber STATIC IMPORTED)
    set_target_properties(talvimo::phonenumber PROPERTIES
        IMPORTED_LOCATION ${PHONENUMBER_STATIC_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${PHONENUMBER_INCLUDE_DIR}
        # The library was built with std::mutex for its singletons; its headers pick the
        # singleton by this definition, so they must see it too.
        INTERFACE_COMPILE_DEFINITIONS I18N_PHONENUMBERS_USE_STDMUTEX
        INTERFACE_LINK_LIBRARIES
        "protobuf::libprotobuf-lite;absl::node_hash_set;absl::strings;absl::synchronization;${PHONENUMBER_ICU_I18N};${PHONENUMBER_ICU_UC};${PHONENUMBER_ICU_DATA}")
endif()
set(PHONENUMBER_LIBRARY talvimo::phonenumber)
