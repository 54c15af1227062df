#pragma once
// The eco-diagnosis export: the vehicle's data as one CSV line of 58 fields (CP932, CR LF) in the PUT
// folder of the exchange folder, named by the stored form of the vehicle ID.

#include "jobs/equipment/soubi_state.h"

#include <optional>

namespace lm::soubi
{

// The line (without the file); nothing when a code lookup failed, with the reason.
std::optional<QString> Soubi_EcoLine(const SoubiState& s, QString& reason);
// The file's path; empty when the stored ID cannot name a file inside the PUT folder.
QString Soubi_EcoPath(const SoubiState& s);
// Writes the file (through a temporary file renamed into place); a failure is reported, the saved
// equipment stays. True when the file was written.
bool Soubi_EcoExport(const SoubiState& s);

} // namespace lm::soubi
