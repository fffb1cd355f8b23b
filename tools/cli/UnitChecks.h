#pragma once

#include "Cli.h"

#include <QByteArray>

// The reads around a download: a backup of the unit before, a verify after.
namespace talvimo::cli {

class HeadlessRun;

// Reads the unit and keeps it as a backup. Success; the exit code of a read that did not
// complete; or ProfileError when the backup was not saved. Says why, and that nothing was
// written then.
int backUpUnit(HeadlessRun &run);

// Reads the unit back and compares it with `sent`. Success; Differ, with one line per
// difference on standard output; or the exit code of a read that did not complete.
int verifyUnit(HeadlessRun &run, const QByteArray &sent);

} // namespace talvimo::cli
