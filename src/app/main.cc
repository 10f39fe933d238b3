// dorvane: evaluation of triaxial compression tests. Without arguments it
// asks for the input data file and the report file, then runs without
// further dialogue; with arguments the command line names the files.
#include <cstdio>

#include "app/cli.h"
#include "driver/dialogue.h"
#include "driver/run_program.h"
#include "driver/standard_output.h"
#include "driver/stop_signals.h"
#include "records/output_unit.h"
#include "records/run_error.h"

using namespace dorvane;

int main(int argc, char** argv) {
    handle_signals();
    if (argc > 1) return checked_standard_output(run_command_line(argc, argv));

    Run run;
    {
        OutputUnit console(kConsoleUnit, kConsoleName, stdout);
        try {
            write_banner(console);
            run.input_name = ask_file_name(console, stdin, "(' PLEASE ENTER INPUT FILE NAME (e.g. : --------.DAT):  ')", 5);
            run.report_name = ask_file_name(console, stdin, "(' PLEASE ENTER OUTPUT FILE NAME (e.g : --------.OUT):  ')", 6);
        } catch (const RunError& e) {
            try {
                console.flush();
            } catch (const RunError&) {
            }
            // A console that went away (a closed pipe) ends the run quietly.
            if (!(e.unit == kConsoleUnit && standard_output_is_pipe()))
                std::fprintf(stderr, "%s\n", e.line().c_str());
            return 1;
        }
    }
    return run_with_files(run, trimmed_name(run.input_name), trimmed_name(run.report_name));
}
