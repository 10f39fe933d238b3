// The number writers of src/decimal/ against what they replace: fixed-point
// text against snprintf("%.*f") on chart coordinates, the shortest float
// text against std::to_chars(float) on the values of reduced readings.
// Items are numbers.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

#include "decimal/fixed_point_text.h"
#include "decimal/shortest_float_text.h"
#include "table_rows.h"

namespace dorvane::bench {
namespace {

// Coordinates of points on a chart of 800 x 600 pixels, and the decimals
// they are written with.
struct Coordinate {
    double v;
    int decimals;
};

const std::vector<Coordinate>& chart_coordinates() {
    static const std::vector<Coordinate> coordinates = [] {
        std::mt19937 rng(2026);
        std::uniform_real_distribution<double> pixel(0.0, 800.0);
        std::vector<Coordinate> c(4096);
        for (size_t i = 0; i < c.size(); ++i) c[i] = {pixel(rng), 1 + static_cast<int>(i % 2)};
        return c;
    }();
    return coordinates;
}

const std::vector<float>& reading_values() {
    static const std::vector<float> values = [] {
        std::vector<float> v;
        for (const ReadingsRow& row : table_rows().readings) v.insert(v.end(), row.begin(), row.end());
        for (const Table2Row& row : table_rows().table2) v.insert(v.end(), row.begin(), row.end());
        return v;
    }();
    return values;
}

void FixedPoint_Snprintf(benchmark::State& state) {
    char text[64];
    for (auto _ : state)
        for (const Coordinate& c : chart_coordinates()) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*f", c.decimals, c.v));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chart_coordinates().size()));
}
BENCHMARK(FixedPoint_Snprintf);

void FixedPoint_Decimal(benchmark::State& state) {
    char text[decimal::fixed_point_room(2)];
    for (auto _ : state)
        for (const Coordinate& c : chart_coordinates()) {
            benchmark::DoNotOptimize(decimal::write_fixed_point(text, c.v, c.decimals));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chart_coordinates().size()));
}
BENCHMARK(FixedPoint_Decimal);

void ShortestFloat_ToChars(benchmark::State& state) {
    char text[64];
    for (auto _ : state)
        for (float v : reading_values()) {
            benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, v).ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reading_values().size()));
}
BENCHMARK(ShortestFloat_ToChars);

void ShortestFloat_Decimal(benchmark::State& state) {
    char text[decimal::kShortestFloatRoom];
    for (auto _ : state)
        for (float v : reading_values()) {
            benchmark::DoNotOptimize(decimal::write_shortest_float(text, v));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reading_values().size()));
}
BENCHMARK(ShortestFloat_Decimal);

}  // namespace
}  // namespace dorvane::bench
