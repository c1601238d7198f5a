// The shared test support, in one include: running a solver as a process
// (run.h), the outcome a case expects and the check of it (outcome.h), a
// problem's own output validator (output_validator.h), the table rows
// (tables.h) and the shared battery of malformed text (battery.h).
#pragma once

#include "battery.h"
#include "outcome.h"
#include "output_validator.h"
#include "run.h"
#include "tables.h"
#include "text.h"
