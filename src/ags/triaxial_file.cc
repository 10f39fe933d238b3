#include "ags/triaxial_file.h"

#include <stdexcept>

#include "ags/ags_writer.h"
#include "ags/ascii_text.h"
#include "ags/refusal.h"
#include "ags/vocabulary.h"
#include "version.h"

namespace dorvane::ags {

namespace {

constexpr std::string_view kAgsEdition = "4.1.1";

void set_sample_keys(Row& row, const SpecimenKeys& k) {
    row.set("LOCA_ID", k.loca_id);
    row.set("SAMP_TOP", k.samp_top);
    row.set("SAMP_REF", k.samp_ref);
    row.set("SAMP_TYPE", k.samp_type);
    row.set("SAMP_ID", k.samp_id);
}

void set_specimen_keys(Row& row, const SpecimenKeys& k) {
    set_sample_keys(row, k);
    row.set("SPEC_REF", k.spec_ref);
    row.set("SPEC_DPTH", k.spec_dpth);
}

// The register's texts for a specimen: the group's own headings carry the
// group's name (TRIG_REM, TREG_REM).
void set_register_texts(Row& row, std::string_view group, const KeyRow& keys, std::string_view type) {
    const auto own = [&](std::string_view name) { return std::string(group) + "_" + std::string(name); };
    row.set("SPEC_DESC", keys.spec_desc);
    row.set("SPEC_PREP", keys.spec_prep);
    row.set(own("TYPE"), type);
    row.set(own("COND"), keys.cond);
    row.set(own("REM"), keys.rem);
    row.set(own("METH"), keys.meth);
    row.set(own("LAB"), keys.lab);
    row.set(own("CRED"), keys.cred);
}

}  // namespace

std::optional<StressBasis> stress_basis(std::string_view test_type) {
    if (abbreviation_description("TRIG_TYPE", test_type)) return StressBasis::kTotal;
    if (abbreviation_description("TREG_TYPE", test_type)) return StressBasis::kEffective;
    return std::nullopt;
}

TriaxialFile::TriaxialFile(const Transfer& transfer) {
    if (ascii_text(transfer.project_id).find_first_not_of(' ') == std::string::npos)
        throw Refusal("the AGS project id (PROJ_ID) is empty");
    if (ascii_text(transfer.recipient).find_first_not_of(' ') == std::string::npos)
        throw Refusal("the AGS recipient (TRAN_RECV) is empty");
    proj_.add_row().set("PROJ_ID", transfer.project_id);
    Row& tran = tran_.add_row();
    tran.set("TRAN_ISNO", "1");
    tran.set("TRAN_DATE", transfer.date);
    tran.set("TRAN_PROD", kProgramAndVersion);
    tran.set("TRAN_STAT", "Draft");
    tran.set("TRAN_AGS", kAgsEdition);
    tran.set("TRAN_RECV", transfer.recipient);
    tran.set("TRAN_DLIM", "|");  // the AGS defaults, stated
    tran.set("TRAN_RCON", "+");
}

TriaxialFile::TestRows TriaxialFile::test_rows(const KeyRow& keys, std::string_view run_type) const {
    const std::string_view type = keys.type.empty() ? run_type : std::string_view(keys.type);
    const std::optional<StressBasis> basis = stress_basis(type);
    if (!basis) throw std::invalid_argument("not a triaxial test type: " + std::string(type));
    const bool total = *basis == StressBasis::kTotal;
    const GroupDefinition& general = total ? kTrigGroup : kTregGroup;
    const GroupDefinition& stage_group = total ? kTritGroup : kTretGroup;
    TestRows rows{*basis, Row(general), Row(stage_group), keys.keys};
    set_specimen_keys(rows.specimen, keys.keys);
    set_register_texts(rows.specimen, general.name, keys, type);
    set_specimen_keys(rows.stage, keys.keys);
    rows.stage.set(std::string(stage_group.name) + "_TESN", "1");  // one shearing stage per test
    return rows;
}

void TriaxialFile::add(const TestRows& test) {
    const SpecimenKeys& k = test.keys;
    if (locations_.insert(k.loca_id).second) {
        Row location(kLocaGroup);
        location.set("LOCA_ID", k.loca_id);
        loca_.add(location);
    }
    Row sample(kSampGroup);
    set_sample_keys(sample, k);
    std::string key;
    for (size_t i = 0; i < kSampGroup.headings.size(); ++i) key += sample.field(i) + '\x1F';
    if (samples_.insert(key).second) samp_.add(sample);
    const bool total = test.basis == StressBasis::kTotal;
    (total ? trig_ : treg_).add(test.specimen);
    (total ? trit_ : tret_).add(test.stage);
}

template <typename File>
auto& TriaxialFile::spooled(File& file, const GroupDefinition& group) {
    for (auto* g : {&file.loca_, &file.samp_, &file.trig_, &file.trit_, &file.treg_, &file.tret_})
        if (g->definition().name == group.name) return *g;
    throw std::invalid_argument("not a group of a test's rows: " + std::string(group.name));
}

Row& TriaxialFile::every_row(const GroupDefinition& group) { return spooled(*this, group).every_row(); }

const GroupSource& TriaxialFile::rows(const GroupDefinition& group) const {
    if (group.name == kProjGroup.name) return proj_;
    if (group.name == kTranGroup.name) return tran_;
    return spooled(*this, group);
}

bool TriaxialFile::write(const std::function<void(std::string_view)>& put) const {
    // The groups in the order of the file, whichever got rows first.
    const GroupSource* const groups[] = {&proj_, &tran_, &loca_, &samp_, &trig_, &trit_, &treg_, &tret_};
    return write_ags(groups, put);
}

std::string TriaxialFile::text() const {
    std::string text;
    if (!write([&text](std::string_view block) { text.append(block); }))
        throw std::runtime_error("the AGS rows kept in temporary files cannot be read back");
    return text;
}

}  // namespace dorvane::ags
