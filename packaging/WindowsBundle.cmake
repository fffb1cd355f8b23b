# The Windows program as it is installed: the two programs in one folder with the DLLs and
# Qt plugins they load, Qt's catalogs of its own dialogs, the guide, and qt.conf telling Qt
# where all of that is. windeployqt, which would choose the DLLs, is a Windows program, so
# the list is kept here; the Windows tests run the programs from this folder alone, which
# proves it complete. scripts/windows makes the installer of it (windows/installer.nsi.in).
install(TARGETS talvimo-configurator talvimo RUNTIME DESTINATION .)

set(qt_prefix ${QT6_INSTALL_PREFIX})
set(qt_dlls Core Gui Widgets PrintSupport Sql)
list(TRANSFORM qt_dlls REPLACE "(.+)" "${qt_prefix}/${QT6_INSTALL_BINS}/Qt6\\1.dll")
install(FILES ${qt_dlls} DESTINATION .)
set(qt_plugins platforms/qwindows styles/qwindowsvistastyle sqldrivers/qsqlite
    imageformats/qico)
foreach(plugin ${qt_plugins})
    get_filename_component(kind ${plugin} DIRECTORY)
    install(FILES ${qt_prefix}/${QT6_INSTALL_PLUGINS}/${plugin}.dll DESTINATION plugins/${kind})
endforeach()

# MinGW's C++ runtime, from the compiler that built the programs.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "MinGW's ${runtime} not found (asked ${CMAKE_CXX_COMPILER})")
    endif()
    install(FILES ${found} DESTINATION .)
endforeach()

# Qt's own dialogs speak the window's language with Qt's catalogs; Debian's are the same
# files for every system.
foreach(language ${TALVIMO_LANGUAGES})
    foreach(catalog qt qtbase)
        set(qm /usr/share/qt6/translations/${catalog}_${language}.qm)
        if(EXISTS ${qm})
            install(FILES ${qm} DESTINATION translations)
        endif()
    endforeach()
endforeach()

install(FILES windows/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/team/team-register.sql
        DESTINATION doc)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/guide/ DESTINATION doc/guide
        FILES_MATCHING PATTERN "*.png")

# The installer's script, with the version of project() and the program's names.
set(TALVIMO_INSTALLER_NAME "Talvimo Configurator")
configure_file(windows/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)
