#pragma once
// The sheets of the older-family screens as the screens gather them, and the port through which they
// print: the sheets' print routines lie above the service library (src/reports), so the program hands
// them in when it registers the screens. A sheet is one document: its layout, its offsets, the header and
// one body.

#include "base/board_selection.h"
#include "store/car_model_master.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace lm::service
{

struct VintraSheetParts {
    QVector<bool> inUse;
    QStringList names;
    QVector<int> states;
    QVector<QDate> due;
};

struct VintraSheet {
    enum Body { Diagnosis1, Schedule1, Schedule2 };
    Body body = Diagnosis1;
    QString layout;
    int offsetX = 0, offsetY = 0; // FormPos entries of the horizontal and vertical offsets
    // Header.
    QString carIdDisp;
    qint32 totalKm = 0, annualKm = 0;
    KokyakuRec customer;
    SharyoRec vehicle;
    CarModelRec model;
    // The six judgements: brake, headlight, side slip, speedometer, exhaust gas, horn and noise.
    std::array<QString, 6> judges;
    QString inCharge;
    // Diagnosis body: the visual-check items with their two marks, the eight wear values and texts.
    QStringList itemNames, firstMarks, secondMarks;
    std::array<double, 8> wear{};
    std::array<QString, 8> wearText;
    // Schedule body.
    VintraSheetParts parts;
    int step = 1; // months per column: the schedule span in years
};

enum class VintraPrinted { Printed, NoPrinter, NotDelivered };

// The outside world of the older-family screens: the printer their sheets go to, and the job the board
// has selected (its plate as the board shows it). Handed to service::registerScreens, which hands it to
// each screen; unset, a sheet finds no printer and the plate is shown from the vehicle ID.
struct VintraPorts {
    std::function<VintraPrinted(const VintraSheet&)> print;
    BoardSelectionPorts board{};
};

} // namespace lm::service
