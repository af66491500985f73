#pragma once
// The final tables one group can still reach: every order of its four teams
// that the results of its open matches (at most two) can still produce, each
// with an example result and the best and worst record of its third. The
// analysis facet (analysis.h) stores them per group; a caller that asks what
// if — another group's results, a state it builds itself — calls
// BuildFinalTables on a group record of its own.

#include <span>

#include "model/records.h"

namespace model {

// An open match of a group by the positions (0..3) of its teams, team1 first.
struct OpenPairing {
    int position1;
    int position2;
};

// Fills out.possibleTables and out.possibleTableCount (the rest of `out` is
// left alone) for `group`, whose open matches are `open` in ascending match
// number: with places set by the user their one table; with no open match the
// current places; with one or two every table the results 0..10 of those
// matches lead to, sorted by the places from position 0 on; with more than
// two none. Which example a table keeps follows from the order in which the
// results are examined (outcome classes, then goal differences, then exact
// scores), and this function answers as if it examined them one by one.
void BuildFinalTables(const Group& group, std::span<const OpenPairing> open, GroupAnalysis& out);

// Whether BuildFinalTables answers `group` with its kernel (places computed,
// every line will have played alike, distinct open pairings without a stored
// result, numbers within the kernel's packed ranges) rather than the reference way.
bool FinalTablesByKernel(const Group& group, std::span<const OpenPairing> open);

namespace reference {
// The same answer the straightforward way: every examined result applied to
// a copy of the group record and ranked by RankGroup. BuildFinalTables takes
// this way for records outside its packed ranges (and for lots drawn while
// matches are open); the tests hold the two side by side.
void BuildFinalTables(const Group& group, std::span<const OpenPairing> open, GroupAnalysis& out);
}  // namespace reference

}  // namespace model
