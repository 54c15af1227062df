#pragma once
// The lines a direct mail carries for its vehicle, shared by the postcard and the e-mail: the name and
// address lines of the addressee, and the lines about the vehicle added below the customer message (the
// planned parts with their months and amounts, the next inspection or check, or the last visit).

#include "mail/dm_results.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::mail
{

// The addressee's name, followed by a full-width blank and the honorific when `honorificOn`.
QString DmName_WithHonorific(const QString& name, bool honorificOn, const QString& honorific);
// `text` in full-width characters cut into `count` lines of `width` characters; with `moveAfterBlank` a
// line holding a blank breaks after it (when the text after it still fits the lines left) and its rest
// starts the next line, which is cut again. The last
// line keeps what is left, however long: nothing is dropped (the print fits it to its room, and
// DmLines_Fit tells beforehand that it does not fit).
QStringList DmLines_Cut(const QString& text, int count, int width, bool moveAfterBlank);
// Whether every line holds at most `width` characters.
bool DmLines_Fit(const QStringList& lines, int width);

// Three name lines and five address lines of 16 characters in full-width characters. The honorific
// (with a full-width blank) follows the name when `honorificOn`; without it a one-line name moves to the
// middle line. An address line with a blank breaks after it: the rest starts the next line.
struct DmCardLines {
    QStringList name, addr;
};
DmCardLines DmCard_Lines(const QString& custName, const QString& custAddr, bool honorificOn,
                         const QString& honorific);
// Whether the name and the address fit their lines.
bool DmCard_LinesFit(const DmCardLines& lines);

// The vehicle lines after the message's lines: later maintenance the part heading (24 characters) and a
// line per planned part of the period; the other kinds a blank line and the due month (the last visit
// with a line asking pardon for a car changed since).
struct DmVehicleInput {
    int kind = 0;
    int condition = 0;
    QString partHead;
    QVector<DmPart> parts;
    QDate dueDate;
};
QStringList DmMsg_AddVehicleLines(const DmVehicleInput& in);

} // namespace lm::mail
