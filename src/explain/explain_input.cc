#include "explain/explain_input.h"

#include <cstdio>
#include <memory>

#include "explain/input_checks.h"
#include "records/output_unit.h"
#include "records/run_state.h"

namespace dorvane {

namespace {

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);  // every digit a float holds
    return buf;
}

// The record the checks just followed: its role, its fields and values, and
// what was found about it.
std::string record_text(const InputChecks& checks, const RecordSeen& r, const Run& run) {
    std::string text = "line " + std::to_string(r.line) + ": " + checks.role() + "\n";
    char buf[160];
    if (checks.statement() == Statement::Title) {
        std::string t = run.TITLE;
        t.erase(t.find_last_not_of(' ') + 1);
        std::snprintf(buf, sizeof buf, "    %-11s %-16s \"%s\"\n", "TITLE", "columns 1-80", t.c_str());
        text += buf;
    } else {
        for (size_t k = 0; k < checks.fields().size(); ++k) {
            const NamedField& n = checks.fields()[k];
            const FieldSeen& f = r.fields[k];
            std::snprintf(buf, sizeof buf, "    %-11s %-16s %s\n", n.name.c_str(), columns_of(f.first, f.width).c_str(),
                          f.real ? number_text(*f.real).c_str() : "-");
            text += buf;
        }
    }
    for (const RecordFinding& f : checks.findings()) {
        const std::string subject = checks.subject(f);
        text += std::string(f.severity == Severity::Warning ? "  warning: " : "  note: ") + "line " +
                std::to_string(r.line) + (subject.empty() ? "" : ", " + subject) + ": " + f.text + "\n";
    }
    return text;
}

}  // namespace

ExplainOutcome explain_records(InputUnit& in, int only_test,
                               const std::function<void(std::string_view)>& out, const RunWalk& walk) {
    Run run;
    InputChecks checks(run);
    ExplainOutcome outcome;
    in.set_observer([&](const RecordSeen& r) {
        checks.check(r);
        if (r.error || (only_test > 0 && checks.test() != only_test)) return;
        for (const RecordFinding& f : checks.findings())
            ++(f.severity == Severity::Warning ? outcome.warnings : outcome.notes);
        out(record_text(checks, r, run));
    });
    // The report of the run is made and thrown away.
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    std::string memory;
    {
        std::unique_ptr<OutputUnit> report = nowhere ? std::make_unique<OutputUnit>(6, "", nowhere)
                                                     : std::make_unique<OutputUnit>(&memory);
        try {
            walk(run, in, *report);
        } catch (const RunError& e) {
            outcome.error = e;
        }
    }
    if (nowhere) std::fclose(nowhere);
    in.set_observer({});
    outcome.tests = checks.tests();
    if (outcome.error) {
        if (const std::optional<LineNote> note = checks.stop_note(*outcome.error))
            out("  note: line " + std::to_string(note->line) + ": " + note->text + "\n");
        // The next test's title line where a reading was expected.
        if (only_test == 0 || only_test == checks.test())
            for (const LineNote& n : checks.short_block_notes()) {
                out("  warning: line " + std::to_string(n.line) + ": " + n.text + "\n");
                ++outcome.warnings;
            }
        out("line " + std::to_string(in.line_number()) + ": the run stops here with severe (" +
            std::to_string(outcome.error->number) + ")\n");
    } else {
        out("end of the file after line " + std::to_string(in.line_number()) + "\n");
    }
    out(std::to_string(outcome.warnings) + (outcome.warnings == 1 ? " warning" : " warnings") +
        (outcome.notes == 0 ? "" : ", " + std::to_string(outcome.notes) + (outcome.notes == 1 ? " note" : " notes")) +
        "\n");
    return outcome;
}

}  // namespace dorvane
