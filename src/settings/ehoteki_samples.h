#pragma once
// SAMPLE persons of the electronic-certificate service for a demo installation: one inspector (the name
// the demo jobs carry as their inspector) and one issuer, marked as samples, in eHoteki.ini of the
// database folder with the electronic operation on. Their passwords go into this workstation's keychain;
// the file keeps the blank marker only. A real installation registers its own persons.

#include <QString>

namespace lm::settings
{

namespace ehoteki_samples
{
inline const QString kInspectorName = QStringLiteral("見本　検査員");
inline const QString kInspectorId = QStringLiteral("SMP-KENSA");
inline const QString kInspectorPassword = QStringLiteral("kensa-demo");
inline const QString kIssuerName = QStringLiteral("見本　交付者");
inline const QString kIssuerId = QStringLiteral("SMP-KOFU");
inline const QString kIssuerPassword = QStringLiteral("kofu-demo");
} // namespace ehoteki_samples

enum class SamplePersons { Written, AlreadySet, NoKeychain, NotWritten };

// Writes the two sample persons into `dbFolder`/eHoteki/eHoteki.ini unless the file names a person
// already; their passwords into the keychain. Without a keychain the persons are not written and a note
// beside the file says so (EHotekiSamples_Missing); persons written remove that note.
SamplePersons EHotekiSamples_Fill(const QString& dbFolder);

// Whether the demo installation of `dbFolder` left the note that its sample persons are missing.
bool EHotekiSamples_Missing(const QString& dbFolder);
// What the certificate screen tells the clerk about it: why the persons are missing and what brings them.
QString EHotekiSamples_MissingMessage();

} // namespace lm::settings
