#pragma once

#include "register/RegisterEvent.h"

#include <QSqlQuery>

namespace talvimo {

// An event as a row of a table: the laptop's register and the team's server keep its fields
// in the same columns, in the same order, from `time` to `version`.

// The event of a query whose first twenty columns are key, time, direction, outcome,
// verify_failed, port, operator, host, profile, batch_label, batch_row, batch_run,
// half_written, backup_image, backup_profile, sim, image_sha, detail, version and the UUID
// as text.
RegisterEvent readEventRow(const QSqlQuery &query);

// Binds, in turn, the event's time (as text, then as UTC milliseconds), direction, outcome,
// verify_failed, port, operator, host, profile, batch_label, batch_row, batch_run,
// half_written, backup_image, backup_profile, sim, image_sha, detail and version. An empty
// text is bound as NULL, so that many events without a backup do not collide on the
// backup's unique name.
void bindEventFields(QSqlQuery &query, const RegisterEvent &event);

} // namespace talvimo
