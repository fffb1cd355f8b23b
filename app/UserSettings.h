#pragma once

#include <QSettings>

// The window's own settings, kept between runs in the user's configuration folder
// (~/.config/talvimo/configurator.conf on Linux): the recent profiles and the options
// of the Tools menu. The settings of a unit are never kept here. The same file's
// [retention] keys are the core's (core/Retention.h), for the window and the tool alike.
class UserSettings : public QSettings
{
public:
    UserSettings() : QSettings(QStringLiteral("talvimo"), QStringLiteral("configurator")) {}
};
