#include "explain/input_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>

#include "explain/field_names.h"
#include "quantities/quantities.h"
#include "specimen/layout_kind.h"

namespace dorvane {

namespace {

// Which READ of the run a record belongs to, from where its first item goes.
Statement statement_of(const Run& run, const RecordSeen& r) {
    const InputFields& f = run.in;
    if (r.list_directed) return Statement::Reading;
    // Most records are readings, whose items lie outside the input fields.
    const std::less<const void*> before;
    if ((before(r.first_item, &f) || !before(r.first_item, &f + 1)) && r.first_item != run.TITLE.data())
        return Statement::Reading;
    if (r.first_item == &f.MODE) return Statement::General1;
    if (r.first_item == &f.PSETPR) return Statement::General2;
    if (r.first_item == run.TITLE.data()) return Statement::Title;
    if (r.first_item == &f.MCOAT) return Statement::ReadA;
    if (r.first_item == &f.TOPCAP) return Statement::ReadB;
    if (r.first_item == &f.TESTNO) return Statement::ReadC;
    if (r.first_item == &f.S3IPSI) return Statement::ShortRecords;
    if (r.first_item == &f.COEF01) return Statement::Coefficients;
    return Statement::Reading;
}

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);  // every digit a float holds
    return buf;
}

// The labels of the fields of a reading that carry its clock and strain
// dial, in the order of InputChecks::clock_; looked up once, as every test
// names its fields anew.
const std::array<std::string_view, 4>& clock_labels() {
    static const std::array<std::string_view, 4> labels = {
        label_of(&Readings::DAY), label_of(&Readings::HOUR), label_of(&Readings::MINUTE), label_of(&Readings::S_DIAL)};
    return labels;
}

std::string_view readings_count_label() {
    static const std::string_view label = label_of(&InputFields::RNREAD);
    return label;
}

const NamedField* named(const std::vector<NamedField>& names, std::string_view name) {
    for (const NamedField& f : names)
        if (f.name == name) return &f;
    return nullptr;
}

std::string trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A record that holds a word (three letters in a row) is text, not a number typed wrong.
bool holds_a_word(std::string_view record) {
    int letters = 0;
    for (char c : record) {
        letters = std::isalpha(static_cast<unsigned char>(c)) ? letters + 1 : 0;
        if (letters == 3) return true;
    }
    return false;
}

// The step of a series that stands out most against the steps beside it
// (a missing reading leaves about twice the step); empty when none does.
struct Gap {
    double ratio = 0;
    std::string text;
    int line = 0;
};

template <typename Point>
Gap largest_gap(const std::vector<Point>& points, double Point::*value, const char* field) {
    Gap best;
    for (size_t k = 1; k < points.size(); ++k) {
        const double step = points[k].*value - points[k - 1].*value;
        double beside = 0;
        int n = 0;
        if (k >= 2) beside += points[k - 1].*value - points[k - 2].*value, ++n;
        if (k + 1 < points.size()) beside += points[k + 1].*value - points[k].*value, ++n;
        if (n == 0 || !(beside > 0.0)) continue;
        const double ratio = step / (beside / n);
        if (!(ratio >= 1.6) || ratio <= best.ratio) continue;
        best = {ratio,
                std::string(field) + " steps by " + number_text(step) + " from reading " +
                    std::to_string(points[k - 1].reading) + " to " + std::to_string(points[k].reading) + ", " +
                    number_text(ratio) + " times the steps beside it: a reading may be missing just before this line",
                points[k].line};
    }
    return best;
}

}  // namespace

std::string InputChecks::role() const {
    const std::string test = "test " + std::to_string(test_) + ", ";
    const std::string rec = std::to_string(record_in_read_ + 1);
    switch (statement_) {
        case Statement::General1:
            return test_ == 0 ? "general data record 1"
                              : "general data record 1 (new general data after test " + std::to_string(test_) + ")";
        case Statement::General2: return "general data record 2";
        case Statement::Title: return test + "title line " + std::to_string(title_line_);
        case Statement::ReadA: return test + "READ A record " + rec;
        case Statement::ReadB: return test + "READ B record " + rec;
        case Statement::ReadC: return test + "READ C record " + rec;
        case Statement::ShortRecords: return test + "specimen record " + rec;
        case Statement::Coefficients: return test + "coefficient record";
        case Statement::Reading:
            return test + "reading " + std::to_string(reading_) + " of " + std::to_string(nread_) +
                   (record_in_read_ > 0 ? " (continued)" : "");
    }
    return "";
}

