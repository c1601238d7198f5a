/*
 * Builds the rows of a test table that check how solvers treat bad input and failing devices.
 * with_battery extends a caller's rows solver by solver: first the malformed texts with their
 * stated outcomes, then the two rows from device_rows. The full-device row needs an input that the
 * solver really answers, so the rows gathered so far are searched for one when the caller gives
 * none.
 */
#include "battery.h"

#include <cerrno>
#include <stdexcept>

#include "generators/battery.h"

namespace harness {

const char* const kFullDeviceRow = "battery_answer_to_full_device";

namespace {

// Only a run that writes something can fail on a full device, hence the demand for a non-empty
// answer. Rows with special staging are passed over, since their outcome may depend on the staging
// and not on the text.
bool plain_answer(const Expectation& e) {
    return e.input && e.outcome.kind == Outcome::Answer && !e.outcome.out.empty() &&
           e.outcome.err.empty() && e.staging.plain();
}

}  // namespace

const std::vector<BadText>& malformed_battery() {
    // The texts live once, in lib, where the judge packages take them too.
    static const std::vector<BadText> battery = [] {
        std::vector<BadText> v;
        for (const auto& bad : gen::malformed_battery()) v.push_back({bad.name, bad.text});
        return v;
    }();
    return battery;
}

std::vector<Expectation> device_rows(const std::string& solver,
                                     const std::optional<std::string>& instance) {
    Expectation full{solver, kFullDeviceRow, instance, Outcome::diagnostic(cannot_write(ENOSPC))};
    full.staging.answer = Place::FullDevice;
    Expectation directory{solver, "battery_input_a_directory", std::nullopt,
                          Outcome::diagnostic(cannot_read(EISDIR))};
    directory.staging.input = Place::Directory;
    return {full, directory};
}

std::vector<Expectation> with_battery(std::vector<Expectation> rows,
                                      const BatteryOutcomes& outcomes,
                                      const std::optional<std::string>& instance) {
    const size_t given = rows.size();
    for (const auto& [solver, table] : outcomes) {
        // With 10 given rows and 12 entries, the first solver's battery rows are 10 to 21 and its
        // device rows 22 and 23, so the next solver starts at 24.
        const size_t first_battery_row = rows.size();
        for (const auto& bad : malformed_battery()) {
            auto it = table.find(bad.name);
            if (it == table.end())
                throw std::logic_error(solver + " states no outcome for battery entry " + bad.name);
            rows.push_back({solver, "battery_" + bad.name, bad.text, it->second});
        }
        std::optional<std::string> answered = instance;
        // Does nothing once `answered` is set, so a given instance wins, then the caller's rows,
        // then this solver's battery rows.
        auto take_first = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && !answered; ++i)
                if (rows[i].solver == solver && plain_answer(rows[i])) answered = rows[i].input;
        };
        take_first(0, given);
        take_first(first_battery_row, rows.size());
        for (auto& row : device_rows(solver, answered)) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace harness
