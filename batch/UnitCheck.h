#pragma once

#include "batch/TableProblem.h"

namespace talvimo {

class IniFile;
struct UnitTable;

// The checks made before the first unit is touched, on the values each unit would
// receive. A value is refused when it would not reach the unit as written or would not
// work there (too long for its slot, characters outside the unit's character set, a
// password cut short, a time or interval out of range or not a number, a telephone number
// or password of more than digits and a leading "+", an SMS text over 63 characters: the
// one check of settings/DeliveryCheck.h), or when a cell holds a line break. Two units
// with the same SIM number are refused too, also when both keep the template's.

// The template's own values, each named by its key.
void checkTemplate(const IniFile &templ, TableProblems &problems);

// Each readable row's cells and the SIM numbers, in row order.
void checkUnits(const UnitTable &table, const IniFile &templ, TableProblems &problems);

} // namespace talvimo
