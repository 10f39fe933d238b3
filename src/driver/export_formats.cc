#include "driver/export_formats.h"

#include "export/csv_export.h"
#include "export/json_export.h"
#include "export/series_options.h"
#include "plot/html_report.h"
#include "plot/svg_files.h"

namespace dorvane {

namespace {

// One line per format.
const ExportFormat* const kFormats[] = {
    &kCsvFormat,
    &kJsonFormat,
    &plot::kHtmlFormat,
    &plot::kSvgFormat,
    &kSeriesOptions,
};

}  // namespace

std::span<const ExportFormat* const> export_formats() { return kFormats; }

}  // namespace dorvane
