#pragma once

#include <QSettings>

namespace talvimo {

// The settings the window and the tool share (the port that last worked, the recent
// profiles, retention, the region numbers are read in, the team register's address), in
// the system's own place for a user's settings: ~/.config/talvimo/configurator.conf on
// Linux, HKEY_CURRENT_USER\Software\talvimo\configurator on Windows. TALVIMO_CONFIG_DIR
// moves them into a folder of its own (talvimo/configurator.conf there; on Windows, whose
// registry is no folder, talvimo/configurator.ini), as TALVIMO_DATA_DIR moves the data.
class SharedSettings : public QSettings
{
public:
    SharedSettings();
    SharedSettings(const SharedSettings &) = delete;
    SharedSettings &operator=(const SharedSettings &) = delete;

    // The format the settings are kept in, the folder of TALVIMO_CONFIG_DIR set for it.
    static QSettings::Format format();
};

} // namespace talvimo
