#include "ags/ags_export.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "ags/keys_file.h"
#include "ags/refusal.h"
#include "ags/test_keys.h"
#include "ags/transfer_date.h"
#include "ags/triaxial_file.h"
#include "ags/triaxial_values.h"
#include "export/series_options.h"
#include "specimen/layout_kind.h"
#include "summary/summary.h"

namespace dorvane::ags {

namespace {

constexpr const char* kAgsFlag = "--ags";
constexpr const char* kKeysFlag = "--ags-keys";
constexpr const char* kProjectFlag = "--ags-project";
constexpr const char* kRecipientFlag = "--ags-recipient";

// Unit of the AGS file in run-time error lines.
constexpr int kAgsUnit = 18;

class AgsExporter : public Exporter {
public:
    AgsExporter(std::string path, bool make_folder, std::optional<TestType> chosen,
                std::unique_ptr<const KeysFile> keys, const Transfer& transfer)
        : path_(std::move(path)),
          make_folder_(make_folder),
          chosen_(chosen),
          keys_(std::move(keys)),
          test_keys_(*keys_),
          content_(transfer),
          // The whole file is written at the close of the run's files, when
          // the outcome is known: the envelope of a complete run, the
          // complete tests after a run-time error, nothing when refused.
          file_(OutputFile::EndingWriter([this](const std::optional<RunError>&, const OutputFile::Put& put) {
              return refusal_ || content_.write(put);
          })) {}

    void open(const RunStart&) override { file_.create(path_, kAgsUnit, {.make_folders = make_folder_}); }

    void after_test(const TestView& t) override {
        RunTest test{t.run.NTEST, std::nullopt};
        if (!short_layout(t.run)) test.test_number = t.run.in.TESTNO.v;
        const KeyRow* row = test_keys_.row_of(test);
        if (!row) return;
        const TestType run_type = test_type_of(t, chosen_);
        const TestType type = row->type.empty() ? run_type : deliverables_type(row->type);
        TriaxialFile::TestRows rows = content_.test_rows(*row, test_type_name(run_type));
        set_test_values(rows, t, type, type == TestType::CD);
        try {
            content_.add(rows);
        } catch (const std::runtime_error&) {
            // Rows that cannot be kept are the AGS file's failed write.
            throw RunError{38, kAgsUnit, absolute_name(path_)};
        }
        series_.add_test(t, type);
    }

    void at_end(const Run& run, const Envelope& env) override {
        refusal_ = test_keys_.refusal();
        if (refusal_) return;
        series_.finish(run, env);
        const std::optional<EnvelopeFit> fit =
            series_.least_squares_of(Criterion::MaxDeviator, {TestType::CU, TestType::CD});
        if (!fit) return;
        Row& every_treg = content_.every_row(kTregGroup);
        every_treg.set("TREG_COH", fit->c_kPa);
        every_treg.set("TREG_PHI", fit->phi_deg);
    }

    std::vector<OutputFile*> files() override { return {&file_}; }
    std::optional<std::string> refusal() const override { return refusal_; }

private:
    std::string path_;
    bool make_folder_;
    std::optional<TestType> chosen_;  // --test-type
    std::unique_ptr<const KeysFile> keys_;
    TestKeys test_keys_;
    TriaxialFile content_;
    SeriesStrength series_;
    std::optional<std::string> refusal_;
    OutputFile file_;
};

const FormatOption kAgsOptions[] = {
    {kAgsFlag, "FILE",
     "AGS4 file (AGS 4.1.1) of the run's results, with --ags-keys; with\n"
     "--out-dir a folder (made when missing) of <stem>.ags per input"},
    {kKeysFlag, "FILE", "With --ags: the sample register KEYS.csv, one row per test"},
    {kProjectFlag, "ID", "With --ags: the project (PROJ_ID); without it the input's stem"},
    {kRecipientFlag, "TEXT", "With --ags: the recipient (TRAN_RECV); without it \"Not specified\""},
};

std::string check_ags(const FormatOptions& given, bool) {
    if (given.given(kAgsFlag) && !given.given(kKeysFlag))
        return "--ags: no sample register: give --ags-keys KEYS.csv, one row per test";
    for (const char* flag : {kKeysFlag, kProjectFlag, kRecipientFlag})
        if (given.given(flag) && !given.given(kAgsFlag)) return std::string(flag) + " is for --ags FILE";
    return "";
}

std::unique_ptr<Exporter> make_ags_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    try {
        auto keys = std::make_unique<const KeysFile>(read_keys(given.value(kKeysFlag)));
        Transfer transfer;
        transfer.project_id = given.given(kProjectFlag) ? given.value(kProjectFlag) : outputs.stem;
        if (given.given(kRecipientFlag)) transfer.recipient = given.value(kRecipientFlag);
        transfer.date = transfer_date();
        const std::string& name = given.value(kAgsFlag);
        std::string path = outputs.per_input ? in_folder(name, outputs.stem + ".ags") : name;
        return std::make_unique<AgsExporter>(std::move(path), outputs.per_input, chosen_test_type(given),
                                             std::move(keys), transfer);
    } catch (const Refusal& r) {
        throw RunRefusal(r.what());
    }
}

}  // namespace

const ExportFormat kAgsFormat = {kAgsOptions, check_ags, make_ags_exporter};

}  // namespace dorvane::ags