std::string InputChecks::subject(const RecordFinding& f) const {
    if (f.field.empty()) return "";
    const NamedField* n = named(names_, f.field);
    return "field " + f.field + (n ? " (" + columns_of(n->first, n->width) + ")" : "");
}

// Where the record stands: a new test at a first title line, a new block at
// the first reading.
void InputChecks::follow(const RecordSeen& r) {
    const Statement s = statement_of(run_, r);
    if (r.record_in_read == 0) {
        if (s == Statement::Title) {
            if (statement_ != Statement::Title || title_line_ == 3) {
                ++test_;
                title_line_ = 1;
            } else {
                ++title_line_;
            }
        } else if (s == Statement::ReadA || s == Statement::ShortRecords) {
            reading_ = 0;
        } else if (s == Statement::Reading) {
            if (++reading_ == 1 || statement_ != Statement::Reading) {
                nread_ = truncate_to_int(run_.in.RNREAD);
                have_clock_ = have_dial_ = false;
                points_.clear();
            }
        }
    }
    statement_ = s;
    line_ = r.line;
    record_in_read_ = r.record_in_read;
}

// A name follows from the READ, the layout and the item: one reading after
// another keeps the names of the one before.
void InputChecks::name_fields(const RecordSeen& r) {
    if (statement_ == Statement::Title) {  // one text of 80 columns, named TITLE where shown
        names_.clear();
        names_key_ = -1;
        names_version_ = ++versions_;
        names_layout_ = nullptr;
        return;
    }
    const int key = static_cast<int>(statement_) * 8 + (r.list_directed ? 4 : 0) +
                    (short_layout(run_) ? 2 : 0) + (extended_layout(run_) ? 1 : 0);
    // The usual reading: the fields of the one before, its layout's fields.
    if (r.laid_out && r.laid_out == names_layout_ && key == names_key_) return;
    names_layout_ = r.laid_out;  // names_ names the record's fields from here on
    bool renamed = key != names_key_ || names_.size() != r.fields.size();
    if (!renamed) {
        // The usual record: the fields of the one before, in the same columns.
        bool same = true;
        for (size_t k = 0; k < r.fields.size(); ++k) {
            const FieldSeen& f = r.fields[k];
            const NamedField& n = names_[k];
            same &= (n.item == f.item) & (n.first == f.first) & (n.width == f.width);
        }
        if (same) return;
    }
    // A record whose fields are all named anew (the next record of a READ,
    // or another READ): named as the same items were named before.
    const size_t kept = key != names_key_ ? 0 : std::min(names_.size(), r.fields.size());
    bool all_anew = true;
    for (size_t k = 0; k < kept; ++k) all_anew = all_anew && names_[k].item != r.fields[k].item;
    if (all_anew && names_made_before(key, r)) return;
    bool moved = false;  // a field of another column or width
    if (key != names_key_) names_.clear();
    names_key_ = key;
    if (renamed) names_.resize(r.fields.size());
    for (size_t k = 0; k < r.fields.size(); ++k) {
        const FieldSeen& f = r.fields[k];
        NamedField& n = names_[k];
        if (n.item != f.item) {
            renamed = true;
            const std::string_view name = statement_ == Statement::Reading
                                              ? reading_field_name(r.list_directed, short_layout(run_), f.item)
                                              : input_field_name(run_.in, f.real);
            n.name = name.empty() ? "item " + std::to_string(f.item + 1) : std::string(name);
            n.item = f.item;
            n.quantity = statement_ == Statement::Reading ? nullptr : input_field_at(run_.in, f.real);
        }
        moved = moved || n.first != f.first || n.width != f.width;
        n.first = f.first;
        n.width = f.width;
    }
    if (renamed || moved) names_version_ = ++versions_;
    if (renamed)
        for (size_t k = 0; k < clock_.size(); ++k) {
            const NamedField* n = named(names_, clock_labels()[k]);
            clock_[k] = n ? static_cast<int>(n - names_.data()) : -1;
        }
    // A few records a test (and a few forms of them): the list stays short.
    if (all_anew && names_made_.size() < 64) {
        NamesMade made{key, {}, names_, clock_, names_version_};
        for (const FieldSeen& f : r.fields) made.items.emplace_back(f.item, f.real);
        names_made_.push_back(std::move(made));
    }
}

