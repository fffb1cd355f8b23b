# Precompiled headers: Qt's headers are most of what every file of ours compiles. Each kind of
# target shares one precompiled set (made once, reused by every target of that kind), which
# is why the sets hold Qt's and the standard library's headers only: a header of ours here
# would rebuild every file on each change to it.
set(TALVIMO_PCH_CORE
    <QByteArray> <QByteArrayView> <QString> <QStringList> <QList> <QHash> <QSet>
    <QObject> <QTimer> <QFile> <QFileInfo> <QDir> <QDateTime> <QSaveFile>
    <QRegularExpression> <QCryptographicHash> <QTemporaryDir> <QProcess>
    <algorithm> <array> <chrono> <cstdint> <functional> <memory> <optional> <vector>)
set(TALVIMO_PCH_WIDGETS ${TALVIMO_PCH_CORE}
    <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLineEdit> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QComboBox> <QtWidgets/QCheckBox> <QtWidgets/QMenu>
    <QtWidgets/QMessageBox> <QtWidgets/QApplication> <QtGui/QImage> <QtGui/QFont>)

# One small object library makes each precompiled set, with the same Qt modules as the
# targets that reuse it; a target then gets its set with talvimo_precompile(target KIND).
function(talvimo_pch_maker kind)
    cmake_parse_arguments(M "" "" "HEADERS;LIBS" ${ARGN})
    set(maker talvimo-pch-${kind})
    # Made only for a target that reuses it: the fuzz build, for one, needs no window's set.
    add_library(${maker} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${maker} PRIVATE ${M_LIBS})
    target_precompile_headers(${maker} PRIVATE ${M_HEADERS})
endfunction()

function(talvimo_precompile target kind)
    target_precompile_headers(${target} REUSE_FROM talvimo-pch-${kind})
endfunction()

# GCC uses a precompiled header only where the Qt modules' definitions (QT_CORE_LIB,
# QT_SERIALPORT_LIB, ...) are exactly those it was made with, hence one set per module set.
# The tests reuse them too; QtTest is left out of every set, since Qt gives each test folder
# a definition of its own (QT_TESTCASE_BUILDDIR) that QtTest's headers read.
talvimo_pch_maker(core HEADERS ${TALVIMO_PCH_CORE} LIBS Qt6::Core)
talvimo_pch_maker(serial HEADERS ${TALVIMO_PCH_CORE} LIBS Qt6::Core ${TALVIMO_SERIAL_LIBS})
talvimo_pch_maker(print HEADERS ${TALVIMO_PCH_CORE} LIBS Qt6::Gui Qt6::PrintSupport ${TALVIMO_SERIAL_LIBS})
talvimo_pch_maker(widgets HEADERS ${TALVIMO_PCH_WIDGETS}
                  LIBS Qt6::Widgets Qt6::PrintSupport ${TALVIMO_SERIAL_LIBS})

# The tests include Qt Test's module header, which brings all of Qt Core: parsed once here,
# not once for every test file (some three seconds each). The programs' own files keep the
# smaller sets above, so that none of them leans on a header it does not include. (The one
# test of the sheet alone keeps the print set: a set of its own would cost more than it saves.)
set(TALVIMO_PCH_TEST <QtCore/QtCore>)
talvimo_pch_maker(test-serial HEADERS ${TALVIMO_PCH_CORE} ${TALVIMO_PCH_TEST}
                  LIBS Qt6::Core ${TALVIMO_SERIAL_LIBS})
talvimo_pch_maker(test-widgets HEADERS ${TALVIMO_PCH_WIDGETS} ${TALVIMO_PCH_TEST}
                  LIBS Qt6::Widgets Qt6::PrintSupport ${TALVIMO_SERIAL_LIBS})
