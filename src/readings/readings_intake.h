// Intake of a test's readings block: the records of the block, the
// clock-field pass and the seating correction of the strain dial.
#pragma once

#include <span>

#include "readings/readings.h"
#include "records/input_unit.h"
#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane {

// Reads exactly NREAD readings with the record layout of the run (short,
// list-directed under mode code 2, standard, extended), then runs the
// clock-field pass and, for seating option 1 or 2, the seating correction.
// Every reading field of the test starts at 0. More than 80 readings:
// severe (99) before any record of the block is read.
void read_readings(Run& run, Specimen& sp, Readings& r, InputUnit& in);

// The fields of one reading record, in the order its READ takes them: the
// short layout's (6F4.0, 6F8.0), the standard (8F4.0, 4F8.0) and extended
// (8F5.0, 4F10.0) layouts' twelve, and the two free-format numbers of mode
// code 2.
enum class ReadingRecord { Short, Standard, Extended, FreeFormat };
using ReadingField = ReadingArray Readings::*;
std::span<const ReadingField> reading_fields(ReadingRecord record);

}  // namespace dorvane