bool InputChecks::names_made_before(int key, const RecordSeen& r) {
    for (NamesMade& made : names_made_) {
        if (made.key != key || made.items.size() != r.fields.size()) continue;
        bool same = true;
        for (size_t k = 0; k < r.fields.size() && same; ++k)
            same = made.items[k].first == r.fields[k].item && made.items[k].second == r.fields[k].real;
        if (!same) continue;
        // The same names in the same columns as when last made: the same version.
        bool moved = false;
        for (size_t k = 0; k < r.fields.size(); ++k) {
            NamedField& n = made.names[k];
            moved = moved || n.first != r.fields[k].first || n.width != r.fields[k].width;
            n.first = r.fields[k].first;
            n.width = r.fields[k].width;
        }
        if (moved) made.version = ++versions_;
        names_ = made.names;
        names_key_ = key;
        names_version_ = made.version;
        clock_ = made.clock;
        return true;
    }
    return false;
}

void InputChecks::check(const RecordSeen& r) {
    follow(r);
    name_fields(r);
    found_.clear();
    if (r.error) {
        if (names_.empty()) return;
        const NamedField& f = names_.back();
        failed_ = HeldField{r.line, columns_of(f.first, f.width),
                          trimmed(r.record.substr(std::min(r.record.size(), static_cast<size_t>(f.first)),
                                                  static_cast<size_t>(f.width))),
                          f.name, role()};
        failed_record_ = std::string(r.record);
        return;
    }
    if (const NamedField* n = statement_ == Statement::Reading ? nullptr : named(names_, readings_count_label()))
        rnread_ = HeldField{r.line, columns_of(n->first, n->width),
                          trimmed(r.record.substr(std::min(r.record.size(), static_cast<size_t>(n->first)),
                                                  static_cast<size_t>(n->width))),
                          n->name, role()};
    // An empty line is warned about as such: its zeros say nothing more, and
    // the reading after it is compared with the one before it.
    if (shape_findings(r)) return;
    if (statement_ == Statement::Reading) reading_findings(r);
    else range_findings(r);
}

// The shape of the record: empty lines, titles of numbers, numbers out of
// their columns, readings typed as specimen records. True for a blank record.
bool InputChecks::shape_findings(const RecordSeen& r) {
    // A shape the unit numbered that showed nothing over these names shows
    // nothing again (an empty line always shows something).
    if (r.shape != 0 && statement_ != Statement::Title && clean_numbered_.contains(r.shape, names_version_)) {
        if (!r.all_plain) letters_findings(r);  // plain fields hold finite numbers only
        return false;
    }
    // A blank second or third title line is a title like any other; a blank
    // first one is an empty line out of place (or one at the end of the file).
    if (statement_ == Statement::Title) {
        const int numbers = numbers_in_title(r.record);
        const bool blank = blank_record(r.record);
        if (blank && title_line_ == 1)
            found_.push_back({"", "an empty line, read as the first title line of a test (at the end of the "
                                  "file: of one more test): every record after it may sit one line off"});
        else if (numbers >= 2)
            // Two or three numbers may be a date or a depth; a record typed
            // where a title belongs holds more.
            found_.push_back({"TITLE", "the title line reads like a record of numbers: a record before it "
                                       "may be missing or extra, or the readings count be wrong",
                              0, numbers >= 4 ? Severity::Warning : Severity::Note});
        return blank;
    }
    if (blank_record(r.record)) {
        found_.push_back({"", "an empty line, read as a record of zeros: every record after it may sit "
                              "one line off"});
        return true;
    }
    if (r.list_directed) return false;
    // One reading after another is typed alike, digits aside: the shape of
    // a record like one checked lately over the same fields, which showed
    // nothing, shows nothing either.
    if (r.shape == 0)
        for (size_t k = 0; k < clean_shapes_.size(); ++k) {
            const size_t at = (last_clean_shape_ + k) % clean_shapes_.size();
            const CleanShape& c = clean_shapes_[at];
            if (c.valid && c.names == names_version_ && same_shape(r.record, c.record)) {
                last_clean_shape_ = at;
                if (!r.all_plain) letters_findings(r);  // plain fields hold finite numbers only
                return false;
            }
        }
    bool fixed_record = false;
    if (statement_ == Statement::Reading) {
        const bool ext = extended_layout(run_);
        fixed_record = reads_as_fixed_record(r.record, ext ? 10 : 8, ext ? 8 : 9, names_);
        if (fixed_record)
            found_.push_back({"", std::string("the reading reads like the first specimen record of a test (") +
                                      (ext ? "10" : "8") + "-column fields): the block may be shorter than "
                                      "its " + std::string(label_of(&InputFields::RNREAD)) + " = " +
                                      std::to_string(nread_) + " readings"});
    }
    if (!fixed_record)
        for (RecordFinding& f : boundary_findings(r.record, names_)) found_.push_back(std::move(f));
    for (RecordFinding& f : ignored_column_findings(r.record, names_)) found_.push_back(std::move(f));
    if (found_.empty() && r.shape != 0) {
        clean_numbered_.insert(r.shape, names_version_);
    } else if (found_.empty()) {
        last_clean_shape_ = next_clean_shape_;
        CleanShape& c = clean_shapes_[next_clean_shape_];
        next_clean_shape_ = (next_clean_shape_ + 1) % clean_shapes_.size();
        c.record.assign(r.record);
        c.names = names_version_;
        c.valid = true;
    }
    if (!r.all_plain) letters_findings(r);  // plain fields hold finite numbers only
    return false;
}

