#pragma once

#include "core/PrivateFiles.h"

#include <QSettings>

// The window's own settings, kept between runs in the user's configuration folder
// (~/.config/talvimo/configurator.conf on Linux): the recent profiles and the options
// of the Tools menu. The settings of a unit are never kept here. The same file's
// [retention] keys are the core's (core/Retention.h), for the window and the tool alike.
// The folder is this user's alone (0700) and the file too (0600).
class UserSettings : public QSettings
{
public:
    UserSettings() : QSettings(QStringLiteral("talvimo"), QStringLiteral("configurator")) {}
    ~UserSettings() override { talvimo::syncPrivately(*this); }
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;
};
