# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the POSIX-threads variant (the
# one whose libstdc++ has std::thread and std::mutex, which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TALVIMO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVIMO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVIMO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVIMO_MINGW}-windres)
set(CMAKE_AR ${TALVIMO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TALVIMO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")
# The SDK's own prefix is searched first, then MinGW's; programs always come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TALVIMO_MINGW} ${TALVIMO_WINDOWS_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