void InputChecks::letters_findings(const RecordSeen& r) {
    // Letters other than an exponent pass the number reading only as a word
    // (NaN, infinity): only a field that is not finite can hold them.
    if (r.all_plain) return;  // plain fields hold finite numbers only
    bool any_not_finite = false;
    for (const FieldSeen& f : r.fields) any_not_finite |= f.real && !std::isfinite(static_cast<float>(*f.real));
    if (any_not_finite)
        for (RecordFinding& f : letter_findings(r.record, names_)) found_.push_back(std::move(f));
}

// Values the evaluation cannot use: each field's range from the table of
// quantities, where it applies, and two values the table cannot hold (the
// area fraction a height change gives, a readings count past 80).
void InputChecks::range_findings(const RecordSeen& r) {
    for (size_t k = 0; k < names_.size(); ++k) {
        if (!names_[k].quantity || !r.fields[k].real) continue;
        range_finding(*names_[k].quantity, *r.fields[k].real, names_[k].first + 1);
    }
}

void InputChecks::range_finding(const Quantity& q, float v, int column) {
    const InputFields& f = run_.in;
    const bool standard = statement_ == Statement::ReadA && !extended_layout(run_);
    auto name = [&] { return std::string(q.label); };                       // made only for a finding
    auto is = [&] { return name() + " = " + number_text(v) + ": "; };
    auto severity = [](const ValidRange& range, float value) {
        return range.only_noted(value) ? Severity::Note : Severity::Warning;
    };
    const Real InputFields::*m = q.field;
    if (m == &InputFields::D && standard && f.DREF != 0.0f) return;           // measured with the dials
    if (m == &InputFields::FRACA && standard && f.KDHCON != 0.0f) return;     // derived from DHCON
    if (!q.valid.rule.empty()) {
        if (!q.valid.within(v)) found_.push_back({name(), is() + std::string(q.valid.rule), column, severity(q.valid, v)});
    } else if ((m == &InputFields::DHCON && standard && f.KDHCON != 0.0f) || (m == &InputFields::DHSHRT && v != 0.0f)) {
        const float fraca = Real(1.0f - 2.0f * v / f.H);
        const ValidRange& range = quantity_of(&InputFields::FRACA)->valid;
        if (!range.within(fraca))
            found_.push_back({name(),
                              is() + "gives " + std::string(label_of(&InputFields::FRACA)) + " = 1 - 2*" + name() + "/" +
                                  std::string(label_of(&InputFields::H)) + " = " + number_text(fraca) +
                                  ", outside 0.5..1",
                              column, severity(range, fraca)});
    } else if (m == &InputFields::RNREAD && truncate_to_int(v) > 80) {
        // The run refuses it with a run-time error and a note of its own.
        found_.push_back({name(), is() + "announces " + std::to_string(truncate_to_int(v)) +
                                 " readings; a test holds 1..80 (the run refuses it)",
                          column, Severity::Note});
    }
}

