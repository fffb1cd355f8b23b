# What the Windows programs load besides themselves: Qt's DLLs and plugins, MinGW's C++
# runtime and Qt's catalogs of its own dialogs. windeployqt, which would choose them, is a
# Windows program, so the list is kept here. The install (packaging/WindowsBundle.cmake)
# and the build's own bin/ folder, where the tests run under wine, take the same list, so
# every Windows test run proves it complete.
set(TALVIMO_WINDOWS_DLLS)
foreach(module Core Gui Widgets PrintSupport Sql)
    list(APPEND TALVIMO_WINDOWS_DLLS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${module}.dll)
endforeach()
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "MinGW's ${runtime} not found (asked ${CMAKE_CXX_COMPILER})")
    endif()
    list(APPEND TALVIMO_WINDOWS_DLLS ${found})
endforeach()
# The plugins, as the folder under plugins/ and the DLL's name.
set(TALVIMO_WINDOWS_PLUGINS platforms/qwindows styles/qwindowsvistastyle sqldrivers/qsqlite
    imageformats/qico)
# Qt's catalogs: Debian's files, the same for every system.
set(TALVIMO_WINDOWS_QT_CATALOGS)
foreach(language fi sv de)
    foreach(catalog qt qtbase)
        if(EXISTS /usr/share/qt6/translations/${catalog}_${language}.qm)
            list(APPEND TALVIMO_WINDOWS_QT_CATALOGS
                 /usr/share/qt6/translations/${catalog}_${language}.qm)
        endif()
    endforeach()
endforeach()

# Every program of the build in one folder with all of that beside it, as installed; the
# tests also need Qt Test and the offscreen platform.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
file(COPY ${TALVIMO_WINDOWS_DLLS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6Test.dll
     ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${PROJECT_BINARY_DIR}/bin)
foreach(plugin ${TALVIMO_WINDOWS_PLUGINS} platforms/qoffscreen)
    get_filename_component(kind ${plugin} DIRECTORY)
    file(COPY ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}.dll
         DESTINATION ${PROJECT_BINARY_DIR}/bin/plugins/${kind})
endforeach()
file(COPY ${TALVIMO_WINDOWS_QT_CATALOGS} DESTINATION ${PROJECT_BINARY_DIR}/bin/translations)
