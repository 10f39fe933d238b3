#include "report/test_report.h"

#include "records/run_options.h"
#include "report/reading_tables.h"
#include "report/result_lines.h"
#include "report/stress_path_table.h"
#include "report/test_tables.h"

namespace dorvane {

void write_test_report(const Run& run, const Specimen& sp, const Readings& rd, OutputUnit& rep) {
    switch (test_report_form(run.in.REPOPT)) {
        case TestReportForm::StressPath:
            write_stress_path_table(run, sp, rd, rep);
            write_stress_path_result_lines(run, sp, rd, rep);
            break;
        case TestReportForm::None: break;
        case TestReportForm::Full:
            write_reading_tables(run, sp, rd, rep);
            write_full_result_lines(run, sp, rd, rep);
            write_test_tables(run, sp, rd, rep);
            break;
    }
}

}  // namespace dorvane