// Clock and strain dial against the reading before: a block longer or
// shorter than its count shows as readings that run backwards.
void InputChecks::reading_findings(const RecordSeen& r) {
    // The number in the field clock_ names (its index in names_ and in the
    // record's fields alike); 0 for none.
    auto value = [&](int at) {
        if (at < 0) return 0.0;
        const Real* v = r.fields[static_cast<size_t>(at)].real;
        return v ? static_cast<double>(*v) : 0.0;
    };
    if (clock_[2] >= 0) {
        double day = value(clock_[0]);
        double hour = value(clock_[1]);
        const double minute = value(clock_[2]);
        if (have_clock_) {  // blank day and hour fields repeat the reading before
            day = std::max(day, day_);
            hour = std::max(hour, hour_);
        }
        const double time = (day * 24.0 + hour) * 60.0 + minute;
        if (have_clock_ && time < time_) {
            const NamedField& n = names_[static_cast<size_t>(clock_[2])];
            found_.push_back({n.name, "the clock goes back (day " + number_text(day) + ", hour " +
                                          number_text(hour) + ", minute " + number_text(minute) + " after " +
                                          number_text(time_) + " minutes): a reading may be missing, extra or "
                                          "out of place",
                              n.first + 1});
        }
        day_ = day;
        hour_ = hour;
        time_ = time;
        have_clock_ = true;
    }
    const bool dial = clock_[3] >= 0;
    if (dial) {
        const double v = value(clock_[3]);
        if (have_dial_ && v < dial_) {
            const NamedField& n = names_[static_cast<size_t>(clock_[3])];
            found_.push_back({n.name, "the strain dial goes back from " + number_text(dial_) + " to " +
                                          number_text(v) + ": readings are taken while the specimen shortens, "
                                          "so a reading may be missing, extra or shifted",
                              n.first + 1});
        }
        dial_ = v;
        have_dial_ = true;
    }
    if (r.record_in_read == 0 || dial)
        points_.push_back({reading_, r.line, have_clock_ ? time_ : 0.0, have_dial_ ? dial_ : 0.0});
}

std::optional<LineNote> InputChecks::stop_note(const RunError& e) const {
    auto held = [](const HeldField& f) {
        return LineNote{f.line, f.columns + " hold \"" + f.text + "\", read as " + f.name + " (" + f.role + ")"};
    };
    if ((e.number == 64 || e.number == 59) && failed_) return held(*failed_);
    if (e.number == 99 && rnread_) return held(*rnread_);
    if (e.number == 24 && line_ > 0) {
        const std::string where = test() > 0 ? "inside the records of test " + std::to_string(test_)
                                             : "inside the general data";
        return LineNote{line_, "the file ends after this line (" + role() + "), " + where};
    }
    return std::nullopt;
}

std::vector<LineNote> InputChecks::short_block_notes() const {
    if (!failed_ || statement_ != Statement::Reading || !holds_a_word(failed_record_)) return {};
    std::vector<LineNote> notes;
    notes.push_back({line_, "reading " + std::to_string(reading_) + " of " + std::to_string(nread_) + " of test " +
                                std::to_string(test_) + " does not read as numbers: the block holds fewer readings than " +
                                std::string(label_of(&InputFields::RNREAD)) +
                                " says (a line missing, or the count too large)"});
    // The failed record itself is no point of the series.
    const Gap dial = largest_gap(points_, &Point::dial, std::string(label_of(&Readings::S_DIAL)).c_str());
    const Gap clock = largest_gap(points_, &Point::time, "the clock (minutes)");
    const Gap& gap = dial.ratio >= clock.ratio ? dial : clock;
    if (!gap.text.empty()) notes.push_back({gap.line, gap.text});
    return notes;
}

}  // namespace dorvane
