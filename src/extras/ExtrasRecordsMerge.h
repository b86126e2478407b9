// Merging the extras texts of a bonus-chapter companion into its player's: what either
// profile has opened stays open. Only the texts are read and written (the manager's state
// copy is not touched), so a caller whose profile is current reads them again after a change.
#pragma once

#include <string>
#include <vector>

// Adds to the texts `into` what the texts `from` have opened: a group's enabled flag, each
// element opened there (an element `into` lacks is added), and the pending notice ids it
// lacks (after its own, in `from`'s order; those that are no whole number left out). A group of `from` that `into` has no text for is
// appended whole. Texts that do not parse as a "Group" of some "type" are left as they are
// (in `into`) or skipped (in `from`); so is a text whose merged form would not read back as
// merged (the same texts merged again change nothing). True when `into` changed.
bool MergeOpenedExtras(std::vector<std::string>* into, const std::vector<std::string>& from);
