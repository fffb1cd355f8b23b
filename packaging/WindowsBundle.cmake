# The Windows program as it is installed: the window, the terminal tool and the simulated
# unit (a command-line program: no Start menu entry) in one folder with what they load
# (cmake/windows/Runtime.cmake), qt.conf telling Qt where that is, and the guide.
# scripts/windows makes the installer of it (windows/installer.nsi.in).
install(TARGETS talvimo-configurator talvimo talvimo-unit-sim RUNTIME DESTINATION .)
install(FILES ${TALVIMO_WINDOWS_DLLS} windows/qt.conf DESTINATION .)
foreach(plugin ${TALVIMO_WINDOWS_PLUGINS})
    get_filename_component(kind ${plugin} DIRECTORY)
    install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}.dll
            DESTINATION plugins/${kind})
endforeach()
install(FILES ${TALVIMO_WINDOWS_QT_CATALOGS} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/team/team-register.sql
        DESTINATION doc)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/guide/ DESTINATION doc/guide
        FILES_MATCHING PATTERN "*.png")

# The installer's script, with the version of project().
set(TALVIMO_INSTALLER_NAME "Talvimo Configurator")
configure_file(windows/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)
