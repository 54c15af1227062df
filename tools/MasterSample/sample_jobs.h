#pragma once
// The demo installation's jobs in the shop: a few vehicles on the progress board at different steps.

#include <QString>

// Puts the sample jobs on the board of the database folder when the board is empty; true when done
// (or nothing to do).
bool SampleJobs_Fill(const QString& folder);
