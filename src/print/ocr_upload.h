#pragma once
// The upload file of the electronic conformity certificates: every waiting request line gathered into
// one file for the certificate service, the vehicles' images beside it, each job marked.

namespace lm::print
{

// Makes the upload file from the waiting requests; true when the run ended normally (also with
// nothing waiting), false after an error (reported; the run's own moves are undone).
bool OcrUpload_MakeFiles();

// Bit of 進捗状況2: the job's electronic-certificate request went into an upload file.
inline constexpr int kRequestUploadedBit = 0x4000000;

} // namespace lm::print
