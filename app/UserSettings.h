#pragma once

#include "core/PrivateFiles.h"
#include "core/SharedSettings.h"

// The window's own settings, kept between runs where the shared settings are
// (~/.config/talvimo/configurator.conf on Linux, core/SharedSettings.h): the recent profiles and
// the options of the Tools menu. The settings of a unit are never kept here. The same file's
// [retention] keys are the core's (core/Retention.h), for the window and the tool alike.
// The folder is this user's alone (0700) and the file too (0600).
class UserSettings : public talvimo::SharedSettings
{
public:
    UserSettings() = default;
    ~UserSettings() override { talvimo::syncPrivately(*this); }
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;
};
