#include "explain/run_warnings.h"

#include <cstdio>

namespace dorvane {

RunWarnings::RunWarnings(const Run& run, std::string path, Print print)
    : checks_(run), path_(one_line(path)), print_(std::move(print)) {
    if (!print_) print_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

RunHooks RunWarnings::attach(RunHooks hooks) {
    hooks.on_record = [this](const RecordSeen& r) { observe(r); };
    return hooks;
}

void RunWarnings::observe(const RecordSeen& r) {
    checks_.check(r);
    if (r.error) return;
    for (const RecordFinding& f : checks_.findings()) {
        if (f.severity != Severity::Warning) continue;
        if (++warnings_.count > kShownWarnings) continue;
        const std::string subject = checks_.subject(f);
        // Appended piece by piece: GCC 12 at -O3 sees a false overlap in
        // chains of operator+ on temporaries (-Wrestrict).
        std::string text = checks_.role();
        if (!subject.empty()) text.append(", ").append(subject);
        text.append(": ").append(f.text);
        InputWarning w{r.line, f.column, std::move(text)};
        std::string line = "dorvane: ";
        line.append(path_).append(":").append(std::to_string(w.line));
        if (w.column > 0) line.append(":").append(std::to_string(w.column));
        line.append(": warning: ").append(w.text);
        print_(line);
        warnings_.shown.push_back(std::move(w));
    }
}

void RunWarnings::finish(const std::optional<RunError>& error, const std::string& error_line) {
    if (warnings_.count > kShownWarnings) {
        const int more = warnings_.count - kShownWarnings;
        print_("dorvane: " + path_ + ": " + std::to_string(more) + " more warning" + (more == 1 ? "" : "s") +
               " not shown (" + std::to_string(warnings_.count) + " in all)");
    }
    if (!error) return;
    print_(error_line);
    if (const std::optional<LineNote> note = checks_.stop_note(*error))
        print_("dorvane: " + path_ + ":" + std::to_string(note->line) + ": note: " + note->text);
}

}  // namespace dorvane
