#include "export/exports.h"

#include "export/csv_export.h"
#include "export/json_export.h"
#include "export/outcome_files.h"
#include "records/files.h"

namespace dorvane {

void put(const ExportFile& file, const std::string& text) {
    if (!file.f) return;
    if (std::fwrite(text.data(), 1, text.size(), file.f) != text.size())
        throw RunError{38, file.unit, absolute_name(file.path)};
}

namespace {

// Opens each named file in turn; on a failure closes the ones this call
// opened and rethrows.
struct Opening {
    std::vector<ExportFile*> opened;

    void open(ExportFile& file, const std::string& name, int unit, bool make_folders) {
        if (name.empty()) return;
        file.f = create_new_file(name, unit, {.make_folders = make_folders});
        file.unit = unit;
        file.path = name;
        opened.push_back(&file);
    }

    void undo() {
        for (ExportFile* file : opened) {
            std::fclose(file->f);
            file->f = nullptr;
        }
    }
};

}  // namespace

void open_exports(ExportFiles& ex, const ExportNames& names, const Run& run,
                  const std::string& input_path, const std::string& report_path) {
    Opening o;
    try {
        o.open(ex.readings, names.readings_csv, kReadingsCsvUnit, true);
        o.open(ex.tests, names.tests_csv, kTestsCsvUnit, true);
        o.open(ex.envelope, names.envelope_csv, kEnvelopeCsvUnit, true);
        o.open(ex.json, names.json, kJsonUnit, names.make_json_folder);
    } catch (const RunError&) {
        o.undo();
        throw;
    }
    std::string text;
    append_readings_csv_header(text);
    put(ex.readings, text);
    text.clear();
    append_tests_csv_header(text);
    put(ex.tests, text);
    text.clear();
    append_envelope_csv_header(text);
    put(ex.envelope, text);
    put(ex.json, json_prelude(run, input_path, report_path));
    ex.json_tests_open = ex.json.f != nullptr;
}

RunHooks export_hooks(ExportFiles& ex) {
    RunHooks hooks;
    hooks.after_test = [&ex](const Run& run, const Specimen& sp, const Readings& rd) {
        const TestView t{run, sp, rd};
        if (ex.readings.f) {
            ex.buffer.clear();
            append_readings_csv_rows(ex.buffer, t);
            put(ex.readings, ex.buffer);
        }
        if (ex.tests.f) {
            ex.buffer.clear();
            append_tests_csv_row(ex.buffer, t);
            put(ex.tests, ex.buffer);
        }
        if (ex.json.f) put(ex.json, json_test(t, ex.first_test));
        ex.first_test = false;
    };
    hooks.at_end = [&ex](const Run& run, const Envelope& env) {
        if (ex.envelope.f) {
            ex.buffer.clear();
            append_envelope_csv_rows(ex.buffer, run, env);
            put(ex.envelope, ex.buffer);
        }
        if (ex.json.f) {
            put(ex.json, json_end_of_run(run, env));
            ex.json_tests_open = false;
        }
    };
    return hooks;
}

std::optional<RunError> close_tables(ExportFiles& ex) {
    std::optional<RunError> error;
    for (ExportFile* file : {&ex.readings, &ex.tests, &ex.envelope}) {
        if (!file->f) continue;
        if (std::fclose(file->f) != 0 && !error) error = RunError{38, file->unit, absolute_name(file->path)};
        file->f = nullptr;
    }
    return error;
}

OutcomeFile json_outcome_file(ExportFiles& ex) {
    return {&ex.json, [&ex](const std::optional<RunError>& outcome) {
                return json_outcome(outcome, ex.json_tests_open, ex.warnings);
            }};
}

}  // namespace dorvane
