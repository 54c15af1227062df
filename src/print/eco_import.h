#pragma once
// The eco-diagnosis device's hand-entry data of a vehicle (tread, pad thickness, measurement keys and
// completion marks), taken from its file in CSVDataDir/GET into the job's inspection record.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace lm
{
struct IndexRec;
struct KensaRec;
} // namespace lm

namespace lm::print
{

// CSVDataDir/GET/<serial><office><class><kana>.CSV of a vehicle in display form.
QString ecoGetFile(const QString& carIdDisp);

// The fields of the file in order, however they are spread over lines (quotes removed).
QStringList ecoCsvFields(const QByteArray& bytes);
// Field `index` read as kind "9" (number; 0 when it is blank) or "X" (trimmed text); an invalid QVariant
// past the end of the fields and for a number field that holds no finite number.
QVariant EcoCsv_ReadField(const QStringList& fields, int index, const QString& kind);

// Applies the 47 fields to the record and gives the completion marks; false (record unchanged) when a
// number field is missing or too large for its member.
bool ecoApplyFields(const QStringList& fields, KensaRec& kensaRec, QString& completionMarks);

// Offers the file of the job's vehicle (indexRec's 車両ID): 0 imported, 1 keys already entered, 6 open the
// measurement-key screen, 7 keys to be entered by hand.
int EcoDiag_ImportCsv(bool fromMeasureKeys, const IndexRec& indexRec, KensaRec& kensaRec,
                      QString& completionMarks);
// Deletes the vehicle's file; reports nothing.
void EcoDiag_CsvDelete(const QString& carId);

} // namespace lm::print
