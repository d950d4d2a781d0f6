// The automatic EQ against a reference fit in Python with SciPy's least_squares, on the same
// problems under the same rules: the figure each reaches (computed here, the same way for both)
// and the time each takes. Prints a table; the status is 1 when ours is more than 0.1 dB worse
// than the reference or less than ten times faster on any case.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "core/measurements/eq_fit.h"
#include "support/synthetic_room.h"

namespace {

// The median of this many runs is reported: with 5 sorted times, index 2 is taken.
constexpr int timedRuns = 5;

// A room with more to correct than 36 bands can: every band is used.
FitCase denseRoom() {
    // A fixed seed, so every run builds the same 44 modes and the table compares the same problem
    // each time.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> gain(3, 9);
    std::uniform_real_distribution<double> q(2, 8);
    SyntheticRoom room;
    // Modes are spread evenly on a log scale, at 25 · 600^((k + 0.5) / 44) Hz: k = 0 sits near
    // 26.9 Hz and k = 43 near 13.9 kHz. Even k are peaks and odd k dips, of 3 to 9 dB with Q from
    // 2 to 8.
    for (int k = 0; k < 44; ++k) {
        const double frequency = 25 * std::pow(600.0, (k + 0.5) / 44);
        room.modes.push_back({frequency, (k % 2 == 0 ? 1 : -1) * gain(random), q(random)});
    }
    return fitCase("dense room, 36 bands", {room});
}

// One problem and its options, handed both to our fit and, as JSON, to the reference, so that both
// see identical inputs.
struct Prepared {
    EqFit::Problem problem;
    EqFit::Options options;
};

Prepared prepare(const FitCase& fitCase) {
    // Every measurement is pushed before any position takes its address, so no later push_back
    // moves one out from under a pointer.
    std::vector<Measurement> measurements;
    for (const auto& room : fitCase.positions) {
        measurements.push_back(room.measure());
    }
    std::vector<TargetMatch::Position> positions;
    for (const auto& measurement : measurements) {
        // A position measured flat is paired with default settings; any other is paired with the
        // case's current settings.
        positions.push_back({&measurement, fitCase.measuredFlat ? OutputSettings{} : fitCase.now});
    }
    const auto range = TargetMatch::range(positions, fitCase.now.crossOver, fitCase.settings.from,
                                          fitCase.settings.to);
    // With 36 bands and 2 missing, 34 are offered; a case limit of 20 then caps the fit at 20.
    const int offered = bandCount - static_cast<int>(fitCase.missingBands.size());
    return {
        TargetMatch::problem(positions, fitCase.now, fitCase.settings.target, range->first,
                             range->second),
        {fitCase.settings.maxBoost, fitCase.settings.cutsOnly, std::min(offered, fitCase.limit)}};
}

// The result keeps the last run's fit, whose errors and band count fill our columns of the table.
double medianMilliseconds(const Prepared& prepared, EqFit::Result& result) {
    std::vector<double> times;
    for (int run = 0; run < timedRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        result = EqFit::fit(prepared.problem, prepared.options);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Builds the problem in the form the reference script reads. JSON has no NaN, so unmeasured points
// go out as null. The upper bound is 0 when only cuts are allowed, so the reference cannot boost
// either.
nlohmann::json asJson(const Prepared& prepared) {
    const auto& p = prepared.problem;
    const auto barred = EqFit::boostBarred(p);
    const auto numbers = [](const std::vector<double>& values) {
        nlohmann::json list = nlohmann::json::array();
        for (const double v : values) {
            list.push_back(std::isnan(v) ? nlohmann::json(nullptr) : nlohmann::json(v));
        }
        return list;
    };
    return {{"frequencies", p.grid.frequencies},
            {"first", p.grid.first},
            {"last", p.grid.last},
            {"measured", numbers(p.measured)},
            {"crossOvers", p.crossOvers},
            {"target", p.target},
            {"barred", std::vector<int>(barred.begin(), barred.end())},
            {"upper", prepared.options.cutsOnly ? 0.0 : prepared.options.maxBoost},
            {"bands", prepared.options.bands}};
}

struct Reference {
    std::vector<EqFit::Band> bands;
    double milliseconds = 0;
};

// Writes the problem to a temporary file named after the case, runs the script on it and reads
// back the bands as [index, value, value] triples and the time in seconds. Returns nothing when
// the command exits non-zero or the output is not JSON.
std::optional<Reference> runReference(const Prepared& prepared, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "kestovar-eq-fit";
    std::filesystem::create_directories(folder);
    const auto in = folder / (name + ".json");
    const auto out = folder / (name + ".out.json");
    std::ofstream(in) << asJson(prepared).dump();
    // The interpreter and the script are the build's own; the paths are quoted.
    const std::string command = std::string("'") + KESTOVAR_PYTHON + "' '" + KESTOVAR_BENCH_DIR +
                                "/eq_fit_reference.py' '" + in.string() + "' '" + out.string() +
                                "'";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    std::ifstream source(out);
    // With exceptions off, bad JSON gives a discarded value instead of throwing.
    const auto answer = nlohmann::json::parse(source, nullptr, false);
    if (answer.is_discarded()) {
        return std::nullopt;
    }
    Reference reference;
    for (const auto& band : answer["bands"]) {
        reference.bands.push_back(
            {band[0].get<int>(), band[1].get<double>(), band[2].get<double>()});
    }
    reference.milliseconds = answer["seconds"].get<double>() * 1000;
    return reference;
}

// Every character that is not a letter or digit becomes '-': "dense room, 36 bands" becomes
// "dense-room--36-bands". No quote from a name can then reach the quoted command.
std::string fileName(const std::string& name) {
    std::string file;
    for (const char c : name) {
        file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    }
    return file;
}

}  // namespace

int main() {
    auto cases = fitCases();
    cases.push_back(denseRoom());
    bool met = true;
    std::printf("| case | E before | ours: E, bands, ms | reference: E, bands, ms | speed-up |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const auto& fitCase : cases) {
        const auto prepared = prepare(fitCase);
        EqFit::Result ours;
        const double ourTime = medianMilliseconds(prepared, ours);
        const auto reference = runReference(prepared, fileName(fitCase.name));
        if (!reference) {
            std::fprintf(stderr, "%s: the reference fit did not run\n", fitCase.name.c_str());
            // Status 2, kept apart from 1 for a missed case, and no later case is run.
            return 2;
        }
        const double referenceError = EqFit::error(prepared.problem, reference->bands);
        const double speedUp = reference->milliseconds / ourTime;
        // With a reference error of 1.20, ours passes up to 1.30. A reference taking 40 ms against
        // our 3 ms gives 13.3×, which is met; our 5 ms would give 8×, which is missed.
        const bool caseMet = ours.errorAfter <= referenceError + 0.1 && speedUp >= 10;
        met &= caseMet;
        std::printf("| %s | %.2f | %.3f, %zu, %.1f | %.3f, %zu, %.0f | %.0f×%s |\n",
                    fitCase.name.c_str(), ours.errorBefore, ours.errorAfter, ours.bands.size(),
                    ourTime, referenceError, reference->bands.size(), reference->milliseconds,
                    speedUp, caseMet ? "" : " (missed)");
    }
    // 0 only when every case met both conditions.
    return met ? 0 : 1;
}
