#pragma once
// The QR-code reader's result file QR2LM.INI as a plan of steps for the certificate screen: which field
// each value goes to and how (set, the overwrite question, a date, a handler to run after it), and the
// plate check of a read that completes a dealer-host fetch.

#include <QMap>
#include <QString>
#include <functional>
#include <vector>

namespace lm::links
{

inline const QString kQrFileName = QStringLiteral("QR2LM.INI");
inline const QString kQrSection = QStringLiteral("QR車検証情報");

// The values of the file's section, trimmed; a key that is missing reads as empty.
struct QrValues {
    QMap<QString, QString> values;
    QString value(const QString& key) const { return values.value(key); }
};
QrValues QR_Read(const QString& path);

// The fields of the certificate screen that the steps name.
enum class QrField { Text1, Date1, Number1, Text3, Number2 };

struct QrStep {
    enum Kind {
        Set,         // the field takes the value
        Overwrite,   // the value through the overwrite question (ask decides whether it may ask)
        Date,        // the text goes to the date control
        LeaveSerial, // the leave rule of the serial number (imText1 3)
        ModelLookup, // the car-model lookup of imText1(index) 13 or 21 with the model key marked changed
        ModelEnter,  // the Enter rule of the model code (imText1 9)
    };
    Kind kind = Set;
    QrField field = QrField::Text1;
    int index = 0;
    QString key; // the file's key, the caption of the overwrite question
    QString value;
    bool onlyEnabled = false; // skipped while the field is disabled
};

// The four plate texts the screen holds.
struct QrPlate {
    QString office, classNo, kana, serial;
};

struct QrPlan {
    // A supplement read of another vehicle: the message (titled kQrMismatchTitle) and no step.
    bool mismatch = false;
    QString mismatchText;
    bool ask = false; // the model designation or classification number came with the file
    std::vector<QrStep> steps;
};
inline const QString kQrMismatchTitle = QStringLiteral("車両登録番号が一致しません！");
// The title of a file the screen does not take (cut short, a value its field cannot hold).
inline const QString kQrRefusedTitle = QStringLiteral("車検証QRコード読み取り");

// The room of the screen field a step goes to: a number field's range, a text field's bytes and
// characters (0: any).
struct QrRoom {
    bool number = false;
    double min = 0, max = 0;
    int bytes = 0;
    int chars = 0;
};
// Why the plan's file is not taken, naming the key and its value: a value that did not decode whole (the
// file was cut within a character or is no CP932 text), for a number field a value that is no whole number
// within the field's range, for a text field one longer than the field takes, in bytes or in characters
// (a mark for "not stated", * or -, is none of these). Empty when every value fits.
QString QR_Refusal(const QrPlan& plan, const std::function<QrRoom(QrField field, int index)>& room);

// The steps of the file in the order they are applied. In supplement mode the plate is compared, not
// written; a mismatch stops everything unless the screen's office is "中古新規" or productMode is off.
QrPlan QR_Plan(const QrValues& v, bool supplement, bool productMode, const QrPlate& screen);

} // namespace lm::links
